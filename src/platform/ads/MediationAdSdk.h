// What the game needs of the mediation ad SDK: start-up with an app key and ad units, consent and
// metadata, the app's pause state, rewarded adverts, interstitials and a banner, and their events.
// Every event is raised on the main thread.
#pragma once

#include "platform/ads/MediationAdEvents.h"

#include <string>
#include <vector>

enum class BannerSize { Standard };
enum class BannerPosition { Bottom };

class MediationAdSdk {
public:
    virtual ~MediationAdSdk() = default;

    /// Handlers the SDK raises; subscribers assign them before Init.
    MediationAdEvents events;

    /// Starts the SDK; sdkInitializationCompleted follows when it is ready.
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadRewardedVideo() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadInterstitial() = 0;

    /// Requests a banner; once loaded it is displayed unless hidden meanwhile.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};
