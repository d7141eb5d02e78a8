// The frame loop sleeps while nothing changes, wakes for every kind of change and for due timers, and
// keeps clocks, tweens and delayed calls right across the time it slept.
#include "animation/QuickAnimationFloat.h"
#include "animation/QuickAnimationManager.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {
constexpr float kStep = 1.0f / 60.0f;

/// Moves or turns its object a little every frame for a number of frames, asking for nothing: the
/// changed frames alone must keep the loop going.
struct Mover : Component {
    int framesLeft = 0;
    bool turn = false;
    void Update() override {
        if (framesLeft > 0) {
            --framesLeft;
            Transform& t = gameObject().transform();
            if (turn) {
                t.SetEulerAngles({0.0f, 0.0f, t.eulerAngles().z + 3.0f});
            } else {
                t.SetPosition(t.position() + Vector3{0.01f, 0.0f, 0.0f});
            }
        }
    }
};

/// Counts frames as components see them, and what the clock said.
struct FrameCounter : Component {
    int updates = 0;
    int presses = 0;
    float lastDelta = 0.0f;
    void Update() override {
        ++updates;
        lastDelta = Time::deltaTime();
        presses += Input::PointerPressed() ? 1 : 0;
    }
};

/// Ticks a scene's tweens, as the scene controllers do.
struct TweenTicker : Component {
    QuickAnimationManager tweens;
    void Update() override { tweens.Update(); }
};

class EngineIdleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Tween start moments are wall-clock readings: the wall clock follows the engine clock here.
        Time::SetWallClock([] {
            return Time::WallClock{} + std::chrono::duration_cast<Time::WallClock::duration>(
                                           std::chrono::duration<double>(Time::unscaledTime()));
        });
        Input::Reset();
        Application::Reset();
        DelayedCalls::Clear();
        MainThreadQueue::Clear();
        SceneManager::Reset();
        SceneManager::Register("Idle", [this](Scene&) {
            GameObject* cameraObject = GameObject::Create("Camera");
            cameraObject->AddComponent<Camera>();
            cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
            texture_ = Texture::FromPixels(2, 2, std::vector<std::uint8_t>(16, 200));
            square_ = GameObject::Create("Square");
            square_->AddComponent<SpriteRenderer>(Sprite::Create(texture_, 2.0f));
            mover_ = square_->AddComponent<Mover>();
            counter_ = GameObject::Create("Counter")->AddComponent<FrameCounter>();
            ticker_ = GameObject::Create("Tweens")->AddComponent<TweenTicker>();
            RectTransform* canvas = RectTransform::Create("Canvas");
            canvas->gameObject().AddComponent<Canvas>();
            RectTransform* label = RectTransform::Create("Label", canvas);
            label->SetSizeDelta({300.0f, 60.0f});
            label_ = label->gameObject().AddComponent<Text>();
            label_->SetText("Still");
        });
        SceneManager::LoadSceneImmediately("Idle");
        engine_.Step(); // the first frame, drawn
        SettleIdle();
    }
    void TearDown() override {
        SceneManager::Reset();
        DelayedCalls::Clear();
        MainThreadQueue::Clear();
        Input::Reset();
        Time::Reset();
    }

    /// Runs until the loop has gone to sleep once.
    void SettleIdle() {
        for (int i = 0; i < 10 && !engine_.IsIdle(); ++i) {
            engine_.Tick(0.0);
        }
        ASSERT_TRUE(engine_.IsIdle());
    }

    struct Activity {
        long framesRun = 0;
        long framesDrawn = 0;
        double secondsWaited = 0.0;
    };
    /// What the loop did while running for the given seconds.
    Activity RunFor(double seconds) {
        const long run = engine_.framesRun();
        const long drawn = backend_.framesRendered();
        const double waited = backend_.secondsWaited();
        engine_.RunFor(seconds);
        return {engine_.framesRun() - run, backend_.framesRendered() - drawn,
                backend_.secondsWaited() - waited};
    }

public: // the change table below reaches into the scene
    HeadlessBackend backend_{320, 480};
    Engine engine_{backend_};
    std::shared_ptr<Texture> texture_;
    GameObject* square_ = nullptr;
    Mover* mover_ = nullptr;
    FrameCounter* counter_ = nullptr;
    TweenTicker* ticker_ = nullptr;
    Text* label_ = nullptr;
};
} // namespace

TEST_F(EngineIdleTest, StandingStillTheLoopSleepsAndKeepsTheClocksRight) {
    const float before = Time::unscaledTime();
    const Activity still = RunFor(30.0);
    EXPECT_LE(still.framesRun, 2) << "a still scene runs no frames";
    EXPECT_EQ(still.framesDrawn, 0);
    EXPECT_NEAR(still.secondsWaited, 30.0, 0.05);
    EXPECT_NEAR(Time::unscaledTime() - before, 30.0f, 0.05f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), Time::unscaledTime(), 1e-4f);

    // The frame after the sleep has a frame's delta, not the stretch slept through.
    mover_->framesLeft = 1;
    FrameScheduler::RequestFrame();
    RunFor(kStep);
    EXPECT_FLOAT_EQ(counter_->lastDelta, kStep);
}

TEST_F(EngineIdleTest, EveryKindOfChangeWakesTheLoopAndIsDrawn) {
    struct Case {
        const char* name;
        std::function<void(EngineIdleTest&)> change;
        /// Frames the change needs at least, and frames it draws at least.
        long minFrames;
        long minDrawn;
    };
    // Changes happen inside frames (an event, a timer); a delayed call stands for whatever started one.
    auto soon = [](std::function<void()> fn) { DelayedCalls::Invoke(std::move(fn), 0.2f); };
    const std::vector<Case> cases = {
        {"press and release",
         [](EngineIdleTest&) {
             Input::MouseDown({10.0f, 10.0f});
             Input::MouseUp({10.0f, 10.0f});
         },
         1, 0},
        {"moving object", [soon](EngineIdleTest& t) { soon([&t] { t.mover_->framesLeft = 20; }); }, 20, 20},
        {"turning object",
         [soon](EngineIdleTest& t) {
             soon([&t] {
                 t.mover_->turn = true;
                 t.mover_->framesLeft = 20;
             });
         },
         20, 20},
        {"texture change",
         [soon](EngineIdleTest& t) {
             soon([&t] {
                 t.texture_->SetPixel(0, 0, Color{1.0f, 0.0f, 0.0f, 1.0f});
                 t.texture_->Apply();
             });
         },
         1, 1},
        {"text change", [soon](EngineIdleTest& t) { soon([&t] { t.label_->SetText("Moved"); }); }, 1, 1},
        {"resize", [](EngineIdleTest& t) { t.backend_.Resize(480, 320); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettleIdle();
        const int updates = counter_->updates;
        c.change(*this);
        const Activity woken = RunFor(2.0);
        EXPECT_GE(woken.framesRun, c.minFrames);
        EXPECT_LE(woken.framesRun, c.minFrames + 3) << "back to sleep once the change is shown";
        EXPECT_GE(woken.framesDrawn, c.minDrawn);
        EXPECT_GT(counter_->updates, updates);
        EXPECT_GT(woken.secondsWaited, 1.4);
    }
    EXPECT_EQ(counter_->presses, 1);
}

TEST_F(EngineIdleTest, AFrameThatLooksTheSameIsNotDrawn) {
    const Activity asked = [this] {
        FrameScheduler::RequestFrame(); // a frame is run, but nothing in it changed
        return RunFor(1.0);
    }();
    EXPECT_GE(asked.framesRun, 1);
    EXPECT_EQ(asked.framesDrawn, 0);

    FrameScheduler::RequestRedraw(); // what was on screen is gone: draw it again
    EXPECT_GE(RunFor(1.0).framesDrawn, 1);
}

TEST_F(EngineIdleTest, ADelayedCallRunsOnTimeAfterSleepingUntilIt) {
    float ranAt = -1.0f;
    const float start = Time::unscaledTime();
    DelayedCalls::Invoke([&ranAt] { ranAt = Time::unscaledTime(); }, 5.0f);
    const Activity waited = RunFor(8.0);
    EXPECT_GE(ranAt - start, 5.0f);
    EXPECT_LE(ranAt - start, 5.0f + 2.0f * kStep);
    EXPECT_LE(waited.framesRun, 4);

    // A scaled call while time stands still is no timer: the loop sleeps as long as it is let.
    Time::SetTimeScale(0.0f);
    bool ran = false;
    DelayedCalls::Invoke([&ran] { ran = true; }, 1.0f);
    EXPECT_NEAR(RunFor(10.0).secondsWaited, 10.0, 0.05);
    EXPECT_FALSE(ran);
    Time::SetTimeScale(1.0f);
    RunFor(2.0);
    EXPECT_TRUE(ran);
}

TEST_F(EngineIdleTest, ATweenRunsEveryFrameAndFinishesOnTimeAfterAnIdleStretch) {
    RunFor(10.0); // idle before it
    int steps = 0;
    float finishedAt = -1.0f;
    // Nothing visible changes while it runs: only the tween's own request keeps the frames coming.
    const float start = Time::unscaledTime();
    ticker_->tweens.Add(std::make_shared<QuickAnimationFloat>(
        0.0f, 1.0f, 30.0f, [&steps](float) { ++steps; }, Time::Now() + std::chrono::seconds(3),
        [&finishedAt] { finishedAt = Time::unscaledTime(); }));
    const Activity run = RunFor(6.0);
    EXPECT_NEAR(finishedAt - start, 3.5f, 2.5f * kStep) << "30 frames at 60 per second, 3 s from now";
    EXPECT_GE(steps, 29);
    EXPECT_LE(steps, 32);
    EXPECT_LE(run.framesRun, steps + 6) << "the wait for its start is slept";
    EXPECT_GT(run.secondsWaited, 4.5);
}

TEST_F(EngineIdleTest, AnAnimatorStateKeepsFramesComingUntilItsEnd) {
    Animator* animator = square_->AddComponent<Animator>();
    int updates = 0;
    animator->AddState("Rest");
    animator->AddState("Wave", 0.5f).onUpdate = [&updates](Animator&, float) { ++updates; };
    animator->AddTransition("Wave", "Rest").AtEnd();
    RunFor(1.0);
    SettleIdle();
    animator->Play("Wave");
    const Activity run = RunFor(3.0);
    EXPECT_GE(updates, 29);
    EXPECT_LE(updates, 32);
    EXPECT_TRUE(animator->IsInState("Rest"));
    EXPECT_GT(run.secondsWaited, 2.3);
}

TEST_F(EngineIdleTest, AParticleEffectKeepsFramesComingUntilItsLastParticleIsGone) {
    ParticleSystem* effect = square_->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->duration = 0.5f;
    effect->rateOverTime = 0.0f;
    effect->bursts.push_back({0.0f, 5});
    effect->startLifetime = {1.0f, 1.0f};
    effect->startSpeed = {0.0f, 0.0f}; // still particles: only the effect's own request keeps it going
    SettleIdle();
    DelayedCalls::Invoke([effect] { effect->Play(); }, 0.5f);
    const Activity run = RunFor(4.0);
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_GE(run.framesRun, 55) << "a second of particles at full rate";
    EXPECT_LE(run.framesRun, 70);
    EXPECT_GT(run.secondsWaited, 2.4);
}

TEST_F(EngineIdleTest, WorkPostedFromAnotherThreadWakesASleepingGameRun) {
    backend_.SetGameRun(true);
    bool ran = false;
    std::thread poster([&ran] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        MainThreadQueue::Post([&ran] { ran = true; });
    });
    engine_.Tick(); // no limit: only the post can end this wait
    poster.join();
    for (int i = 0; i < 3 && !ran; ++i) {
        engine_.Tick(0.0);
    }
    EXPECT_TRUE(ran);
    backend_.SetGameRun(false);
}
