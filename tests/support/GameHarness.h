// The scene-test harness: the engine on the headless backend, a clock that moves only when the test
// steps it (whole frames of 1/60 s), a scripted player, and every engine-wide state reset in one
// place when it starts and when it ends. One harness at a time.
#pragma once

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "support/ScriptedInput.h"

#include <string>

class GameHarness {
public:
    static constexpr int kFramesPerSecond = 60;
    /// Seconds of game time one frame advances the clock by.
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    /// A headless screen of that size, and a fresh engine.
    explicit GameHarness(int width = 540, int height = 960);
    /// Resets the engine again and gives the screen back its start-up size.
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Runs whole frames of the engine loop, feeding scripted input as it goes.
    void Step(int frames = 1);
    /// Runs frames until that much game time has passed (whole frames; within a thousandth of a frame).
    void StepFor(float seconds);
    /// Unscaled game seconds since the harness started (frames run × 1/60).
    double Now() const;
    long framesRun() const { return frames_; }

    /// Loads a registered scene now (the previous one goes, survivors stay) and steps one frame, so
    /// its components have started. An unknown name fails the test.
    void LoadScene(const std::string& name);

    HeadlessBackend& backend() { return backend_; }
    Engine& engine() { return engine_; }
    ScriptedInput& input() { return input_; }

    /// Back to a fresh engine: no scenes or builders, no pending calls or frame requests, no input, clock,
    /// random generator, sound and application state as at start-up, the default text rasteriser, log on.
    static void ResetEngineState();

private:
    HeadlessBackend backend_;
    Engine engine_{backend_};
    ScriptedInput input_{*this};
    long frames_ = 0;
};
