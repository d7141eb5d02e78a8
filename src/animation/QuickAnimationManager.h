// Runs a scene's tweens: one tick per frame steps every tween in the order added and drops the finished.
#pragma once

#include "animation/QuickAnimationBase.h"

#include <memory>
#include <vector>

class QuickAnimationManager {
public:
    /// Appends a tween; it is stepped from the next tick (or later in this one, when added during a tick).
    void Add(std::shared_ptr<QuickAnimationBase> quickAnimation);
    /// Steps every tween once, including those added by callbacks during this walk, then removes the
    /// finished ones, keeping the order of the rest.
    void Update();

    const std::vector<std::shared_ptr<QuickAnimationBase>>& quickAnimList() const { return list_; }

private:
    /// Keeps the frame loop awake while a tween runs, and sets its wake-up for one that starts later.
    void RequestFrames() const;

    std::vector<std::shared_ptr<QuickAnimationBase>> list_;
};
