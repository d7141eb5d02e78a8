// What the frame loop needs to know to sleep while nothing moves: requests for more frames from
// components that animate by themselves, forced redraws, and wake-up times of timers kept outside
// DelayedCalls. Main thread only; other threads post through MainThreadQueue, which wakes the loop.
#pragma once

#include <optional>

class FrameScheduler {
public:
    /// Asks for the next frame without waiting for an event. A component that animates by itself
    /// (a tween, a fade, a countdown) calls this every frame while it runs.
    static void RequestFrame();
    /// The next frame is drawn even when its draw lists equal the last frame's: for changes the draw
    /// lists cannot show (a camera's render hook settings, a window uncovered or re-created).
    static void RequestRedraw();
    /// Asks for a frame no later than `seconds` of unscaled time from now (a timer counted in Update).
    static void RequestFrameIn(float seconds);

    /// Engine side: whether a frame was asked for since the last take, which clears the request.
    static bool TakeFrameRequest();
    static bool isFrameRequested();
    static bool TakeRedrawRequest();
    /// Unscaled seconds from `now` to the earliest RequestFrameIn; none when nothing is pending.
    static std::optional<double> SecondsUntilWake(double nowUnscaled);
    /// Drops the wake-ups that are due at `now` (their frame is being run).
    static void ClearDueWakes(double nowUnscaled);
    static void Reset();
};
