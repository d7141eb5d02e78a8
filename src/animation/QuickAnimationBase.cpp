// Frame counting, start moments and direction shared by every tween.
#include "animation/QuickAnimationBase.h"

#include <cmath>
#include <utility>

QuickAnimationBase::QuickAnimationBase(float frames_, Time::WallClock startTime_, FinishMethod finishMethod_,
                                       bool isUnscaled_)
    : frames(frames_), startTime(startTime_), finishMethod(std::move(finishMethod_)),
      isUnscaled(isUnscaled_) {}

// The start moment is left alone, so a tween already past it runs again on its next update.
void QuickAnimationBase::Reset() {
    currentFrame = speed >= 0.0f ? 0.0f : frames;
    finished = false;
}

void QuickAnimationBase::SetNormalizedTime(float time) {
    currentFrame = frames * time;
}

// Goes through the virtual Speed and SetSpeed, so an override that forwards the speed also
// forwards the direction. Taking the magnitude first makes repeated calls harmless: 2 reversed
// twice is still -2.
void QuickAnimationBase::SetReverse(bool reversed) {
    const float magnitude = std::fabs(Speed());
    SetSpeed(reversed ? -magnitude : magnitude);
}

bool QuickAnimationBase::CheckUpdate() const {
    return !finished && Time::Now() >= startTime;
}

float QuickAnimationBase::DeltaTime() const {
    return isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
}

float QuickAnimationBase::FrameStep() const {
    return DeltaTime() * kFramesPerSecond * speed;
}

// The counter is not clamped at the end: at 9.5 of 10 frames, a step of 1 leaves 10.5 and sets
// `finished`. A keyframe series uses this to carry the excess into its next segment.
bool QuickAnimationBase::UpdateFrame() {
    currentFrame += FrameStep();
    finished = speed >= 0.0f ? currentFrame >= frames : currentFrame <= 0.0f;
    return finished;
}

float QuickAnimationBase::UpdateDiff() const {
    return frames > 0.0f ? FrameStep() / frames : 0.0f;
}

// Nothing here remembers an earlier call, so each call on a finished tween runs the callback
// again.
void QuickAnimationBase::UpdateEnd() const {
    if (finished && finishMethod) {
        finishMethod();
    }
}

bool QuickAnimationBase::RecheckFinished() {
    if (currentFrame >= frames) {
        finished = true;
        return true;
    }
    return finished;
}
