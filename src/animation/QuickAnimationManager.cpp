// The tween manager's tick.
#include "animation/QuickAnimationManager.h"

#include "engine/core/FrameScheduler.h"

#include <algorithm>
#include <utility>

void QuickAnimationManager::Add(std::shared_ptr<QuickAnimationBase> quickAnimation) {
    if (quickAnimation) {
        list_.push_back(std::move(quickAnimation));
        FrameScheduler::RequestFrame(); // the next tick decides whether it runs now or later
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
    RequestFrames();
}

void QuickAnimationManager::RequestFrames() const {
    // A running tween needs every frame; one waiting for its start moment needs a frame then.
    const Time::WallClock now = Time::Now();
    for (const auto& tween : list_) {
        if (tween->startTime <= now) {
            FrameScheduler::RequestFrame();
            return;
        }
        FrameScheduler::RequestFrameIn(std::chrono::duration<float>(tween->startTime - now).count());
    }
}
