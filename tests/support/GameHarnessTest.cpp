// The harness itself: scripted input reaches the game in screen pixels and in order, the clock moves
// only by whole frames, and no engine state survives from one harness to the next.
#include "support/GameHarness.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
/// What Input showed in each frame, seen from a component's Update.
struct InputRecorder : Component {
    // One frame's values, copied out of Input during Update, so that a test can still check them
    // after later frames have replaced them.
    struct FrameView {
        bool pressed;
        bool held;
        bool released;
        Vector2 pointer;
        float pinch;
        float scroll;
        bool escape;
    };
    // One entry per Update, oldest first. The frame a test steps right after AddRecorder takes
    // index 0, so scripted input starts at index 1 unless the test clears the list in between.
    std::vector<FrameView> frames;

    void Update() override {
        frames.push_back({Input::PointerPressed(), Input::PointerHeld(), Input::PointerReleased(),
                          Input::PointerPosition(), Input::PinchScale(), Input::ScrollDelta(),
                          Input::KeyPressed(Key::Escape)});
    }
    // The pointer's path over a whole press. Release frames count as well, because held is already
    // false in them: with held alone, the last point of a drag would be missing.
    std::vector<Vector2> HeldPositions() const {
        std::vector<Vector2> positions;
        for (const FrameView& f : frames) {
            if (f.held || f.released) {
                positions.push_back(f.pointer);
            }
        }
        return positions;
    }
    // Multiplies the factors of the single frames into the zoom of the whole gesture. A frame
    // without a pinch has to report 1, since any other value would distort the product.
    float PinchProduct() const {
        float product = 1.0f;
        for (const FrameView& f : frames) {
            product *= f.pinch;
        }
        return product;
    }
};

// The recorder belongs to its game object, so the pointer is good only while that object lives.
// Create it after the harness, whose constructor resets the scenes.
InputRecorder* AddRecorder() {
    return GameObject::Create("Recorder")->AddComponent<InputRecorder>();
}
} // namespace

// Checks the way from screen pixels through the canvas scale to a click, with hits and misses
// close to the button's edges. The 540-pixel screen against 1080 units gives a scale of 0.5.
TEST(GameHarnessTest, TapReachesAButtonAtItsScreenPixels) {
    GameHarness harness(540, 960); // half the canvas's 1080 x 1920 reference: one pixel is two units
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvasRect->gameObject().AddComponent<Canvas>();
    canvasRect->gameObject().AddComponent<CanvasScaler>();
    RectTransform* buttonRect = RectTransform::Create("Play", canvasRect);
    buttonRect->SetSizeDelta({200.0f, 100.0f}); // 100 x 50 pixels about the screen's centre
    buttonRect->gameObject().AddComponent<Image>();
    auto* button = buttonRect->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    harness.Step();

    harness.input().Tap({270.0f, 480.0f});
    EXPECT_EQ(clicks, 1);
    harness.input().Tap({270.0f + 60.0f, 480.0f}); // beyond the button's 50-pixel half width
    // The button is 50 pixels tall, so 30 pixels from its centre is past the half height of 25.
    harness.input().Tap({270.0f, 480.0f + 30.0f});
    EXPECT_EQ(clicks, 1);
    harness.input().SetSource(ScriptedInput::Source::Finger);
    // 45 of 50 pixels sideways and 20 of 25 upright are both inside the button, so this tap must
    // count although it is held for half a second.
    harness.input().Tap({270.0f + 45.0f, 480.0f - 20.0f}, 0.5f);
    EXPECT_EQ(clicks, 2) << "a finger held half a second on the button";
}

// Runs the same drag with the mouse and with a finger, and expects the same frames from both. Each
// round builds its own harness, so nothing held in the first can reach the second.
TEST(GameHarnessTest, DragArrivesPointByPointInOrder) {
    for (const auto source : {ScriptedInput::Source::Mouse, ScriptedInput::Source::Finger}) {
        GameHarness harness;
        InputRecorder* recorder = AddRecorder();
        harness.Step();
        harness.input().SetSource(source);
        harness.input().Drag({{100, 100}, {200, 100}, {200, 300}}, 2);

        // One press frame at the first point, two steps for each of the two segments, then a
        // release frame that repeats the last point: 1 + 2 * 2 + 1 = 6 positions.
        const std::vector<Vector2> expected{{100, 100}, {150, 100}, {200, 100},
                                            {200, 200}, {200, 300}, {200, 300}};
        EXPECT_EQ(recorder->HeldPositions(), expected);
        // The extra frame is the one stepped before the drag. This has to be an ASSERT, because
        // the lines below index into the list.
        ASSERT_EQ(recorder->frames.size(), 1u + expected.size());
        EXPECT_TRUE(recorder->frames[1].pressed);
        EXPECT_TRUE(recorder->frames.back().released);
        EXPECT_FALSE(recorder->frames.back().held);
        harness.Step();
        EXPECT_TRUE(Input::Fingers().empty()) << "every finger lifted";
    }
}

TEST(GameHarnessTest, PinchAndCtrlWheelZoomPlainWheelScrolls) {
    GameHarness harness;
    InputRecorder* recorder = AddRecorder();
    harness.Step();

    // The distance grows by (250 - 100) / 5 = 30 pixels a frame, so the factors are 130/100,
    // 160/130, 190/160, 220/190 and 250/220. The middle terms cancel and leave 250/100 = 2.5.
    harness.input().Pinch({270, 480}, 100.0f, 250.0f, 5);
    EXPECT_NEAR(recorder->PinchProduct(), 2.5f, 1e-4f);
    EXPECT_EQ(recorder->frames.size(), 1u + 1u + 5u + 1u) << "down, five spreading frames, up";
    EXPECT_NEAR(recorder->frames[2].pinch, 130.0f / 100.0f, 1e-4f) << "the first move of 30 pixels";

    recorder->frames.clear();
    // Closing fingers give factors below 1: 250/300, 200/250, 150/200 and 100/150 multiply to 1/3.
    harness.input().Pinch({270, 480}, 300.0f, 100.0f, 4);
    EXPECT_NEAR(recorder->PinchProduct(), 1.0f / 3.0f, 1e-4f);

    recorder->frames.clear();
    // With Ctrl the two notches become a zoom of 1.1 * 1.1 = 1.21 and the scroll stays 0. Without
    // it, the next call leaves the pinch at 1 and scrolls by -1.
    harness.input().Wheel(2.0f, true, {100, 200});
    ASSERT_EQ(recorder->frames.size(), 1u);
    EXPECT_NEAR(recorder->frames[0].pinch, 1.1f * 1.1f, 1e-4f);
    EXPECT_EQ(recorder->frames[0].scroll, 0.0f);
    harness.input().Wheel(-1.0f, false, {100, 200});
    EXPECT_EQ(recorder->frames[1].pinch, 1.0f);
    EXPECT_EQ(recorder->frames[1].scroll, -1.0f);
    EXPECT_EQ(recorder->frames[1].pointer, Vector2(100, 200)) << "the wheel turns where the mouse hovers";
    harness.input().TouchpadPinch(0.8f);
    EXPECT_NEAR(recorder->frames[2].pinch, 0.8f, 1e-6f);
}

TEST(GameHarnessTest, KeyIsPressedInExactlyOneFrame) {
    GameHarness harness;
    InputRecorder* recorder = AddRecorder();
    harness.Step();
    harness.input().Key(Key::Escape);
    harness.Step();
    std::vector<bool> escape;
    for (const auto& f : recorder->frames) {
        escape.push_back(f.escape);
    }
    // The first and last entries come from the two Step calls. Key itself accounts for the two in
    // the middle, and the second of them must no longer show the press.
    EXPECT_EQ(escape, (std::vector<bool>{false, true, false, false}));
}

// Follows the frame count through a row of StepFor calls, so each expected total builds on the one
// before: 12, 15, 16, 118, 118, 178.
TEST(GameHarnessTest, StepForRunsWholeFramesOfGameTime) {
    GameHarness harness;
    EXPECT_EQ(harness.Now(), 0.0);
    int fired = 0;
    // Scheduled at time 0, before any frame, so it falls due at frame 0.25 * 60 = 15.
    DelayedCalls::Invoke([&fired] { ++fired; }, 0.25f);

    harness.StepFor(0.2f);
    EXPECT_EQ(harness.framesRun(), 12);
    EXPECT_EQ(fired, 0);
    harness.StepFor(0.05f);
    EXPECT_EQ(harness.framesRun(), 15);
    EXPECT_DOUBLE_EQ(harness.Now(), 0.25);
    EXPECT_EQ(fired, 1) << "due at a quarter second, run in the frame that reaches it";

    harness.StepFor(0.001f); // less than a frame still runs one
    EXPECT_EQ(harness.framesRun(), 16);
    // 1.7 * 60 = 102, and the float's excess is far smaller than the thousandth of a frame that
    // StepFor forgives, so the total goes from 16 to 118 and not to 119.
    harness.StepFor(1.7f); // a hair above 102 frames as a float
    EXPECT_EQ(harness.framesRun(), 118);
    harness.StepFor(0.0f);
    EXPECT_EQ(harness.framesRun(), 118);

    // Slowed game time: the harness clock counts unscaled seconds, the engine's scaled clock lags.
    Time::SetTimeScale(0.5f);
    const float scaledBefore = Time::time();
    // 60 frames of 1/60 s at half scale move the scaled clock by 0.5 s, while Now, which counts
    // only frames, moves by a full second.
    harness.StepFor(1.0f);
    EXPECT_EQ(harness.framesRun(), 178);
    EXPECT_NEAR(Time::unscaledTime(), harness.Now(), 1e-4);
    EXPECT_NEAR(Time::time() - scaledBefore, 0.5f, 1e-4f);
}

TEST(GameHarnessTest, LoadSceneBuildsAndStartsIt) {
    GameHarness harness;
    struct Starter : Component {
        bool started = false;
        void Start() override { started = true; }
    };
    Starter* starter = nullptr;
    SceneManager::Register(
        "Menu", [&starter](Scene&) { starter = GameObject::Create("Menu")->AddComponent<Starter>(); });
    // LoadScene runs the builder, which fills in starter, and then steps one frame, in which Start
    // is called. That frame is the one counted below.
    harness.LoadScene("Menu");
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Menu");
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(starter->started);
    EXPECT_EQ(harness.framesRun(), 1);
}

// Leaves as much engine state behind as it can in a first harness, then looks for traces of it.
// The inner block matters: the first harness must be destroyed before the second is built, as only
// one may exist at a time.
TEST(GameHarnessTest, NoEngineStateSurvivesIntoTheNextHarness) {
    int leftoverCalls = 0;
    {
        GameHarness first(800, 600);
        SceneManager::Register("Board", [](Scene&) { GameObject::Create("Board"); });
        SceneManager::LoadSceneImmediately("Board");
        GameObject* keeper = GameObject::Create("Keeper");
        GameObject::DontDestroyOnLoad(keeper);
        Input::MouseDown({10, 10});
        Input::KeyDown(Key::F11);
        Time::SetTimeScale(0.0f);
        first.Step(3);
        // Both calls are added after the last Step, so no frame of the first harness can run them
        // and the count must still be 0 at the end.
        DelayedCalls::Invoke([&leftoverCalls] { ++leftoverCalls; }, 1.0f, nullptr, true);
        MainThreadQueue::Post([&leftoverCalls] { ++leftoverCalls; });
        FrameScheduler::RequestFrameIn(5.0f);
        Random::InitState(1234);
        Audio::SetPaused(true);
        Application::SetTargetFrameRate(30);
        Application::Quit();
        Log::SetEnabled(false);
    }
    EXPECT_EQ(Screen::width(), 540) << "the start-up screen is back";
    // Drawn before the second harness exists, so this tests the destructor's reset alone. If the
    // seed 1234 were still in force, the draw after Reset would be expected to differ.
    const int firstDraw = Random::Range(0, 1000000);
    Random::Reset();
    ASSERT_EQ(Random::Range(0, 1000000), firstDraw) << "the generator is back at its start state";

    // The constructor resets the engine once more, so the checks from here on cover both resets
    // together.
    GameHarness second(300, 200);
    EXPECT_FALSE(SceneManager::IsRegistered("Board"));
    EXPECT_EQ(SceneManager::ActiveScene().Find("Board"), nullptr);
    EXPECT_EQ(SceneManager::PersistentScene().Find("Keeper"), nullptr);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Audio::paused());
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_NE(Application::targetFrameRate(), 30);
    EXPECT_TRUE(Log::IsEnabled());
    EXPECT_FALSE(Engine::SecondsUntilNextTimer().has_value()) << "no delayed call or wake-up waits";
    EXPECT_EQ(Screen::width(), 300);
    // Two seconds go well past the one-second delay of the leftover call, so it would have fallen
    // due by now. They are also the 2 * 60 = 120 frames checked last.
    second.StepFor(2.0f);
    EXPECT_EQ(leftoverCalls, 0) << "calls scheduled under the first harness never run";
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::KeyPressed(Key::F11));
    EXPECT_EQ(Time::frameCount(), 120);
}
