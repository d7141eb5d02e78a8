// Toggles flip on click, show their check mark, and a group keeps one on.
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITestScene.h"

#include <vector>

// Drives toggles by taps and direct calls and checks that state, check mark and group stay in
// step. The helper puts the toggle on a box of 100 x 100 and gives it a child box as its graphic,
// whose enabled flag shows whether the mark is drawn. A new toggle starts switched on, so the
// first tap turns it off. Positions are relative to the canvas centre, (540, 960) on screen, so a
// toggle at x -200 is tapped at 340.
class ToggleTest : public UITest {
protected:
    Toggle* MakeToggle(const char* name, Vector2 position) {
        Box* box = AddBox(name, canvasRect, position, {100.0f, 100.0f});
        auto* toggle = box->gameObject().AddComponent<Toggle>();
        Box* check = AddBox("Checkmark", &box->rectTransform(), {}, {60.0f, 60.0f});
        toggle->SetGraphic(check);
        return toggle;
    }
};

TEST_F(ToggleTest, ClickFlipsAndCheckMarkFollows) {
    Toggle* toggle = MakeToggle("Sound", {});
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
    Tap({540.0f, 960.0f});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic()->enabled());
    Tap({540.0f, 960.0f});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic()->enabled());
    // This change has to stay silent, or the list below would hold a third entry.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOnUnlessSwitchOffIsAllowed) {
    auto* group = canvasRect->gameObject().AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200.0f, 0.0f});
    Toggle* b = MakeToggle("B", {0.0f, 0.0f});
    Toggle* c = MakeToggle("C", {200.0f, 0.0f});
    for (Toggle* t : {a, b, c}) {
        t->SetGroup(group);
    }
    EXPECT_EQ(group->ActiveToggle(), c) << "each toggle that joined switched on the others off";
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(b->isOn());

    std::vector<bool> cHeard;
    // Listening starts after the group has settled, so only the change caused by tapping A is
    // heard.
    c->onValueChanged.AddListener([&cHeard](bool on) { cHeard.push_back(on); });
    Tap({340.0f, 960.0f}); // A
    EXPECT_EQ(group->ActiveToggle(), a);
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(cHeard, std::vector<bool>{false});
    Tap({340.0f, 960.0f}); // clicking the one that is on keeps it on
    EXPECT_TRUE(a->isOn());

    group->allowSwitchOff = true;
    // The same tap that was refused above now turns A off and leaves no toggle on.
    Tap({340.0f, 960.0f});
    EXPECT_EQ(group->ActiveToggle(), nullptr);

    // A clone of a grouped toggle joins the group, switched off.
    c->SetIsOn(true);
    GameObject* copy = GameObject::Instantiate(c->gameObject(), &canvasRect->transform());
    auto* cloned = copy->GetComponent<Toggle>();
    EXPECT_EQ(cloned->group(), group);
    EXPECT_FALSE(cloned->isOn());
    // The clone's graphic must be its own check mark, or switching the clone would show on the
    // original.
    EXPECT_EQ(cloned->graphic()->gameObject().transform().parent(), &copy->transform());
    GameObject::Destroy(copy);
    Frame(); // destruction happens at the end of the frame
    EXPECT_EQ(group->toggles().size(), 3u);
}

TEST_F(ToggleTest, ACopiedPanelKeepsItsTogglesInItsOwnGroup) {
    RectTransform* panel = RectTransform::Create("Options", canvasRect);
    auto* options = panel->gameObject().AddComponent<ToggleGroup>();
    auto* first = RectTransform::Create("First", panel)->gameObject().AddComponent<Toggle>();
    auto* second = RectTransform::Create("Second", panel)->gameObject().AddComponent<Toggle>();
    first->SetGroup(options);
    second->SetGroup(options);
    // First went off when the second joined, so it is switched on again to give the copy a choice
    // to keep.
    first->SetIsOn(true);

    GameObject* copy = GameObject::Instantiate(panel->gameObject(), &canvasRect->transform());
    auto* copiedGroup = copy->GetComponent<ToggleGroup>();
    auto* copiedFirst = copy->transform().GetChild(0)->gameObject().GetComponent<Toggle>();
    auto* copiedSecond = copy->transform().GetChild(1)->gameObject().GetComponent<Toggle>();
    // A group inside the copied tree is replaced by its copy. The clone in the previous test kept
    // its group because that one lies on the canvas, outside the copied object.
    EXPECT_EQ(copiedFirst->group(), copiedGroup);
    EXPECT_EQ(copiedSecond->group(), copiedGroup);
    EXPECT_TRUE(copiedFirst->isOn()) << "the copy keeps the panel's choice";
    // The copied toggles must not be registered with the original group as well.
    EXPECT_EQ(options->toggles().size(), 2u);

    copiedSecond->SetIsOn(true);
    EXPECT_FALSE(copiedFirst->isOn());
    EXPECT_TRUE(first->isOn()) << "the original panel is not touched";
}
