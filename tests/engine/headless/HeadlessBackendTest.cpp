// HeadlessBackend: fixed time steps, injected input seen by components, frames recorded as draws.
#include "engine/headless/HeadlessBackend.h"

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {
/// Notes what the frame looked like from inside a component's Update.
struct FrameWatcher : Component {
    // Each Update appends one entry to all four lists, so the same index in each of them belongs
    // to the same frame.
    std::vector<float> deltas;
    std::vector<bool> pressed;
    std::vector<bool> held;
    std::vector<Vector2> pointer;
    void Update() override {
        deltas.push_back(Time::deltaTime());
        pressed.push_back(Input::PointerPressed());
        held.push_back(Input::PointerHeld());
        pointer.push_back(Input::PointerPosition());
    }
};

class HeadlessBackendTest : public ::testing::Test {
protected:
    // Each test runs a backend of its own (the one under test): the harness only gives a fresh engine.
    void SetUp() override {
        // The reset comes before the registration, so the scene below is built into a fresh
        // engine.
        GameHarness::ResetEngineState();
        // The builder captures the fixture and fills camera_ and watcher_ while the scene loads,
        // so it may only run during the life of this fixture. Both are plain pointers to
        // components that belong to scene objects.
        SceneManager::Register("Test", [this](Scene&) {
            GameObject* cameraObject = GameObject::Create("Camera");
            camera_ = cameraObject->AddComponent<Camera>();
            camera_->SetBackgroundColor(Color{0.2f, 0.4f, 0.6f, 1.0f});
            // The camera looks along positive z, so from -10 it has the square at the origin in
            // front of it.
            cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
            GameObject* square = GameObject::Create("Square");
            square->AddComponent<SpriteRenderer>(Sprite::Create(Texture::white(), 1.0f));
            watcher_ = GameObject::Create("Watcher")->AddComponent<FrameWatcher>();
        });
        SceneManager::LoadSceneImmediately("Test");
    }
    void TearDown() override { GameHarness::ResetEngineState(); }
    Camera* camera_ = nullptr;
    FrameWatcher* watcher_ = nullptr;
};
} // namespace

TEST_F(HeadlessBackendTest, FramesStepByTheFixedStepAndAreRecorded) {
    HeadlessBackend backend(300, 400);
    // The backend sets the screen size as soon as it is constructed; no engine or frame is needed
    // for it.
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 400);
    Engine engine(backend);
    EXPECT_EQ(engine.Run(3), 3);
    backend.SetFixedStep(0.25f);
    engine.Step();

    // An assertion rather than an expectation, because the indexed reads that follow need four
    // entries: three frames from Run and one from Step.
    ASSERT_EQ(watcher_->deltas.size(), 4u);
    EXPECT_FLOAT_EQ(watcher_->deltas[0], 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(watcher_->deltas[3], 0.25f);
    // Three steps of 1/60 s and one of 0.25 s add up to 0.3 s, so changing the step affects later
    // frames only.
    EXPECT_NEAR(Time::unscaledTime(), 3.0f / 60.0f + 0.25f, 1e-5f);
    // The loop draws the still scene once; Step draws whatever changed.
    EXPECT_EQ(backend.framesRendered(), 2);

    ASSERT_FALSE(backend.renderer().draws().empty());
    EXPECT_EQ(backend.renderer().draws().back().camera, camera_);
    EXPECT_EQ(backend.renderer().framebufferWidth(), 300);
    const std::vector<std::uint8_t> pixels = backend.renderer().ReadPixels(nullptr);
    // Four bytes per pixel for 300 by 400 pixels make 480000 bytes. The size is asserted before
    // single bytes are read.
    ASSERT_EQ(pixels.size(), 300u * 400u * 4u);
    // The first pixel lies outside the square and shows the clear colour: 0.2 times 255 is 51 for
    // red, and 0.6 times 255 is 153 for blue at offset 2.
    EXPECT_EQ(pixels[0], 51); // the camera's background colour
    EXPECT_EQ(pixels[2], 153);
}

TEST_F(HeadlessBackendTest, InjectedFingerIsSeenAsPressThenHold) {
    HeadlessBackend backend;
    Engine engine(backend);
    // An event injected between frames is seen by the components in the next Step, so each event
    // here is followed by one frame. The fourth Step has no event and shows that nothing lingers
    // after the release.
    Input::FingerDown(1, {10.0f, 20.0f});
    engine.Step();
    Input::FingerMove(1, {15.0f, 25.0f});
    engine.Step();
    Input::FingerUp(1, {15.0f, 25.0f});
    engine.Step();
    engine.Step();

    EXPECT_EQ(watcher_->pressed, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(watcher_->held, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(watcher_->pointer[1], (Vector2{15.0f, 25.0f}));
}

TEST_F(HeadlessBackendTest, ZeroStepFreezesTimeAndResizeReachesTheRenderer) {
    HeadlessBackend backend;
    // A negative step is clamped to zero, so time can stand still but cannot run backwards.
    backend.SetFixedStep(-1.0f);
    EXPECT_FLOAT_EQ(backend.fixedStep(), 0.0f);
    backend.Resize(1024, 768);
    Engine engine(backend);
    engine.Run(2);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.0f);
    // Frames are counted even though no time passes, so the frame count and the clock are
    // independent of each other.
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(backend.renderer().framebufferWidth(), 1024);
    EXPECT_EQ(backend.renderer().framebufferHeight(), 768);
    EXPECT_FLOAT_EQ(camera_->aspect(), 1024.0f / 768.0f);
}

TEST_F(HeadlessBackendTest, AGameRunKeepsOnlyTheLastFramesDraws) {
    HeadlessBackend backend(300, 400);
    Engine engine(backend);
    engine.Step();
    engine.Step();
    // Outside a game run the records of successive frames pile up. Both frames draw the same
    // scene, so half the list is one frame's share.
    const std::size_t oneFrame = backend.renderer().draws().size() / 2;
    // Without this check the comparison at the end could pass with zero equal to zero.
    ASSERT_GT(oneFrame, 0u);

    backend.SetGameRun(true);
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
    }
    // Five frames have been stepped by now, but only the records of the last one may remain.
    EXPECT_EQ(backend.renderer().draws().size(), oneFrame) << "a long run must not pile up records";
    EXPECT_EQ(backend.renderer().draws().back().camera, camera_);
}
