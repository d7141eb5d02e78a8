// The frame loop: events, input, queued and delayed calls, start, update, late update, destruction,
// pending scene load, rendering. Run and RunFor sleep while nothing needs a frame; Step always runs one.
#pragma once

#include <optional>

class Backend;

class Engine {
public:
    explicit Engine(Backend& backend) : backend_(backend) {}

    /// One frame with the backend's frame delta, drawn whatever changed.
    void Step();
    /// One frame advancing the clock by the given unscaled seconds, drawn whatever changed.
    void Step(float unscaledDelta);
    /// One pass of the idle-aware loop: when nothing needs a frame, sleeps until an event, a due timer
    /// or `maxSleepSeconds` (no limit when negative), then runs a frame that is drawn only when it looks
    /// different from the last one. Returns the seconds slept.
    double Tick(double maxSleepSeconds = -1.0);
    /// Ticks until the app quits, or for maxFrames frame times at the target frame rate when
    /// maxFrames > 0 (time slept counts as the frames it stood for). Returns the frame times used.
    long Run(long maxFrames = 0);
    /// Ticks until `seconds` of unscaled time have passed or the app quits (tests, scripted runs).
    void RunFor(double seconds);

    /// True when nothing asks for another frame: no animation or request, no change in the last
    /// frame, no input (events, a pointer held, a press or release just seen), no queued work, scene
    /// load or due timer.
    bool IsIdle() const;
    /// Unscaled seconds until the next delayed call or requested wake-up; none when nothing waits.
    static std::optional<double> SecondsUntilNextTimer();

    /// Frames run (by Step or Tick) and frames that drew something new, since the engine was made.
    long framesRun() const { return framesRun_; }
    long framesChanged() const { return framesChanged_; }

    /// A stall (a debugger, a dragged window) advances a frame by at most this much; time slept
    /// while idle is not a stall and is always counted.
    static constexpr float kMaxFrameDelta = 0.1f;

private:
    void RunFrame(float unscaledDelta, double idleSeconds, bool forceDraw);

    Backend& backend_;
    bool lastFrameChanged_ = true;
    long framesRun_ = 0;
    long framesChanged_ = 0;
};
