// The tween manager's tick.
#include "animation/QuickAnimationManager.h"

#include <algorithm>
#include <utility>

void QuickAnimationManager::Add(std::shared_ptr<QuickAnimationBase> quickAnimation) {
    if (quickAnimation) {
        list_.push_back(std::move(quickAnimation));
    }
}

void QuickAnimationManager::Update() {
    // The length is re-read on every pass because callbacks may append; the element is held by a copy of
    // its pointer because an append can move the list's storage while the tween runs.
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const std::shared_ptr<QuickAnimationBase> tween = list_[i];
        tween->Update();
    }
    std::erase_if(list_, [](const std::shared_ptr<QuickAnimationBase>& tween) { return tween->finished; });
}
