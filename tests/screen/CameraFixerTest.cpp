// Viewport rules for 16:9, wide and tall screens, bottom padding and a partner camera; the layout helpers.
#include "screen/CameraFixer.h"

#include "engine/ui/CanvasScaler.h"
#include "screen/ScreenTestScene.h"

#include <optional>
#include <string>

namespace {
constexpr float kTolerance = 1e-5f;

// Compares field by field within the tolerance, because the expected fractions are rounded to
// seven decimals. The label names the table row, since many cases share one loop.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

// The viewport is in fractions of the screen and the padding in pixels. With heightAffected the
// padding is also taken off the height: 160 of 1600 pixels moves the bottom to 0.1 and cuts the
// height to 0.9. Without it the height stays 1 and the viewport reaches past the top.
struct CameraSetup {
    Rect viewport;
    float padding;
    bool heightAffected;
};

struct ViewportCase {
    const char* name;
    int width;
    int height;
    CameraSetup camera;
    Rect expected;
    // Rows for a single camera leave out the last two fields. Their defaults mean no partner, and
    // expectedPartner is then not checked.
    std::optional<CameraSetup> partner = std::nullopt;
    Rect expectedPartner = {};
};

class CameraFixerTest : public ScreenTest {
protected:
    // Puts the fixer on the camera's own object and sets the padding before any frame or
    // Recalculate runs. The partner link is left to the caller, because the partner may not exist
    // yet.
    CameraFixer* AddFixer(const char* name, const CameraSetup& setup) {
        Camera* camera = AddCamera(name, setup.viewport);
        auto* fixer = camera->gameObject().AddComponent<CameraFixer>();
        fixer->pixelsPaddingAtBottom = setup.padding;
        fixer->isHeightAffectedPaddingAtBottom = setup.heightAffected;
        return fixer;
    }
};

// On 1080 x 2340 the 16:9 band is 1920 / 2340 = 0.8205128 of the height.
const ViewportCase kViewportCases[] = {
    {"16:9 untouched", 1080, 1920, {{0, 0, 1, 1}, 0, false}, {0, 0, 1, 1}},
    {"16:9 padding shortens", 900, 1600, {{0, 0, 1, 1}, 160, true}, {0, 0.1f, 1, 0.9f}},
    {"16:9 padding only moves", 900, 1600, {{0, 0, 1, 1}, 160, false}, {0, 0.1f, 1, 1}},
    {"1080x1916 still 16:9", 1080, 1916, {{0, 0.25f, 1, 0.75f}, 0, true}, {0, 0.25f, 1, 0.75f}},
    {"4:3 padding", 1536, 2048, {{0, 0.25f, 1, 0.75f}, 102.4f, true}, {0, 0.3f, 1, 0.7f}},
    {"tall alone, padding", 1080, 2340, {{0, 0.2f, 1, 0.8f}, 117, true}, {0, 0.25f, 1, 0.75f}},
    {"tall alone, no padding", 1080, 2340, {{0, 0.2f, 1, 0.8f}, 0, true}, {0, 0.2f, 1, 0.8f}},
    {"tall partner",
     1080,
     2340,
     {{0, 0, 1, 0.25f}, 0, true},
     {0, 0, 1, 0.2051282f},
     CameraSetup{{0, 0.25f, 1, 0.75f}, 0, true},
     {0, 0.2051282f, 1, 0.7948718f}},
    {"tall partner, padding",
     1080,
     2340,
     {{0, 0, 1, 0.25f}, 117, true},
     {0, 0.05f, 1, 0.2051282f},
     CameraSetup{{0, 0.25f, 1, 0.75f}, 117, true},
     {0, 0.2551282f, 1, 0.7448718f}},
    // A padding taller than the spare band (1 - 0.8205128) shortens the giving camera by the excess.
    {"tall partner, padding over band",
     1080,
     2340,
     {{0, 0, 1, 0.25f}, 585, true},
     {0, 0.25f, 1, 0.1346154f},
     CameraSetup{{0, 0.25f, 1, 0.75f}, 585, true},
     {0, 0.3846154f, 1, 0.6153846f}},
    {"tall partner, padding only moves",
     1080,
     2340,
     {{0, 0, 1, 0.25f}, 117, false},
     {0, 0.05f, 1, 0.2051282f},
     CameraSetup{{0, 0.25f, 1, 0.75f}, 117, false},
     {0, 0.2551282f, 1, 0.7948718f}},
    {"16:9 ignores the partner",
     1080,
     1920,
     {{0, 0, 1, 0.25f}, 0, true},
     {0, 0, 1, 0.25f},
     CameraSetup{{0, 0.25f, 1, 0.75f}, 0, true},
     {0, 0.25f, 1, 0.75f}},
};
} // namespace

// In the "tall partner" row the tray camera shrinks from 0.25 to 0.25 * 0.8205128 = 0.2051282, and
// the partner starts there and takes the remaining 0.7948718. With 585 pixels of padding, 0.25 of
// the height, the excess over the spare band is 0.25 - 0.1794872 = 0.0705128, which leaves the
// tray camera 0.1346154.
TEST_F(CameraFixerTest, ViewportRules) {
    for (const ViewportCase& c : kViewportCases) {
        Restart(c.width, c.height);
        CameraFixer* fixer = AddFixer("Main", c.camera);
        CameraFixer* partner = c.partner ? AddFixer("Partner", *c.partner) : nullptr;
        fixer->giveExtraHeightTo = partner;
        // Recalculating twice, the partner on its own too, must land on the same viewports.
        for (int round = 0; round < 2; ++round) {
            // A result built on the current viewport instead of the scene's would drift in the
            // second round: a padding of 0.1 would become 0.2. The partner's own call must also
            // keep the height it was given and not fall back to its scene viewport.
            fixer->Recalculate(0.0f);
            if (partner != nullptr) {
                partner->Recalculate(0.0f);
            }
        }
        ExpectRect(fixer->_camera->rect(), c.expected, c.name);
        if (partner != nullptr) {
            ExpectRect(partner->_camera->rect(), c.expectedPartner, std::string(c.name) + " (partner)");
        }
        // The scene viewport has to survive the changes to the camera's rect, as it is the base
        // for later recalculations.
        ExpectRect(fixer->GetOrigCamRect(), c.camera.viewport,
                   std::string(c.name) + " keeps the scene viewport");
    }
}

TEST_F(CameraFixerTest, SceneStartFitsAndRemovingThePaddingRestores) {
    Resize(1080, 2340);
    CameraFixer* tray = AddFixer("Tray", {{0, 0, 1, 0.25f}, 0, true});
    CameraFixer* board = AddFixer("Board", {{0, 0.25f, 1, 0.75f}, 0, true});
    tray->giveExtraHeightTo = board;
    // No Recalculate is called here, so the fit must come from the scene's start alone. The
    // partner link therefore has to be set before this frame.
    Frame();
    ExpectRect(tray->_camera->rect(), {0, 0, 1, 0.2051282f}, "tray at scene start");
    ExpectRect(board->_camera->rect(), {0, 0.2051282f, 1, 0.7948718f}, "board at scene start");

    // The banner comes and goes: the board is recalculated first, then the tray (as the puzzle scene does).
    for (float padding : {117.0f, 0.0f}) {
        // Both paddings change before either camera is recalculated, so neither calculation mixes
        // an old value with a new one. Only the state after the second pass is checked, which must
        // equal the one at scene start.
        board->pixelsPaddingAtBottom = padding;
        tray->pixelsPaddingAtBottom = padding;
        board->Recalculate(0.0f);
        tray->Recalculate(0.0f);
    }
    ExpectRect(tray->_camera->rect(), {0, 0, 1, 0.2051282f}, "tray after the banner");
    ExpectRect(board->_camera->rect(), {0, 0.2051282f, 1, 0.7948718f}, "board after the banner");
}

TEST_F(CameraFixerTest, TallScreenShrinksListedObjectsFromTheirSceneScale) {
    Resize(1080, 2340);
    GameObject* alone = GameObject::Create("Alone");
    GameObject* withPartner = GameObject::Create("WithPartner");
    alone->transform().SetLocalScale({2.0f, 3.0f, 4.0f});
    withPartner->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    CameraFixer* single = AddFixer("Single", {{0, 0, 1, 1}, 0, false});
    single->transformsToScaleOnWide = {&alone->transform()};
    CameraFixer* tray = AddFixer("Tray", {{0, 0, 1, 0.25f}, 0, false});
    CameraFixer* board = AddFixer("Board", {{0, 0.25f, 1, 0.75f}, 0, false});
    tray->giveExtraHeightTo = board;
    tray->transformsToScaleOnWide = {&withPartner->transform()};
    // Repeating the calculation shows that the factor applies to the scene scale and does not
    // compound. Applied twice, 0.8205 would already have become 0.673.
    for (int i = 0; i < 3; ++i) {
        Frame();
        single->Recalculate(0.0f);
        tray->Recalculate(0.0f);
    }
    // This is the share of the height that a 16:9 picture fills, 1920 / 2340. The object without a
    // partner goes from 2 to 1.641 in x and from 3 to 2.462 in y, while z is left alone.
    const float c = (16.0f / 9.0f) / (2340.0f / 1080.0f); // 0.8205
    EXPECT_NEAR(alone->transform().localScale().x, 2.0f * c, kTolerance);
    EXPECT_NEAR(alone->transform().localScale().y, 3.0f * c, kTolerance);
    EXPECT_EQ(alone->transform().localScale().z, 4.0f);
    // With a partner the factor is further divided by how much the partner grew: (0.0449 + 0.75) / 0.75.
    const float grown = (0.25f - 0.25f * c + 0.75f) / 0.75f;
    // The partner grew by 0.7948718 / 0.75 = 1.0598, so the scale is 0.8205 / 1.0598 = 0.7742.
    EXPECT_NEAR(withPartner->transform().localScale().x, c / grown, kTolerance);
    EXPECT_NEAR(withPartner->transform().localScale().y, c / grown, kTolerance);
}

TEST_F(CameraFixerTest, WideScreenWidensListedObjectsAndMatchesHeightOnce) {
    struct Case {
        int width;
        int height;
        float widen;
        float match;
    };
    // On 3:4 the factor is (16/9) / (4/3) = 4/3, so x goes from 2 to 2.667. At 1914 pixels it is
    // only about 1.003 but still applies, whereas 1916 counts as 16:9 and gets no widening at all.
    for (const Case c :
         {Case{1536, 2048, 4.0f / 3.0f, 1.0f}, Case{1080, 1914, (16.0f / 9.0f) / (1914.0f / 1080.0f), 1.0f},
          Case{1080, 1916, 1.0f, 0.0f}, Case{1080, 2340, 1.0f, 0.0f}}) {
        Restart(c.width, c.height);
        GameObject* tray = GameObject::Create("TrayFrame");
        tray->transform().SetLocalScale({2.0f, 5.0f, 1.0f});
        GameObject* canvas = GameObject::Create("Canvas");
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        CameraFixer* fixer = AddFixer("Main", {{0, 0, 1, 1}, 0, false});
        fixer->canvasScaler = scaler;
        fixer->transformsToScale = {&tray->transform()};
        Frame();
        // This runs on top of the frame's own fit. Widening the already widened scale would give
        // 16/9 instead of 4/3.
        fixer->Recalculate(0.0f);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(tray->transform().localScale().x, 2.0f * c.widen, kTolerance) << what;
        EXPECT_EQ(tray->transform().localScale().y, 5.0f) << what;
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << what;
    }
}

TEST_F(CameraFixerTest, LayoutHelpersFollowTheScreenShape) {
    struct Case {
        int width;
        int height;
        float yNorm;
        float expectedY;
        float expectedWidthMultiple;
    };
    // GetY maps 0..1 onto a centred 16:9 band on a tall screen. At 2340 pixels the margin is (2340
    // - 1920) / 2 = 210, so 0 gives 210 and 1 gives 2130. On the 3:4 screen the whole height
    // counts: 0.25 * 2048 = 512.
    for (const Case c : {Case{1080, 1920, 0.5f, 960.0f, 1.0f}, Case{1080, 2340, 0.0f, 210.0f, 1.0f},
                         Case{1080, 2340, 1.0f, 2130.0f, 1.0f}, Case{1080, 2340, 0.5f, 1170.0f, 1.0f},
                         Case{1536, 2048, 0.25f, 512.0f, 4.0f / 3.0f}}) {
        Resize(c.width, c.height);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(CameraFixer::GetY(c.yNorm), c.expectedY, 1e-3f) << what << " y " << c.yNorm;
        EXPECT_NEAR(CameraFixer::GetTabletWidthMultiple(), c.expectedWidthMultiple, kTolerance) << what;
    }
    // The size is set again so that this check does not depend on which case comes last in the
    // loop.
    Resize(1536, 2048);
    // 5 * 4/3 is 6.67, and the cast drops the fraction, giving the six tray slots of a tablet.
    EXPECT_EQ(static_cast<int>(5.0f * CameraFixer::GetTabletWidthMultiple()), 6)
        << "tray pieces on a 4:3 tablet";
}

TEST_F(CameraFixerTest, AspectClasses) {
    struct Case {
        int width;
        int height;
        bool sixteenByNine;
        bool tall;
        bool wide;
    };
    // The cases sit on both sides of the tolerance around 16:9. At a width of 1080, four pixels
    // off 1920 still count as 16:9 and six do not. Exactly one of the three classes holds in each
    // case.
    for (const Case c : {Case{1080, 1920, true, false, false}, Case{1080, 1916, true, false, false},
                         Case{1080, 1914, false, false, true}, Case{1080, 1924, true, false, false},
                         Case{1080, 1926, false, true, false}, Case{1080, 2340, false, true, false},
                         Case{1536, 2048, false, false, true}}) {
        Resize(c.width, c.height);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(CameraFixer::IsSixteenByNine(), c.sixteenByNine) << what;
        EXPECT_EQ(CameraFixer::IsTall(), c.tall) << what;
        EXPECT_EQ(CameraFixer::IsWide(), c.wide) << what;
    }
}
