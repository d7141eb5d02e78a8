// The one object game code asks for adverts: rewarded adverts, interstitials and the banner from the
// mediation network, app-open adverts and the skip-0 interstitial from the second network. It keeps the
// four switches, the full-screen flag and the last request, so that a refused advert can be retried.
// Pacing rules belong to the callers.
#pragma once

#include "ads/AdCallbacks.h"
#include "ads/AdMobManager.h"
#include "ads/AdType.h"
#include "ads/IronSourceManager.h"

class AdsGameHooks;
struct AdSdks;

class AdsManager {
public:
    AdsManager(AdsGameHooks& hooks, const AdSdks& sdks);

    /// Starts the mediation network unless rewarded, interstitial and banner adverts are all off.
    /// isChild has no effect.
    void Init(bool isChild);
    /// Starts the second network when app-open adverts or interstitials are on.
    void InitStart();

    /// True when the advert starts (the reward follows if earned) or when rewarded adverts are off (the
    /// reward has run); false when none can be shown, which the caller answers with its no-advert panel.
    bool ShowRewardAd(VoidMethod rewardMethod);
    void ShowInterstitialAd(InterstitialFinishMethod finishMethod);
    void ShowSkip0InterstitialAd();
    /// Whether app-open adverts are wanted is the caller's decision.
    void ShowAppOpenAd(InterstitialFinishMethod finishMethod);
    void ShowBannerAd();
    void HideBannerAd();
    /// Shows the last refused full-screen request once its advert is there; polled every frame.
    bool ShowAdRetry();

    void LoadRewardAd();
    void LoadInterstitialAd();
    void LoadBannerAd();
    void LoadSkip0InterstitialAd();
    void LoadOpenAppAd();

    void OptOutPersonal();
    void SetOptOutPersonal(bool optedOut);
    /// Hands the app's background flag to the mediation network.
    void OnApplicationPause(bool isPaused);

    IronSourceManager ironSourceManager;
    AdMobManager adMobManager;
    bool isAdsWork = false;
    bool isRewardAdsDisabled = false;
    bool isInterstitialAdsDisabled = false;
    bool isBannerAdsDisabled = false;
    bool isOpenAppAdsDisabled = false;
    AdType currentAdType = AdType::Reward;
    VoidMethod rewardMethod;
    InterstitialFinishMethod finishMethod;
    bool isInFullscreenAd = false;

private:
    AdsGameHooks& hooks_;
};
