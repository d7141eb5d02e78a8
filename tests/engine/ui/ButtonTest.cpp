// Clicks: press and release on the same button, interactable switches, drags taking the press away.
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestScene.h"

// Sends presses, moves and releases at buttons on a canvas and counts the clicks that reach their
// listeners. A press and release on the same button make a click, unless the button is disabled or
// destroyed, or a scroll view's drag takes the press away. Buttons are placed by their offset from
// the canvas centre, while pointer positions count from the lower left with the centre at (540,
// 960). A button at (-300, 0) is therefore pressed at (240, 960).
class ButtonTest : public UITest {
protected:
    Button* MakeButton(const char* name, Vector2 position, int& clicks) {
        Box* box = AddBox(name, canvasRect, position, {200.0f, 100.0f});
        auto* button = box->gameObject().AddComponent<Button>();
        // The listener holds the caller's counter by reference, so the counter has to outlive the
        // last event sent to the button.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    MakeButton("A", {-300.0f, 0.0f}, a);
    MakeButton("B", {300.0f, 0.0f}, b);
    const Vector2 onA{240.0f, 960.0f}, onB{840.0f, 960.0f}, nowhere{540.0f, 300.0f};

    Tap(onA);
    EXPECT_EQ(a, 1);
    // Three crossed pairs follow: A to B, B to empty space, and empty space to B. None may click,
    // so a keeps the 1 from the tap.
    Press(onA);
    Release(onB);
    Press(onB);
    Release(nowhere);
    Press(nowhere);
    Release(onB);
    EXPECT_EQ(a, 1) << "released elsewhere";
    EXPECT_EQ(b, 0) << "pressed elsewhere, or released off the button";

    // Sliding off and back on before releasing still clicks.
    Press(onB);
    MoveTo(nowhere);
    MoveTo(onB + Vector2{5.0f, 0.0f});
    Release(onB + Vector2{5.0f, 0.0f});
    EXPECT_EQ(b, 1);
}

TEST_F(ButtonTest, ClickOnChildGraphicReachesTheButtonAndLabelsDoNotSteal) {
    int clicks = 0;
    Button* button = MakeButton("Play", {}, clicks);
    // The icon is a child in the middle of the button and lies on top, so the raycast finds the
    // icon. The click has to pass up to the button from there.
    Box* icon =
        AddBox("Icon", &button->gameObject().GetComponent<Box>()->rectTransform(), {}, {50.0f, 50.0f});
    Tap({540.0f, 960.0f}); // on the icon
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Raycast({540.0f, 960.0f}), icon);
}

TEST_F(ButtonTest, NonInteractableOrGroupDisabledButtonsDoNotClick) {
    int clicks = 0;
    Button* button = MakeButton("Accept", {}, clicks);
    const Vector2 centre{540.0f, 960.0f};
    button->SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors.disabledColor);

    button->SetInteractable(true);
    auto* group = canvasRect->gameObject().AddComponent<CanvasGroup>();
    // The group sits on the canvas above the button and switches it off from there, while the
    // button's own flag stays true.
    group->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DraggingTheScrollViewUnderAButtonCancelsTheClick) {
    RectTransform* view = RectTransform::Create("Scroll", canvasRect);
    view->SetSizeDelta({600.0f, 600.0f});
    view->gameObject().AddComponent<Box>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("Content", view);
    content->SetSizeDelta({600.0f, 2000.0f});
    scroll->SetContent(content);
    // Without bounds to pull the content back and without inertia to let it glide on, it stays
    // exactly where the drag leaves it, and 50 up gives 50.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    int clicks = 0;
    Box* tile = AddBox("Tile", content, {}, {142.0f, 142.0f});
    tile->gameObject().AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });

    // The press lands on the tile in the middle of the screen. Moving 50 passes the drag
    // threshold, so the scroll view takes the press over.
    Drag({540.0f, 960.0f}, {540.0f, 1010.0f});
    EXPECT_EQ(clicks, 0) << "a drag is not a tap";
    EXPECT_NEAR(content->anchoredPosition().y, 50.0f, 0.01f) << "the content followed the finger";
    // A wobble under the drag threshold still counts as a tap.
    const Vector2 onTile = tile->rectTransform().worldRect().center();
    // The tile moved up with the content, so its centre was read again after the drag. The wobble
    // of (4, 3) is a distance of 5.
    Press(onTile);
    MoveTo(onTile + Vector2{4.0f, 3.0f});
    Release(onTile + Vector2{4.0f, 3.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ButtonDestroyedWhilePressedIsNotCalled) {
    int clicks = 0;
    Button* button = MakeButton("Gone", {}, clicks);
    Press({540.0f, 960.0f});
    GameObject::Destroy(&button->gameObject());
    Frame(); // destruction happens at the end of the frame
    // The press was still open when the button went, and the release comes at the same spot with
    // no button left to click.
    Release({540.0f, 960.0f});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ClonedButtonKeepsListenersAndTintsItsOwnGraphic) {
    int clicks = 0;
    Button* original = MakeButton("Template", {-300.0f, 0.0f}, clicks);
    GameObject* copy = GameObject::Instantiate(original->gameObject(), &canvasRect->transform());
    // Moved away from the template, so the tap at 540 + 300 = 840 can hit the copy alone. Its
    // listener came along and still refers to the same counter.
    RectTransform::Of(*copy)->SetAnchoredPosition({300.0f, 0.0f});
    Tap({840.0f, 960.0f});
    EXPECT_EQ(clicks, 1);
    auto* copyButton = copy->GetComponent<Button>();
    // The copy's target must be its own Box. If it still pointed to the template's, switching the
    // copy off would tint the template, which the last check would show.
    EXPECT_EQ(copyButton->targetGraphic(), copy->GetComponent<Box>());
    copyButton->SetInteractable(false);
    EXPECT_EQ(original->targetGraphic()->tint(), Color::white());
}
