// Capped-rate camera rendering.
#include "screen/CameraTargetFps.h"

#include "screen/ScreenTestScene.h"

#include <algorithm>

namespace {
// Measures how often a camera with a CameraTargetFps renders, by feeding the harness frames of
// chosen lengths and counting clears in the headless renderer's record. A clear counts only when
// its colour equals the marker colour, so clears by other cameras stay out of the total. Adding
// the component renders once at once, which is why the rate checks subtract one.
constexpr Color kMarker{0.25f, 0.5f, 0.75f, 1.0f};

class CameraTargetFpsTest : public ScreenTest {
protected:
    /// Renders of the marked camera so far (each render clears with its background colour).
    long Renders() const {
        return std::count_if(renderer().clears().begin(), renderer().clears().end(),
                             [](const HeadlessRenderer::RecordedClear& c) { return c.value == kMarker; });
    }
    CameraTargetFps* AddCappedCamera(int fps) {
        Camera* camera = AddCamera("Blur", {0, 0, 1, 1});
        camera->SetBackgroundColor(kMarker);
        auto* capped = camera->gameObject().AddComponent<CameraTargetFps>();
        capped->targetFps = fps;
        return capped;
    }
};
} // namespace

TEST_F(CameraTargetFpsTest, RendersAtItsTargetRateWhateverTheFrameRate) {
    for (int frameRate : {45, 60, 120, 144}) {
        Restart();
        CameraTargetFps* capped = AddCappedCamera(30);
        EXPECT_EQ(Renders(), 1) << "enabling renders at once";
        // Two seconds of frames at each rate, such as 90 at 45 or 288 at 144, so a cap of 30 gives
        // about 60 timed renders.
        for (int i = 0; i < 2 * frameRate; ++i) {
            FrameOf(1.0f / static_cast<float>(frameRate));
        }
        EXPECT_FALSE(capped->cam->enabled()) << "automatic rendering is off";
        EXPECT_NEAR(static_cast<double>(Renders() - 1), 60.0, 1.0) << frameRate << " frames per second";
    }
}

TEST_F(CameraTargetFpsTest, IgnoresTimeScaleAndRendersOnReEnable) {
    Time::SetTimeScale(0.0f);
    CameraTargetFps* capped = AddCappedCamera(10);
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_NEAR(static_cast<double>(Renders() - 1), 10.0, 1.0);
    const long before = Renders();
    capped->SetEnabled(false);
    capped->SetEnabled(true);
    EXPECT_EQ(Renders(), before + 1);
}

TEST_F(CameraTargetFpsTest, ALongStallRendersOnceNotABurst) {
    AddCappedCamera(30);
    Frame();
    const long before = Renders();
    // One second spans about 30 intervals at this cap, yet adds one render. The 1/60 s frame after
    // it is shorter than the 1/30 s interval, so a render there could only be backlog.
    FrameOf(1.0f);
    EXPECT_EQ(Renders(), before + 1);
    Frame();
    EXPECT_EQ(Renders(), before + 1) << "the stall's backlog is dropped";
}
