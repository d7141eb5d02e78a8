// A float that follows a curve of keyframes, one cubic Hermite segment after another, forwards or (with a
// negative speed) backwards.
#pragma once

#include "animation/QAKeyframe.h"
#include "animation/QuickAnimationBase.h"

#include <functional>
#include <vector>

class QuickAnimationFloatSerie : public QuickAnimationBase {
public:
    using UpdateMethod = std::function<void(float)>;

    /// Keyframes in increasing position, at least two; fewer is logged and the series ends without a call.
    QuickAnimationFloatSerie(std::vector<QAKeyframe> keyframes_, UpdateMethod updateMethod_,
                             Time::WallClock startTime_, FinishMethod finishMethod_ = {},
                             bool isUnscaled_ = false);
    /// Starts at once (on the next tick).
    QuickAnimationFloatSerie(std::vector<QAKeyframe> keyframes_, UpdateMethod updateMethod_,
                             FinishMethod finishMethod_ = {}, bool isUnscaled_ = false);

    /// Steps along the curve, passing at most one keyframe per step.
    void Update() override;
    /// Back to the first keyframe (the last one with a negative speed), reporting its value once.
    void Reset() override;
    /// Jumps to `time` (0 to 1) of the whole curve, reports the value there, and calls the finish
    /// callback when that is the end of the current direction.
    void SetNormalizedTime(float time) override;

    UpdateMethod updateMethod;
    float currentVal = 0.0f;
    std::vector<QAKeyframe> keyframes;
    /// The keyframe ending the segment being played (from 1); 0 before the first keyframe, and one past
    /// the last once played to the end.
    int animationIndex = 1;

    // `frames` holds the position of keyframe `animationIndex` (the current segment's end) and
    // `currentFrame` the position on the whole curve, in both directions.

private:
    bool IsValid() const { return keyframes.size() >= 2; }
    int LastIndex() const { return static_cast<int>(keyframes.size()) - 1; }
    const QAKeyframe& Key(int index) const { return keyframes[static_cast<std::size_t>(index)]; }
    void StepForward();
    void StepBackward();
    /// The value on segment `animationIndex` at the counter, held at the segment's ends.
    float SegmentValue() const;
    /// Puts `animationIndex`, `frames`, `finished` and `currentVal` where `currentFrame` lies.
    void PlaceAtCurrentFrame();
    void Report();
};
