// Playing a group of tweens together.
#include "animation/QuickAnimationMulti.h"

#include <utility>

// The group has length 0 and never advances its own counter: its end comes from its members or the
// end condition. Being unscaled does not affect members, which each keep their own setting.
QuickAnimationMulti::QuickAnimationMulti(std::vector<std::shared_ptr<QuickAnimationBase>> animations_,
                                         Time::WallClock startTime_, bool looping_,
                                         VoidPredicate endCondition_, FinishMethod finishMethod_)
    : QuickAnimationBase(0.0f, startTime_, std::move(finishMethod_), true),
      animations(std::move(animations_)), endCondition(std::move(endCondition_)), looping(looping_) {}

QuickAnimationMulti::QuickAnimationMulti(std::vector<std::shared_ptr<QuickAnimationBase>> animations_,
                                         bool looping_, VoidPredicate endCondition_,
                                         FinishMethod finishMethod_)
    : QuickAnimationMulti(std::move(animations_), Time::Now(), looping_, std::move(endCondition_),
                          std::move(finishMethod_)) {}

// A tick that steps any member returns early, so finishing or looping happens on the tick after
// the last member ends. Without members, a group that does not loop finishes on its first active
// tick.
void QuickAnimationMulti::Update() {
    if (!CheckUpdate()) {
        return;
    }
    // Tested before the members step, so they stay where they are when it ends the group. For a
    // looping group this is the only way Update finishes it.
    if (endCondition && endCondition()) {
        Finish();
        return;
    }
    bool anyStepped = false;
    for (const auto& member : animations) {
        if (!member->finished) {
            member->Update();
            anyStepped = true;
        }
    }
    if (anyStepped) {
        return;
    }
    if (looping) {
        for (const auto& member : animations) {
            member->Reset();
        }
        return;
    }
    Finish();
}

void QuickAnimationMulti::Reset() {
    QuickAnimationBase::Reset();
    for (const auto& member : animations) {
        member->Reset();
    }
}

// Each member seeks within its own length, and a keyframe series may report its value and call its
// own finish callback during this call.
void QuickAnimationMulti::SetNormalizedTime(float time) {
    QuickAnimationBase::SetNormalizedTime(time);
    for (const auto& member : animations) {
        member->SetNormalizedTime(time);
    }
}

// Every member takes the same speed, replacing its own. SetReverse on the group reaches the
// members through here.
void QuickAnimationMulti::SetSpeed(float value) {
    QuickAnimationBase::SetSpeed(value);
    for (const auto& member : animations) {
        member->SetSpeed(value);
    }
}

void QuickAnimationMulti::Finish() {
    // Set before UpdateEnd, which calls nothing unless the tween is finished.
    finished = true;
    UpdateEnd();
}
