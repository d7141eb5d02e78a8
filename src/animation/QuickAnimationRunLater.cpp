// Counting frames towards a delayed call.
#include "animation/QuickAnimationRunLater.h"

#include <utility>

// Leaves the counting to the base class: a tick that passes CheckUpdate goes through UpdateFrame
// and then UpdateEnd.
QuickAnimationRunLater::QuickAnimationRunLater(float frames_, Time::WallClock startTime_,
                                               FinishMethod finishMethod_, bool isUnscaled_)
    : QuickAnimationBase(frames_, startTime_, std::move(finishMethod_), isUnscaled_) {}

QuickAnimationRunLater::QuickAnimationRunLater(float frames_, FinishMethod finishMethod_, bool isUnscaled_)
    : QuickAnimationRunLater(frames_, Time::Now(), std::move(finishMethod_), isUnscaled_) {}

void QuickAnimationRunLater::Update() {
    if (!CheckUpdate()) {
        return;
    }
    // The result is not needed, as there is no value to set on the last step.
    UpdateFrame();
    UpdateEnd();
}
