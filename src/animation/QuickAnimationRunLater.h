// A tween without a value: calls its finish callback once its length has passed.
#pragma once

#include "animation/QuickAnimationBase.h"

class QuickAnimationRunLater : public QuickAnimationBase {
public:
    QuickAnimationRunLater(float frames_, Time::WallClock startTime_, FinishMethod finishMethod_,
                           bool isUnscaled_ = false);
    /// Starts at once (on the next tick).
    QuickAnimationRunLater(float frames_, FinishMethod finishMethod_, bool isUnscaled_ = false);

    void Update() override;
};
