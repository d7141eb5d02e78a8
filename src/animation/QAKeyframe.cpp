// Keyframe construction and Hermite evaluation.
#include "animation/QAKeyframe.h"

#include "animation/QuickAnimationBase.h"

QAKeyframe::QAKeyframe(int frames_, float value_) : value(value_), frames(static_cast<float>(frames_)) {}

// Seconds become a position in frames: time 0.5 at 60 framesPerSecond gives 30. Both tangents keep
// their default of 0, so the curve is flat as it passes this keyframe.
QAKeyframe::QAKeyframe(float time, float value_, int framesPerSecond)
    : value(value_), frames(static_cast<float>(framesPerSecond) * time) {}

QAKeyframe::QAKeyframe(float time, float value_, float inTangent_, float outTangent_, float inWeight_,
                       float outWeight_, WeightedMode weightedMode_, int framesPerSecond)
    : value(value_), frames(static_cast<float>(framesPerSecond) * time), inTangent(inTangent_),
      outTangent(outTangent_), inWeight(inWeight_), outWeight(outWeight_), weightedMode(weightedMode_) {}

// Blends the two values and the two facing tangents with the cubic Hermite weights. With values 0
// and 10 at frames 0 and 60 and zero tangents, frame 30 gives t = 0.5 and the result 10 x (0.75 -
// 0.25) = 5. A position before keyframe0 is not held here, so the caller must deal with it.
float QAKeyframe::Evaluate(float atFrame, const QAKeyframe& keyframe0, const QAKeyframe& keyframe1) {
    if (atFrame >= keyframe1.frames) {
        return keyframe1.value;
    }
    const float length = keyframe1.frames - keyframe0.frames;
    // Also keeps the division below from a zero length.
    if (length <= 0.0f) {
        return keyframe0.value; // two keyframes at one position: before it the curve holds the first value
    }
    const float t = (atFrame - keyframe0.frames) / length;
    const float seconds = length / QuickAnimationBase::kFramesPerSecond; // tangents are per second
    const float t2 = t * t;
    const float t3 = t2 * t;
    return keyframe0.value * (2.0f * t3 - 3.0f * t2 + 1.0f) +
           keyframe0.outTangent * seconds * (t3 - 2.0f * t2 + t) + keyframe1.inTangent * seconds * (t3 - t2) +
           keyframe1.value * (3.0f * t2 - 2.0f * t3);
}
