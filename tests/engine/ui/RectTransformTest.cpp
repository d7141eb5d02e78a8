// Anchored layout under the canvas scaler for different screen shapes and match values.
#include "engine/core/Mathf.h"
#include "engine/ui/UITestScene.h"

namespace {
// Compares field by field without stopping, so one failure reports every side that is off.
// Failures point at these lines and not at the caller, so callers that loop should add a trace
// naming the case.
void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}
} // namespace

using CanvasScalerTest = UITest;
using RectTransformTest = UITest;

TEST_F(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    // The scale is a blend of width / 1080 and height / 1920 taken on their logarithms. For 2160 x
    // 960 the ratios are 2 and 0.5, whose logs cancel at match 0.5 and give 1; a plain average
    // would give 1.25.
    struct Case {
        int width, height;
        float match;
        float expected;
    };
    // Reference 1080 x 1920.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},     {1080, 1920, 1.0f, 1.0f},
        {540, 960, 0.5f, 0.5f},       {1440, 1920, 0.0f, 1.3333f}, // 4:3-ish wider screen fits the width
        {1440, 1920, 1.0f, 1.0f},                                  // ... or the height
        {2160, 960, 0.5f, 1.0f}, // twice as wide, half as tall: the log blend cancels out
        {1080, 2340, 1.0f, 1.21875f},
    };
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        // The size is passed in, so these cases need no change to the real screen.
        EXPECT_NEAR(scaler->ComputeScaleFactor(static_cast<float>(c.width), static_cast<float>(c.height)),
                    c.expected, 1e-3f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    // Match is limited to 0..1, so 3 is stored as 1.
    scaler->SetMatchWidthOrHeight(3.0f);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    // Match is still 1 here, so the height alone would give 100 / 1920, about 0.05. The result of
    // 1 is therefore a fallback for the zero width, whose logarithm is not finite.
    EXPECT_EQ(scaler->ComputeScaleFactor(0.0f, 100.0f), 1.0f) << "a zero-sized screen keeps a finite scale";
}

TEST_F(CanvasScalerTest, CanvasCoversTheScreenInCanvasUnitsAndMapsToPixels) {
    Resize(1536, 2048); // 4:3 tablet
    scaler->SetMatchWidthOrHeight(1.0f);
    const float scale = 2048.0f / 1920.0f;
    EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-4f);
    // At a scale of about 1.067 the 1536 x 2048 screen is 1440 x 1920 canvas units. The local
    // rectangle is centred on the pivot, while the world rectangle starts at the screen's corner
    // and is in pixels.
    ExpectRectNear(canvasRect->rect(), Rect{-1536.0f / scale / 2, -960.0f, 1536.0f / scale, 1920.0f});
    const Rect world = canvasRect->worldRect();
    ExpectRectNear(world, Rect{0.0f, 0.0f, 1536.0f, 2048.0f}, 0.05f);
}

// One layout, two screen shapes, both match values: corner-anchored, stretched and centred elements
// must land where their anchors say, in screen pixels.
TEST_F(RectTransformTest, AnchoredLayoutFollowsScreenShapeAndMatch) {
    RectTransform* topBar = RectTransform::Create("TopBar", canvasRect);
    topBar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    topBar->SetPivot({0.5f, 1.0f});
    // The anchors span the parent's full width, so a width delta of 0 means exactly as wide as the
    // parent. Vertically they meet at the top edge, so there 200 is the height itself.
    topBar->SetSizeDelta({0.0f, 200.0f});
    topBar->SetAnchoredPosition({0.0f, 0.0f});

    // This is a child of the bar, not of the canvas, so it lands correctly only if the bar was
    // laid out first and correctly.
    RectTransform* corner = RectTransform::Create("Corner", topBar);
    corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    corner->SetPivot({1.0f, 1.0f});
    corner->SetSizeDelta({100.0f, 100.0f});
    corner->SetAnchoredPosition({-20.0f, -20.0f});

    RectTransform* centre = RectTransform::Create("Centre", canvasRect);
    centre->SetSizeDelta({400.0f, 300.0f});
    centre->SetAnchoredPosition({0.0f, 100.0f});

    struct Case {
        int width, height;
        float match;
    };
    // 900 x 1200 is the shape that tells the match values apart: the scale is about 0.833 by width
    // and 0.625 by height. On the other two screens both ratios agree.
    const Case cases[] = {
        {1080, 1920, 0.0f}, {1080, 1920, 1.0f}, {900, 1200, 0.0f}, {900, 1200, 1.0f}, {720, 1280, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        scaler->SetMatchWidthOrHeight(c.match);
        Resize(c.width, c.height);
        // The scale is read from the canvas, so this test checks placement for a given scale, not
        // the scale itself.
        const float s = canvas->scaleFactor();
        const auto w = static_cast<float>(c.width);
        const auto h = static_cast<float>(c.height);
        ExpectRectNear(topBar->worldRect(), Rect{0.0f, h - 200.0f * s, w, 200.0f * s}, 0.05f);
        // The left edge is the 20 inset plus the 100 width from the right. At 900 x 1200 with
        // match 1 that is 900 - 120 * 0.625 = 825.
        ExpectRectNear(corner->worldRect(), Rect{w - 120.0f * s, h - 120.0f * s, 100.0f * s, 100.0f * s},
                       0.05f);
        // The centre is 100 units above the middle and the box is 300 high, so its lower edge is
        // 50 units below the middle.
        ExpectRectNear(centre->worldRect(),
                       Rect{w / 2 - 200.0f * s, h / 2 - 50.0f * s, 400.0f * s, 300.0f * s}, 0.05f);
    }
}

TEST_F(RectTransformTest, StretchInsetsAndSizeWithCurrentAnchors) {
    RectTransform* panel = RectTransform::Create("Panel", canvasRect);
    // An off-centre pivot shows that the insets are measured from the parent's edges wherever the
    // pivot lies.
    panel->SetPivot({0.25f, 0.75f});
    // The insets are left, bottom, right and top, as the checks on the lower-left corner [0] and
    // the upper-right corner [2] show.
    panel->StretchToParent(10.0f, 20.0f, 30.0f, 40.0f);
    const Rect parent = canvasRect->rect();
    const auto corners = panel->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 10.0f, 0.01f);
    EXPECT_NEAR(corners[0].y, 20.0f, 0.01f);
    EXPECT_NEAR(corners[2].x, parent.width - 30.0f, 0.01f);
    EXPECT_NEAR(corners[2].y, parent.height - 40.0f, 0.01f);

    panel->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    // Axis 0 is the width. The anchors now span half the parent, 540 units, so the size delta must
    // become -240 for the panel to measure 300.
    panel->SetSizeWithCurrentAnchors(0, 300.0f);
    EXPECT_NEAR(panel->rect().width, 300.0f, 0.01f);
}

TEST_F(RectTransformTest, ParentResizeMovesChildrenAndTransformMovesAreKept) {
    RectTransform* content = RectTransform::Create("Content", canvasRect);
    content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    content->SetSizeDelta({426.0f, 142.0f});
    RectTransform* tile = RectTransform::Create("Tile", content);
    tile->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    tile->SetAnchoredPosition({71.0f, -71.0f});

    const Vector3 before = tile->transform().position();
    content->SetSizeDelta({426.0f, 284.0f}); // growing downwards from a top pivot keeps the tile put
    EXPECT_NEAR(tile->transform().position().y, before.y, 0.01f);

    // The anchored position stays the same, so the pivot point stays at the old top edge. With the
    // pivot now at the bottom, the whole 284-unit height lies above it, and the tile, anchored to
    // the top corner, rises with it.
    content->SetPivot({0.0f, 0.0f}); // the content now grows upwards from its old top edge
    EXPECT_NEAR(tile->transform().position().y - before.y, 284.0f, 0.01f);

    // A tween moving the transform directly shows up as a new anchored position and survives layout.
    tile->transform().SetLocalPosition(tile->transform().localPosition() + Vector3{5.0f, 7.0f, 0.0f});
    EXPECT_EQ(tile->anchoredPosition(), (Vector2{76.0f, -64.0f}));
    // Runs layout again. If the direct move had not been taken into the anchored position, this
    // would put the tile back at (71, -71).
    canvas->Refresh();
    EXPECT_EQ(tile->anchoredPosition(), (Vector2{76.0f, -64.0f}));
}
