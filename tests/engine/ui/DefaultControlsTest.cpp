// The stock widgets are wired: their parts take the pointer and drive the widget components.
#include "engine/ui/DefaultControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestScene.h"

using DefaultControlsTest = UITest;

namespace {
// Each widget made by the test stays on the canvas until the test ends, so every one gets its own
// height here. If two overlapped, the later one could take the pointer meant for the earlier one.
void Place(const Component* widget, Vector2 at) {
    RectTransform::Of(widget->gameObject())->SetAnchoredPosition(at);
}
Vector2 Centre(const Component* widget) {
    return RectTransform::Of(widget->gameObject())->worldRect().center();
}
} // namespace

TEST_F(DefaultControlsTest, StockWidgetsRespondToThePointer) {
    int clicks = 0;
    Button* button = DefaultControls::CreateButton(canvasRect, "Play", "Play", {400.0f, 120.0f});
    Place(button, {0.0f, 600.0f});
    button->onClick.AddListener([&clicks] { ++clicks; });
    Tap(Centre(button)); // on the label, which lets the tap through
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->transform().Find("Text")->gameObject().GetComponent<Text>()->text(), "Play");

    Slider* slider = DefaultControls::CreateSlider(canvasRect, "Volume", 600.0f);
    Place(slider, {0.0f, 300.0f});
    const Rect track = RectTransform::Of(slider->gameObject())->worldRect();
    // The drag starts 40 units inside the left end and finishes 50 past the right end, so exact
    // equality with 1 checks clamping as well as tracking.
    Drag({track.xMin() + 40.0f, track.center().y}, {track.xMax() + 50.0f, track.center().y});
    EXPECT_EQ(slider->value(), 1.0f);

    Toggle* toggle = DefaultControls::CreateToggle(canvasRect, "Sound", "Sound");
    Place(toggle, {0.0f, 0.0f});
    const Rect row = RectTransform::Of(toggle->gameObject())->worldRect();
    Tap({row.xMax() - 20.0f, row.center().y}); // on the label side of the row
    // A single tap must leave the toggle off, so the test relies on CreateToggle starting it on.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic()->enabled());

    Dropdown* dropdown = DefaultControls::CreateDropdown(canvasRect, "Language", {"English", "Suomi"});
    Place(dropdown, {0.0f, -200.0f});
    Tap(Centre(dropdown));
    ASSERT_TRUE(dropdown->isExpanded());
    Tap(RectTransform::Of(dropdown->itemButtons()[1]->gameObject())->worldRect().center());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText()->text(), "Suomi");

    ScrollRect* list = DefaultControls::CreateScrollView(canvasRect, "List", {600.0f, 400.0f});
    Place(list, {0.0f, -650.0f});
    list->content()->SetSizeDelta({0.0f, 1600.0f});
    // Without this the content would coast on after the release and the 150 units checked below
    // would not be exact.
    list->inertia = false;
    const Vector2 centre = Centre(list);
    Drag(centre, centre + Vector2{0.0f, 150.0f});
    EXPECT_NEAR(list->content()->anchoredPosition().y, 150.0f, 0.01f);
    ASSERT_NE(list->verticalScrollbar(), nullptr);
    // The scrollbar is read one frame later so that it can pick up the new position. It reads 1 at
    // the top of the content, so a lower value shows that it followed the drag.
    Frame();
    EXPECT_LT(list->verticalScrollbar()->value(), 1.0f);
}
