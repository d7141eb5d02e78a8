// The backend without a window: events come from tests through Input and Application, time moves
// by a fixed step, and frames are recorded by a HeadlessRenderer instead of drawn.
#pragma once

#include "engine/core/Backend.h"
#include "engine/headless/HeadlessRenderer.h"

#include <chrono>

class HeadlessBackend : public Backend {
public:
    /// Screen size the frames are rendered at; Screen is set to it.
    explicit HeadlessBackend(int width = 540, int height = 960);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    /// Nothing to read: tests inject events themselves.
    void PumpEvents() override {}
    float NextFrameDelta() override { return step_; }
    void RenderFrame() override;

    /// Seconds each frame advances the clock by (1/60 unless changed); negative values become 0.
    void SetFixedStep(float seconds) { step_ = seconds > 0.0f ? seconds : 0.0f; }
    float fixedStep() const { return step_; }
    /// Changes the screen size, as a resized window would.
    void Resize(int width, int height);

    /// A game run keeps only the last frame's draws and paces frames to the wall clock; tests keep
    /// every draw and step as fast as they like.
    void SetGameRun(bool gameRun) { gameRun_ = gameRun; }

    HeadlessRenderer& renderer() { return renderer_; }
    long framesRendered() const { return framesRendered_; }

private:
    HeadlessRenderer renderer_;
    float step_ = 1.0f / 60.0f;
    long framesRendered_ = 0;
    bool gameRun_ = false;
    std::chrono::steady_clock::time_point nextFrame_{};
};
