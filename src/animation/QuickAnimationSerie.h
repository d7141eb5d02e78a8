// Tweens played one after another by the series itself (they are not added to the manager), optionally
// looping, optionally ended early by a condition.
#pragma once

#include "animation/QuickAnimationBase.h"
#include "animation/VoidPredicate.h"

#include <memory>
#include <vector>

class QuickAnimationSerie : public QuickAnimationBase {
public:
    QuickAnimationSerie(std::vector<std::shared_ptr<QuickAnimationBase>> animations_,
                        Time::WallClock startTime_, bool looping_, VoidPredicate endCondition_ = {},
                        FinishMethod finishMethod_ = {});
    /// Starts at once (on the next tick).
    QuickAnimationSerie(std::vector<std::shared_ptr<QuickAnimationBase>> animations_, bool looping_,
                        VoidPredicate endCondition_ = {}, FinishMethod finishMethod_ = {});

    /// Steps the member playing; when it finishes, the next one is reset and plays from the next tick.
    void Update() override;
    /// Back to the first member, which is reset too.
    void Reset() override;

    std::vector<std::shared_ptr<QuickAnimationBase>> animations;
    int animationIndex = 0;
    VoidPredicate endCondition;
    bool looping;

private:
    void Finish();
};
