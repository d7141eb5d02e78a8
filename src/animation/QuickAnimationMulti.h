// Tweens played together by the group itself (they are not added to the manager), optionally looping,
// optionally ended early by a condition. Speed and normalized time are passed on to every member.
#pragma once

#include "animation/QuickAnimationBase.h"
#include "animation/VoidPredicate.h"

#include <memory>
#include <vector>

class QuickAnimationMulti : public QuickAnimationBase {
public:
    QuickAnimationMulti(std::vector<std::shared_ptr<QuickAnimationBase>> animations_,
                        Time::WallClock startTime_, bool looping_, VoidPredicate endCondition_ = {},
                        FinishMethod finishMethod_ = {});
    /// Starts at once (on the next tick).
    QuickAnimationMulti(std::vector<std::shared_ptr<QuickAnimationBase>> animations_, bool looping_,
                        VoidPredicate endCondition_ = {}, FinishMethod finishMethod_ = {});

    /// Steps every unfinished member; the tick after all have finished, loops or ends the group.
    void Update() override;
    void Reset() override;
    void SetNormalizedTime(float time) override;
    /// Stores the speed and writes it into every member.
    void SetSpeed(float value) override;

    std::vector<std::shared_ptr<QuickAnimationBase>> animations;
    VoidPredicate endCondition;
    bool looping;

private:
    void Finish();
};
