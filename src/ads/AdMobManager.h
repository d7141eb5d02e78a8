// Drives the second ad SDK for the facade: app-open adverts (shown on return from the background, for
// four hours after they load) and the skip-0 interstitial.
#pragma once

#include "ads/AdCallbacks.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>

class AdsManager;
class AdsGameHooks;
class FullscreenAd;
class FullscreenAdSdk;

class AdMobManager {
public:
    AdMobManager(AdsManager& adsManager, AdsGameHooks& hooks, FullscreenAdSdk& sdk);
    ~AdMobManager();
    AdMobManager(const AdMobManager&) = delete;
    AdMobManager& operator=(const AdMobManager&) = delete;

    void Init();
    void LoadInterstitialAd();
    /// Shows the held interstitial, or clears the full-screen flag when none is ready.
    void ShowInterstitialAd();
    void LoadAppOpenAd();
    /// finish(true) after the advert closes; finish(false) at once when none is held or it has expired.
    void ShowAppOpenAd(InterstitialFinishMethod finish);
    bool IsAppOpenAdAvailable() const;

    std::string _adUnitId;
    std::string _appOpenAdUnitId;
    std::shared_ptr<FullscreenAd> interstitialAd;
    std::shared_ptr<FullscreenAd> appOpenAd;
    Time::WallClock _expireTime;
    InterstitialFinishMethod finishMethod;

private:
    void RegisterInterstitialHandlers(FullscreenAd& ad);
    void RegisterAppOpenHandlers(FullscreenAd& ad);
    static void DestroyAd(std::shared_ptr<FullscreenAd>& ad);

    AdsManager& adsManager_;
    AdsGameHooks& hooks_;
    FullscreenAdSdk& sdk_;
    // Completions of loads still under way do nothing once this adapter is gone.
    LifetimeToken lifetime_;
};
