// The events of the mediation ad SDK. A subscriber assigns the handlers it wants; unset ones are skipped.
#pragma once

#include "platform/ads/AdError.h"

#include <functional>

// Holds one slot per event for rewarded videos, interstitials and the banner, plus SDK start-up.
// Each slot is a single std::function, so a second assignment replaces the first handler instead
// of joining it. Failure slots receive the AdError by reference, so a handler that needs it after
// returning must keep a copy.
struct MediationAdEvents {
    using Event = std::function<void()>;
    using ErrorEvent = std::function<void(const AdError&)>;

    Event sdkInitializationCompleted;

    Event rewardedVideoOnAdAvailable;
    Event rewardedVideoOnAdUnavailable;
    Event rewardedVideoOnAdOpened;
    Event rewardedVideoOnAdClosed;
    Event rewardedVideoOnAdRewarded;
    ErrorEvent rewardedVideoOnAdShowFailed;
    Event rewardedVideoOnAdClicked;
    ErrorEvent rewardedVideoOnAdLoadFailed;
    Event rewardedVideoOnAdReady;

    Event interstitialOnAdReady;
    ErrorEvent interstitialOnAdLoadFailed;
    Event interstitialOnAdOpened;
    Event interstitialOnAdClicked;
    ErrorEvent interstitialOnAdShowFailed;
    Event interstitialOnAdClosed;

    Event bannerOnAdLoaded;
    ErrorEvent bannerOnAdLoadFailed;
    Event bannerOnAdClicked;
    Event bannerOnAdScreenPresented;
    Event bannerOnAdScreenDismissed;
    Event bannerOnAdLeftApplication;
};
