// Cameras: pixel rectangles, screen/world conversions under different viewports and targets, ordering.
#include "RenderScene.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

using CameraTest = RenderScene;

namespace {
// The tolerance is 1e-3 because the values pass through camera matrices and back. The label tells
// which of the many calls in a test failed.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}
} // namespace

TEST_F(CameraTest, ScreenAndWorldConvertBothWaysUnderTwoViewports) {
    // Full screen 400 x 800 (aspect 0.5) and the lower-right quarter of the screen (aspect 0.5 too,
    // but offset): the same screen pixel means different world points.
    Camera* full = MakeCamera("Full", {1.0f, 2.0f, -10.0f}, 4.0f);
    // The last argument is half the height of the view in world units. With aspect 0.5 this camera
    // sees one unit up and down and half a unit to each side.
    Camera* corner = MakeCamera("Corner", {0.0f, 0.0f, -10.0f}, 1.0f);
    // The rectangle is in fractions of the target, with y counted from the bottom: 0.5 x 400 = 200
    // pixels from the left, 200 wide and 400 high.
    corner->SetRect({0.5f, 0.0f, 0.5f, 0.5f});

    EXPECT_EQ(full->pixelRect(), (RectInt{0, 0, 400, 800}));
    EXPECT_EQ(corner->pixelRect(), (RectInt{200, 0, 200, 400}));

    // Centre of each viewport is the camera position; z is the distance in front of the camera.
    ExpectNear(full->ScreenToWorldPoint({200.0f, 400.0f, 10.0f}), {1.0f, 2.0f, 0.0f}, "full centre");
    // Pixel (300, 200) is the centre of the rectangle that starts at (200, 0), so the viewport
    // offset must be subtracted before scaling.
    ExpectNear(corner->ScreenToWorldPoint({300.0f, 200.0f, 10.0f}), {0.0f, 0.0f, 0.0f}, "corner centre");
    // Lower-left pixel of each viewport is its view's lower-left corner.
    ExpectNear(full->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}), {-1.0f, -2.0f, -10.0f}, "full corner");
    ExpectNear(corner->ScreenToWorldPoint({200.0f, 0.0f, 0.0f}), {-0.5f, -1.0f, -10.0f}, "corner corner");

    for (const Camera* camera : {full, corner}) {
        // The second point lies outside the corner camera's view, so the conversions must not
        // clamp to the viewport.
        for (const Vector3 world : {Vector3{0.3f, -0.7f, 0.0f}, Vector3{2.5f, 4.0f, 5.0f}}) {
            ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, "round trip");
        }
        const Vector3 viewport{0.25f, 0.75f, 3.0f};
        ExpectNear(camera->WorldToViewportPoint(camera->ViewportToWorldPoint(viewport)), viewport,
                   "viewport trip");
    }
}

TEST_F(CameraTest, AspectComesFromTheTargetTextureOrAnOverride) {
    Camera* camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(300, 100));
    EXPECT_FLOAT_EQ(camera->aspect(), 3.0f);
    EXPECT_EQ(camera->pixelRect(), (RectInt{0, 0, 300, 100}));
    // The half height of 2 gives a height of 4, and the aspect of 3 a width of 12, centred on the
    // camera.
    EXPECT_EQ(camera->worldViewRect(), (Rect{-6.0f, -2.0f, 12.0f, 4.0f}));
    // An explicit aspect wins over the one from the target texture until ResetAspect gives it up.
    camera->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 3.0f);
}

TEST_F(CameraTest, ViewportFractionsRoundToWholePixelsAndStayOnTheTarget) {
    Camera* camera = MakeCamera("Camera");
    camera->SetRect({0.1f, 0.25f, 0.5f, 0.5f});
    EXPECT_EQ(camera->PixelRectIn(1000, 100), (RectInt{100, 25, 500, 50}));
    camera->SetRect({-0.5f, 0.5f, 1.0f, 1.0f}); // hangs off the left and top
    // The part outside is cut off and not shifted inside: x from -0.5 to 0.5 becomes 0 to 200
    // pixels, and y from 0.5 to 1.5 becomes 400 to 800.
    EXPECT_EQ(camera->PixelRectIn(400, 800), (RectInt{0, 400, 200, 400}));
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesByDepthAndMainPrefersTheMarkedCamera) {
    Camera* late = MakeCamera("Late");
    late->SetDepth(5.0f);
    Camera* early = MakeCamera("Early");
    early->SetDepth(-1.0f);
    Camera* middle = MakeCamera("Middle");
    Camera* off = MakeCamera("Off");
    // A camera drops out of the list in two ways: by being disabled itself, or by its object being
    // inactive.
    off->SetEnabled(false);
    Camera* hidden = MakeCamera("Hidden");
    hidden->gameObject().SetActive(false);

    // The cameras were created in a different order, so this result can only come from sorting by
    // depth.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, middle, late}));
    EXPECT_EQ(Camera::main(), early) << "without a mark, the first screen camera by depth";
    early->SetTargetTexture(std::make_shared<RenderTexture>(8, 8));
    EXPECT_EQ(Camera::main(), middle) << "a camera drawing into a texture is not the main one";
    // The mark outweighs the depth, although this camera is drawn last.
    late->SetMain(true);
    EXPECT_EQ(Camera::main(), late);

    GameObject::Destroy(&late->gameObject());
    // Carries out the pending destruction without running a frame, so the list can be checked at
    // once.
    SceneManager::ActiveScene().FlushDestroyed();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, middle}));
}

TEST_F(CameraTest, RenderWithoutARendererIsLoggedNotACrash) {
    Renderer::SetCurrent(nullptr); // the harness's own headless renderer is current until now
    std::vector<std::string> lines;
    // The sink receives a view of the text, so each line is copied into a string that can be read
    // after the call.
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    MakeCamera("Lonely")->Render();
    // The sink refers to a local vector and must be removed before the test ends. It comes before
    // the assertion because a failing ASSERT returns at once.
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("Lonely"), std::string::npos);
}
