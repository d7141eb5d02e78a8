// The harness's frame loop and the one place that resets the engine's global state.
#include "support/GameHarness.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/TextRasterizer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// The screen the engine starts with.
constexpr int kStartWidth = 540;
constexpr int kStartHeight = 960;
constexpr float kStartDpi = 96.0f;
} // namespace

GameHarness::GameHarness(int width, int height) : backend_(width, height) {
    ResetEngineState();
}

GameHarness::~GameHarness() {
    ResetEngineState();
    Screen::SetSize(kStartWidth, kStartHeight);
}

void GameHarness::ResetEngineState() {
    // Scenes first: their components' last calls may still post work, schedule calls or log.
    SceneManager::Reset();
    DelayedCalls::Clear();
    MainThreadQueue::Clear();
    RenderTexture::ClearTemporaryPool();
    Input::Reset();
    Time::Reset();
    FrameScheduler::Reset();
    Random::Reset();
    Audio::Reset();
    Application::Reset();
    TextRasterizer::SetCurrent(nullptr);
    Screen::SetDpi(kStartDpi);
    Log::KeepOn(false);
    Log::SetEnabled(true);
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        input_.FeedFrame();
        engine_.Step(kFrameSeconds);
        ++frames_;
    }
}

void GameHarness::StepFor(float seconds) {
    // Whole frames, counted from the target: a float's rounding (0.3f is a hair above 0.3) must not
    // add a frame, so a thousandth of a frame counts as none.
    const double frames = std::ceil(static_cast<double>(seconds) * kFramesPerSecond - 1e-3);
    Step(frames > 0.0 ? static_cast<int>(frames) : 0);
}

double GameHarness::Now() const {
    return static_cast<double>(frames_) / kFramesPerSecond;
}

void GameHarness::LoadScene(const std::string& name) {
    if (!SceneManager::IsRegistered(name)) {
        ADD_FAILURE() << "no scene is registered as \"" << name << "\"";
        return;
    }
    SceneManager::LoadSceneImmediately(name);
    Step();
}
