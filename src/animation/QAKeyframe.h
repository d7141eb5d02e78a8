// One keyframe of a float curve (value, position in frames, tangents) and the cubic Hermite segment
// between two keyframes.
#pragma once

class QAKeyframe {
public:
    /// Weights and their mode are kept with the keyframe; the evaluation does not use them.
    enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

    QAKeyframe(int frames_, float value_);
    /// A keyframe at `time` seconds of a curve sampled at framesPerSecond.
    QAKeyframe(float time, float value_, int framesPerSecond);
    QAKeyframe(float time, float value_, float inTangent_, float outTangent_, float inWeight_,
               float outWeight_, WeightedMode weightedMode_, int framesPerSecond);

    /// The curve between keyframe0 and keyframe1 at position `atFrame` (tangents in value per second);
    /// keyframe1's value from its position on.
    static float Evaluate(float atFrame, const QAKeyframe& keyframe0, const QAKeyframe& keyframe1);

    float value = 0.0f;
    float frames = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 0.0f;
    float outWeight = 0.0f;
    WeightedMode weightedMode = WeightedMode::None;
};
