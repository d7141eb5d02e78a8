// Callback shapes of advert requests: the reward action and the action after a full-screen advert.
#pragma once

#include <functional>

/// Runs only when the player has earned the reward.
using VoidMethod = std::function<void()>;
/// isAdShown: an advert was shown and closed (or interstitials are off); false when none could be shown.
using InterstitialFinishMethod = std::function<void(bool isAdShown)>;

// The actions run from a copy: an action may make a new request, which replaces the remembered one.
// The full-screen flag is cleared before an action runs, so an advert the action asks for keeps it set.
inline void RunAction(const VoidMethod& action) {
    if (action) {
        auto copy = action;
        copy();
    }
}

inline void RunFinish(const InterstitialFinishMethod& finish, bool isAdShown) {
    if (finish) {
        auto copy = finish;
        copy(isAdShown);
    }
}
