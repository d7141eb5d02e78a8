// Scroll view: drags move the content within its bounds, elastic edges spring back, flicks coast.
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UITestScene.h"

// Drags, flicks and wheels a tall content inside a fixed viewport, and reads the result from the
// content's anchored y. The fixture pins the content to the viewport's top, so y grows as the
// content moves up and later parts come into view. Tests that need exact distances switch inertia
// off before dragging. The others keep the component's defaults, so they rely on elastic edges and
// inertia being on unless changed.
class ScrollRectTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Viewport 600 x 600 centred (screen y 660..1260); content 1800 tall, pinned at the top, so
        // its anchored y runs from 0 (top shown) to 1200 (bottom shown).
        viewport = RectTransform::Create("Scroll View", canvasRect);
        viewport->SetSizeDelta({600.0f, 600.0f});
        // The content has no graphic of its own, so this box is what the pointer hits when a drag
        // starts in the view.
        viewport->gameObject().AddComponent<Box>();
        viewport->gameObject().AddComponent<RectMask>();
        scroll = viewport->gameObject().AddComponent<ScrollRect>();
        content = RectTransform::Create("Content", viewport);
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 1800.0f});
        scroll->SetContent(content);
    }
    float y() const { return content->anchoredPosition().y; }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    Drag({540.0f, 700.0f}, {540.0f, 1000.0f});
    EXPECT_NEAR(y(), 300.0f, 0.01f);
    // A drag has to start inside the viewport, so the end is reached in several. Two of 550 on top
    // of the first 300 ask for 1400, past the limit of 1200.
    Drag({540.0f, 700.0f}, {540.0f, 1250.0f}, 10);
    Drag({540.0f, 700.0f}, {540.0f, 1250.0f}, 10);
    EXPECT_NEAR(y(), 1200.0f, 0.01f) << "cannot pass the bottom of the content";
    // Three drags of 550 ask for 1650, more than the 1200 needed to return to the top.
    Drag({540.0f, 1250.0f}, {540.0f, 700.0f}, 10);
    Drag({540.0f, 1250.0f}, {540.0f, 700.0f}, 10);
    Drag({540.0f, 1250.0f}, {540.0f, 700.0f}, 10);
    EXPECT_NEAR(y(), 0.0f, 0.01f) << "cannot pass the top";
    EXPECT_EQ(content->anchoredPosition().x, 0.0f) << "horizontal scrolling is off";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticOverscrollIsDampedAndSpringsBack) {
    scroll->inertia = false;
    // Press, moves and release are separate so that the overscroll can be read while the finger is
    // still down, before the spring takes over.
    Press({540.0f, 1200.0f});
    MoveTo({540.0f, 900.0f});
    MoveTo({540.0f, 700.0f}); // 500 units past the top
    EXPECT_LT(y(), 0.0f);
    EXPECT_GT(y(), -500.0f) << "the rubber band gives less than the finger moved";
    Release({540.0f, 700.0f});
    RunFor(1.0f);
    // The tolerance is wide because a spring approaches its rest position gradually.
    EXPECT_NEAR(y(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, FlickCoastsAndSlowsDownThenPressStopsIt) {
    Drag({540.0f, 700.0f}, {540.0f, 900.0f}, 4); // 50 units per frame upwards
    // Taken right after the release, so the distance measured next comes from coasting alone.
    const float atRelease = y();
    EXPECT_GT(scroll->velocity().y, 0.0f);
    RunFor(0.25f);
    const float coasted = y() - atRelease;
    EXPECT_GT(coasted, 50.0f);
    const float speedBefore = scroll->velocity().y;
    RunFor(0.25f);
    EXPECT_LT(scroll->velocity().y, speedBefore);
    Press({540.0f, 900.0f});
    // Checked before the release, so it is the press itself that must stop the motion.
    EXPECT_EQ(scroll->velocity().y, 0.0f) << "touching the list stops it";
    Release({540.0f, 900.0f});
}

TEST_F(ScrollRectTest, NormalizedPositionWheelAndShortContent) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(y(), 1200.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(y(), 0.0f, 0.01f);

    harness.input().Wheel(-2.0f, false, {540.0f, 960.0f}); // towards the user: further down the list
    EXPECT_NEAR(y(), 120.0f, 0.01f);
    harness.input().Wheel(10.0f, false, {540.0f, 960.0f});
    EXPECT_NEAR(y(), 0.0f, 0.01f) << "the wheel never passes the ends";

    content->SetSizeDelta({0.0f, 300.0f}); // shorter than the view: it rests at the top
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({540.0f, 700.0f}, {540.0f, 1000.0f});
    EXPECT_NEAR(y(), 0.0f, 0.01f);
}

TEST_F(ScrollRectTest, ScrollbarFollowsTheContentAndMovesIt) {
    // A 40-unit bar along the right of the screen, y 660..1260 like the viewport.
    Box* track = AddBox("Scrollbar", canvasRect, {500.0f, 0.0f}, {40.0f, 600.0f});
    auto* bar = track->gameObject().AddComponent<Scrollbar>();
    RectTransform* handle = RectTransform::Create("Handle", &track->rectTransform());
    handle->SetSizeDelta({0.0f, 0.0f});
    handle->gameObject().AddComponent<Box>();
    bar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(bar);
    Frame();
    EXPECT_EQ(bar->value(), 1.0f) << "the list starts at its top";
    EXPECT_NEAR(bar->size(), 600.0f / 1800.0f, 1e-4f);
    EXPECT_NEAR(handle->worldRect().height, 200.0f, 0.01f);

    scroll->SetVerticalNormalizedPosition(0.25f);
    Frame();
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);

    bar->SetValue(1.0f); // what a gallery does to scroll back to the top
    Frame();
    EXPECT_NEAR(y(), 0.0f, 0.01f);

    // Dragging the handle from the top down to the bottom of the bar shows the end of the list.
    const Vector2 grab = handle->worldRect().center();
    Drag(grab, grab - Vector2{0.0f, 400.0f});
    Frame();
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
    EXPECT_NEAR(y(), 1200.0f, 0.01f);
}
