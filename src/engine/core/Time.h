// The engine clock: frame delta (scaled and unscaled), time scale, time since start and since the
// scene loaded, and the local wall clock. Nothing reads the system tick counter except the backend,
// which calls Advance once per frame; tests call Advance themselves.
#pragma once

#include <chrono>
#include <functional>

class Time {
public:
    using WallClock = std::chrono::system_clock::time_point;

    /// Scaled frame time in seconds (unscaled × timeScale).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Scaled seconds since the app started.
    static float time();
    /// Unscaled seconds since the app started.
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    /// The same clocks at full precision, for timers: a float's step reaches a frame's length after
    /// some hours, and a due time compared in floats slips by a frame long before that.
    static double preciseTime();
    static double preciseUnscaledTime();
    /// Scaled seconds since the current scene was loaded.
    static float timeSinceLevelLoad();
    static long frameCount();

    /// Unscaled seconds the loop slept before this frame with nothing to draw (0 for most frames).
    static float idleTime();

    /// Starts the next frame with the given unscaled delta. idleSeconds is the time the loop slept
    /// before this frame with nothing to draw: the clocks move on by it, the frame delta does not, so
    /// animations starting now begin smoothly while time, delayed calls and solve clocks stay right.
    /// A timer that must run on while the loop sleeps therefore adds idleTime() to the frame delta it
    /// counts (or reads a clock), and asks FrameScheduler::RequestFrameIn for its due time.
    static void Advance(float unscaledDelta, double idleSeconds = 0.0);
    static void OnSceneLoaded();
    /// Back to frame 0, time 0, scale 1, the system wall clock.
    static void Reset();

    /// Local wall-clock time; replaceable for tests.
    static WallClock Now();
    static void SetWallClock(std::function<WallClock()> clock);
};
