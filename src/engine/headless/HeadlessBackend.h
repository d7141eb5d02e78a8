// The backend without a window: events come from tests through Input and Application, time moves
// by a fixed step, and frames are recorded by a HeadlessRenderer instead of drawn.
#pragma once

#include "engine/core/Backend.h"
#include "engine/headless/HeadlessRenderer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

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
    /// Renders (and records) only a frame that differs from the last one rendered, or when forced.
    bool PresentIfChanged(bool force) override;
    /// Tests: the time passes at once (nothing to wait for but the clock). A game run sleeps for real,
    /// woken early by work posted to the main thread; with no limit it sleeps until such work comes.
    double WaitForEvents(double seconds) override;

    /// Seconds each frame advances the clock by (1/60 unless changed); negative values become 0.
    void SetFixedStep(float seconds) { step_ = seconds > 0.0f ? seconds : 0.0f; }
    float fixedStep() const { return step_; }
    /// Changes the screen size, as a resized window would.
    void Resize(int width, int height);

    /// A game run keeps only the last frame's draws and paces frames to the wall clock; tests keep
    /// every draw and step as fast as they like.
    void SetGameRun(bool gameRun);

    HeadlessRenderer& renderer() { return renderer_; }
    /// Frames rendered: every RenderFrame, and the PresentIfChanged calls that drew.
    long framesRendered() const { return framesRendered_; }
    /// Seconds handed to WaitForEvents in total: the time the loop spent idle.
    double secondsWaited() const { return secondsWaited_; }

private:
    void PaceGameRun();

    HeadlessRenderer renderer_;
    float step_ = 1.0f / 60.0f;
    long framesRendered_ = 0;
    double secondsWaited_ = 0.0;
    bool gameRun_ = false;
    std::chrono::steady_clock::time_point nextFrame_{};
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool woken_ = false;
};
