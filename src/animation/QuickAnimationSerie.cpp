// Playing a series of tweens in turn.
#include "animation/QuickAnimationSerie.h"

#include <utility>

// Steps one member at a time through that member's own Update and moves animationIndex on once it
// reports finished. The base class gets a length of 0 and its frame counter is not advanced here.
// The series ends through Finish, when endCondition answers true or when the list runs out without
// looping.
QuickAnimationSerie::QuickAnimationSerie(std::vector<std::shared_ptr<QuickAnimationBase>> animations_,
                                         Time::WallClock startTime_, bool looping_,
                                         VoidPredicate endCondition_, FinishMethod finishMethod_)
    : QuickAnimationBase(0.0f, startTime_, std::move(finishMethod_), true),
      animations(std::move(animations_)), endCondition(std::move(endCondition_)), looping(looping_) {}

QuickAnimationSerie::QuickAnimationSerie(std::vector<std::shared_ptr<QuickAnimationBase>> animations_,
                                         bool looping_, VoidPredicate endCondition_,
                                         FinishMethod finishMethod_)
    : QuickAnimationSerie(std::move(animations_), Time::Now(), looping_, std::move(endCondition_),
                          std::move(finishMethod_)) {}

void QuickAnimationSerie::Update() {
    if (!CheckUpdate()) {
        return;
    }
    if (endCondition && endCondition()) {
        Finish();
        return;
    }
    // An empty looping series keeps waiting here until endCondition answers true.
    if (animations.empty()) {
        if (!looping) {
            Finish();
        }
        return;
    }
    QuickAnimationBase& playing = *animations[static_cast<std::size_t>(animationIndex)];
    playing.Update();
    if (!playing.finished) {
        return;
    }
    ++animationIndex;
    if (animationIndex >= static_cast<int>(animations.size())) {
        if (!looping) {
            Finish();
            return;
        }
        animationIndex = 0;
    }
    // Restarts the member about to play, which may still be finished from an earlier round; a
    // looping series of one resets that same member.
    animations[static_cast<std::size_t>(animationIndex)]->Reset();
}

void QuickAnimationSerie::Reset() {
    QuickAnimationBase::Reset();
    animationIndex = 0;
    if (!animations.empty()) {
        animations.front()->Reset();
    }
}

void QuickAnimationSerie::Finish() {
    // No frame counter sets this here, so it is set by hand before UpdateEnd.
    finished = true;
    UpdateEnd();
}
