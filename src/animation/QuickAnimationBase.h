// The root of every tween: a frame counter in nominal 60-per-second frames driven by the real frame
// delta, a start moment on the wall clock, a speed whose sign gives the direction, and a finish callback.
#pragma once

#include "engine/core/Time.h"

#include <functional>

class QuickAnimationBase {
public:
    using FinishMethod = std::function<void()>;

    /// Nominal frames per second in which tween lengths are counted.
    static constexpr float kFramesPerSecond = 60.0f;

    QuickAnimationBase(float frames, Time::WallClock startTime, FinishMethod finishMethod, bool isUnscaled);
    virtual ~QuickAnimationBase() = default;
    QuickAnimationBase(const QuickAnimationBase&) = delete;
    QuickAnimationBase& operator=(const QuickAnimationBase&) = delete;

    /// One step of the tween; the base form does nothing.
    virtual void Update() {}
    /// Back to running from the start of the current direction (the end when the speed is negative).
    virtual void Reset();
    /// Moves the counter to `time` (0 to 1) of the length.
    virtual void SetNormalizedTime(float time);
    virtual float Speed() const { return speed; }
    virtual void SetSpeed(float value) { speed = value; }
    /// Keeps the magnitude of the speed and sets its sign: negative when reversed.
    void SetReverse(bool reversed);

    /// Length in nominal frames.
    float frames;
    /// Frames elapsed so far.
    float currentFrame = 0.0f;
    /// Nothing happens before this moment.
    Time::WallClock startTime;
    bool finished = false;
    FinishMethod finishMethod;
    /// True: progress follows the unscaled frame delta and ignores the game's time scale.
    bool isUnscaled;

protected:
    /// True once the start moment has come, while the tween is not finished.
    bool CheckUpdate() const;
    /// Advances the counter by this frame and returns whether the end of the direction is reached.
    bool UpdateFrame();
    /// This frame's signed share of the whole change: delta x 60 x speed / frames.
    float UpdateDiff() const;
    /// Calls the finish callback when finished.
    void UpdateEnd() const;
    /// Sets `finished` when the counter has reached the length; returns `finished`.
    bool RecheckFinished();
    /// This frame's delta (scaled or unscaled as the tween asks) in nominal frames, speed applied.
    float FrameStep() const;
    float DeltaTime() const;

    float speed = 1.0f;
};
