// The order of work in one frame, and when the loop may sleep.
#include "engine/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kDefaultFrameRate = 60;

// Zero or a negative target means no preference and falls back to the default, so Run can divide
// by the result.
int FrameRate() {
    const int fps = Application::targetFrameRate();
    return fps > 0 ? fps : kDefaultFrameRate;
}
} // namespace

void Engine::Step() {
    RunFrame(backend_.NextFrameDelta(), 0.0, true);
}

void Engine::Step(float unscaledDelta) {
    RunFrame(unscaledDelta, 0.0, true);
}

void Engine::RunFrame(float unscaledDelta, double idleSeconds, bool forceDraw) {
    backend_.PumpEvents();
    Time::Advance(unscaledDelta, idleSeconds);
    Input::BeginFrame();
    // This frame answers every request made so far; requests from here on ask for the next one.
    FrameScheduler::TakeFrameRequest();
    FrameScheduler::ClearDueWakes(Time::preciseUnscaledTime());
    MainThreadQueue::RunPending();
    DelayedCalls::RunDue();

    auto startAll = [](Scene& scene) {
        scene.ForEachActiveComponent([](Component& c) {
            if (!c.started_) {
                // Marked before the call, so Start runs at most once per component.
                c.started_ = true;
                c.Start();
            }
        });
    };
    SceneManager::ForEachScene(startAll);
    // Each pass covers all scenes before the next begins. A component added during this pass is
    // not started yet, so the check skips it until the next frame's start pass.
    SceneManager::ForEachScene([](Scene& scene) {
        scene.ForEachActiveComponent([](Component& c) {
            if (c.started_) {
                c.Update();
            }
        });
    });
    SceneManager::ForEachScene([](Scene& scene) {
        scene.ForEachActiveComponent([](Component& c) {
            if (c.started_) {
                c.LateUpdate();
            }
        });
    });
    // Comes after the three passes, so destroyed objects are flushed when no component callback is
    // running.
    SceneManager::ForEachScene([](Scene& scene) { scene.FlushDestroyed(); });

    // The request is taken first on purpose: with forceDraw on the left, a forced frame would skip
    // the call and leave the request for the next one.
    const bool forced = FrameScheduler::TakeRedrawRequest() || forceDraw;
    lastFrameChanged_ = backend_.PresentIfChanged(forced);
    if (lastFrameChanged_) {
        ++framesChanged_;
    }
    ++framesRun_;
    // Loaded last, so a new scene begins with a full frame of its own, starting with Start.
    SceneManager::ProcessPendingLoad();
}

bool Engine::IsIdle() const {
    // A frame that changed what is shown is followed by another: whatever moved may move on.
    if (lastFrameChanged_ || FrameScheduler::isFrameRequested() || Input::IsActive() ||
        MainThreadQueue::HasPending() || SceneManager::HasPendingLoad()) {
        return false;
    }
    const std::optional<double> timer = SecondsUntilNextTimer();
    return !timer || *timer > 0.0;
}

std::optional<double> Engine::SecondsUntilNextTimer() {
    std::optional<double> soonest = DelayedCalls::SecondsUntilNextDue();
    if (const auto wake = FrameScheduler::SecondsUntilWake(Time::preciseUnscaledTime())) {
        soonest = soonest ? std::min(*soonest, *wake) : *wake;
    }
    return soonest;
}

double Engine::Tick(double maxSleepSeconds) {
    double slept = 0.0;
    if (IsIdle()) {
        // -1 stands for no timer. A timer in 0.5 s with a limit of 0.2 waits 0.2; no timer and no
        // limit leaves -1, a wait for events alone.
        double wait = SecondsUntilNextTimer().value_or(-1.0);
        if (maxSleepSeconds >= 0.0) {
            wait = wait < 0.0 ? maxSleepSeconds : std::min(wait, maxSleepSeconds);
        }
        if (wait != 0.0) {
            slept = backend_.WaitForEvents(wait);
        }
    }
    // Only the frame delta is capped: a stall of 0.4 s counts as 0.1, while a sleep of 3 s is
    // passed separately and counts in full.
    RunFrame(std::clamp(backend_.NextFrameDelta(), 0.0f, kMaxFrameDelta), slept, false);
    return slept;
}

long Engine::Run(long maxFrames) {
    long frames = 0;
    while (!Application::isQuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        const double frameTime = 1.0 / FrameRate();
        // One frame time is held back for the frame that follows the sleep: with 60 frames left,
        // at most 59 are slept. On the last frame the limit is 0, so Tick does not sleep.
        const double maxSleep =
            maxFrames > 0 ? static_cast<double>(maxFrames - frames - 1) * frameTime : -1.0;
        const double slept = Tick(maxSleep);
        // The small addition stops rounding from losing a frame when the quotient lands just under
        // a whole number, such as 58.9999999.
        frames += 1 + static_cast<long>(std::floor(slept / frameTime + 1e-6));
    }
    return frames;
}

void Engine::RunFor(double seconds) {
    const double end = Time::preciseUnscaledTime() + seconds;
    while (!Application::isQuitRequested() && Time::preciseUnscaledTime() < end) {
        // Held at zero because Tick reads a negative limit as no limit and could then sleep far
        // past the end.
        Tick(std::max(0.0, end - Time::preciseUnscaledTime()));
    }
}
