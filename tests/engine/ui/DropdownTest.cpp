// Dropdown: caption, opening the list, choosing an item, closing by tapping outside, clamping.
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/UITestScene.h"

#include <vector>

// Drives a dropdown with simulated taps at screen positions and checks its value, its caption and
// the events it raises. The fixture builds a box with a caption and four options, and records each
// change event in a list that the tests compare with the exact sequence they expect. Item
// positions exist only while the list is open, so a test taps the dropdown first and then asks for
// an item's centre. Silent changes, and choices that leave the value as it was, must leave the
// record empty or unchanged.
class DropdownTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Box* box = AddBox("Language", canvasRect, {0.0f, 200.0f}, {400.0f, 100.0f}); // screen y 1110..1210
        dropdown = box->gameObject().AddComponent<Dropdown>();
        Text* caption =
            RectTransform::Create("Label", &box->rectTransform())->gameObject().AddComponent<Text>();
        // The caption lies over the middle of the box, where the tests tap. As a raycast target it
        // would be hit in front of the box.
        caption->raycastTarget = false;
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"English", "Deutsch", "Español", "Suomi"});
        // Listening starts after the options are added, so nothing raised while filling the list
        // can end up in the record.
        dropdown->onValueChanged.AddListener([this](int v) { heard.push_back(v); });
    }
    /// Screen centre of an open list's item.
    Vector2 ItemCentre(int i) const {
        // Using at() makes an index without a button throw instead of reading past the end, for
        // instance when the list is closed and holds no items.
        return RectTransform::Of(dropdown->itemButtons().at(static_cast<std::size_t>(i))->gameObject())
            ->worldRect()
            .center();
    }
    // The middle of the box: the screen centre (540, 960) moved up by the box's offset of 200.
    const Vector2 onDropdown{540.0f, 1160.0f};
    Dropdown* dropdown = nullptr;
    std::vector<int> heard;
};

TEST_F(DropdownTest, TapOpensTheListAndTappingAnItemChoosesIt) {
    EXPECT_EQ(dropdown->captionText()->text(), "English");
    Tap(onDropdown);
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_EQ(dropdown->itemButtons().size(), 4u);
    const Vector2 third = ItemCentre(2);
    EXPECT_LT(third.y, 1110.0f) << "the list opens below the dropdown";
    Tap(third);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText()->text(), "Español");
    EXPECT_EQ(heard, std::vector<int>{2});

    // Choosing the option already chosen raises nothing.
    Tap(onDropdown);
    Tap(ItemCentre(2));
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(DropdownTest, TappingOutsideClosesWithoutChangeAndTheListCoversWhatIsBelow) {
    int clicks = 0;
    Box* under = AddBox("Under", canvasRect, {0.0f, -600.0f}, {300.0f, 100.0f}); // far from the list
    under->gameObject().AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Tap(onDropdown);
    Tap({540.0f, 360.0f}); // on the button under the open list's catcher
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(clicks, 0) << "the tap that closes the list does not reach what is under it";
    EXPECT_TRUE(heard.empty());
    // The same tap again, now with the list closed, reaches the button. This shows that the open
    // list stopped the first tap, not a wrong position.
    Tap({540.0f, 360.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DropdownTest, ValuesClampSilentSetsAndDisabledDropdowns) {
    dropdown->SetValueWithoutNotify(3);
    EXPECT_EQ(dropdown->captionText()->text(), "Suomi");
    // 99 clamps to the last index, 3, which is already the value, so this call must not raise an
    // event either.
    dropdown->SetValue(99);
    EXPECT_EQ(dropdown->value(), 3);
    // Index 3 does not exist in the new one-entry list, so the value falls back to 0 and the
    // caption follows. The empty record below shows that this happens silently.
    dropdown->SetOptions({{"No Locales Available", nullptr}});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText()->text(), "No Locales Available");
    EXPECT_TRUE(heard.empty());
    dropdown->SetInteractable(false);
    Tap(onDropdown);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, LongListsScrollInsideTheirMaximumHeight) {
    std::vector<std::string> many;
    for (int i = 0; i < 30; ++i) {
        many.push_back("Locale " + std::to_string(i));
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(many);
    dropdown->SetValueWithoutNotify(29);
    Tap(onDropdown);
    ASSERT_TRUE(dropdown->isExpanded());
    // The first item's lower edge is above 1110, the dropdown's own lower edge, so it has scrolled
    // up out of the list area.
    EXPECT_TRUE(RectTransform::Of(dropdown->itemButtons()[0]->gameObject())->worldRect().yMin() > 1110.0f)
        << "scrolled so the chosen last option is in view";
    const Vector2 last = ItemCentre(29);
    // Together with the tap below, this shows the last item lies within the height limit and can
    // be reached, although thirty items do not fit at once.
    EXPECT_GT(last.y, 1110.0f - dropdown->maxListHeight);
    Tap(last);
    EXPECT_EQ(dropdown->value(), 29);
    EXPECT_TRUE(heard.empty());
}
