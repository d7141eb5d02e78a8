// Test clock for tweens: steps the engine's frame time and a fake wall clock together.
#pragma once

#include "engine/core/Time.h"

#include <chrono>

class TweenClock {
public:
    TweenClock() {
        Time::Reset();
        Time::SetWallClock([this] { return now_; });
    }
    ~TweenClock() { Time::Reset(); }
    TweenClock(const TweenClock&) = delete;
    TweenClock& operator=(const TweenClock&) = delete;

    Time::WallClock now() const { return now_; }
    Time::WallClock In(double seconds) const {
        return now_ +
               std::chrono::duration_cast<Time::WallClock::duration>(std::chrono::duration<double>(seconds));
    }
    /// Starts a frame of `seconds` of unscaled time; the wall clock moves by the same amount.
    void Frame(float seconds) {
        now_ = In(seconds);
        Time::Advance(seconds);
    }

private:
    Time::WallClock now_ = Time::WallClock{} + std::chrono::hours(24 * 365 * 50);
};
