// A tween of one value (float, vector or colour) moving in a straight line from a start to an end value,
// reporting every step to an update callback. The typed tween kinds are this template with their value type.
#pragma once

#include "animation/QuickAnimationBase.h"

#include <functional>
#include <utility>

template <class T> class QuickAnimationValue : public QuickAnimationBase {
public:
    using UpdateMethod = std::function<void(T)>;

    QuickAnimationValue(T startVal_, T endVal_, float frames_, UpdateMethod updateMethod_,
                        Time::WallClock startTime_, FinishMethod finishMethod_ = {}, bool isUnscaled_ = false)
        : QuickAnimationBase(frames_, startTime_, std::move(finishMethod_), isUnscaled_),
          updateMethod(std::move(updateMethod_)), startVal(startVal_), endVal(endVal_),
          currentVal(startVal_) {}

    /// Starts at once (on the next tick).
    QuickAnimationValue(T startVal_, T endVal_, float frames_, UpdateMethod updateMethod_,
                        FinishMethod finishMethod_ = {}, bool isUnscaled_ = false)
        : QuickAnimationValue(startVal_, endVal_, frames_, std::move(updateMethod_), Time::Now(),
                              std::move(finishMethod_), isUnscaled_) {}

    /// Advances the counter and the value, reports the value, and calls the finish callback on the last step,
    /// where the value is exactly the end value (the start value when playing backwards).
    void Update() override {
        if (!CheckUpdate()) {
            return;
        }
        if (UpdateFrame()) {
            currentVal = speed >= 0.0f ? endVal : startVal;
        } else {
            // The step is accumulated from the previous value; the speed is part of the step so a faster
            // or reversed tween moves its value along with its counter.
            currentVal = currentVal + (endVal - startVal) * UpdateDiff();
        }
        if (updateMethod) {
            updateMethod(currentVal);
        }
        UpdateEnd();
    }

    void Reset() override {
        QuickAnimationBase::Reset();
        currentVal = speed >= 0.0f ? startVal : endVal;
    }

    /// Moves the counter and puts the value where the counter says, without reporting it: the next step
    /// goes on from there.
    void SetNormalizedTime(float time) override {
        QuickAnimationBase::SetNormalizedTime(time);
        currentVal = startVal + (endVal - startVal) * time;
    }

    UpdateMethod updateMethod;
    T startVal;
    T endVal;
    T currentVal;
};
