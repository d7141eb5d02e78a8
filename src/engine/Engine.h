// The frame loop: events, input, queued and delayed calls, start, update, late update, destruction,
// pending scene load, rendering.
#pragma once

class Backend;

class Engine {
public:
    explicit Engine(Backend& backend) : backend_(backend) {}

    /// One frame with the backend's frame delta.
    void Step();
    /// One frame advancing the clock by the given unscaled seconds.
    void Step(float unscaledDelta);
    /// Runs until the app quits, or for maxFrames frames when maxFrames > 0. Returns frames run.
    long Run(long maxFrames = 0);

private:
    Backend& backend_;
};
