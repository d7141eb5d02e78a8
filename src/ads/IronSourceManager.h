// Drives the mediation ad SDK for the facade: rewarded adverts, interstitials and the banner, turning the
// SDK's events into the facade's callbacks, the full-screen flag, delayed reloads, statistics and events.
#pragma once

#include "ads/AdCallbacks.h"
#include "ads/AdQualitySdkInit.h"
#include "platform/ads/AdError.h"

class AdsManager;
class AdsGameHooks;
class MediationAdSdk;
class AdQualitySdk;
class AdSourceDataProcessing;

class IronSourceManager {
public:
    IronSourceManager(AdsManager& adsManager, AdsGameHooks& hooks, MediationAdSdk& sdk,
                      AdQualitySdk& adQuality, AdSourceDataProcessing& adSource);
    ~IronSourceManager();
    IronSourceManager(const IronSourceManager&) = delete;
    IronSourceManager& operator=(const IronSourceManager&) = delete;

    /// Starts the SDK; onInitSuccessMethod runs once it reports that it has started.
    void InitIronSource(VoidMethod onInitSuccessMethod);
    /// Sets "do_not_sell"; opting out also limits the further ad source's data use.
    void SetOptOutPersonal(bool optedOut);
    void OnApplicationPause(bool isPaused);

    /// False (and the full-screen flag cleared) when no rewarded advert is available.
    bool ShowRewardAdIronSource(VoidMethod reward);
    void ShowInterstitialAdIronSource(InterstitialFinishMethod finish);
    /// The first call only requests the banner; later calls display it.
    void ShowBannerAdIronSource();
    void HideBannerAdIronSource();
    void LoadRewardAdIronSource();
    void LoadInterstitialAdIronSource();
    void LoadBannerAdIronSource();

    bool IsRewardedVideoAvailable() const;
    bool IsInterstitialReady() const;

    void SdkInitializationCompletedEvent();
    void RewardedVideoOnAdAvailable();
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdOpenedEvent();
    void RewardedVideoOnAdClosedEvent();
    void RewardedVideoOnAdRewardedEvent();
    void RewardedVideoOnAdShowFailedEvent(const AdError& error);
    void RewardedVideoOnAdClickedEvent();
    void RewardedVideoOnAdLoadFailed(const AdError& error);
    void RewardedVideoOnAdReady();
    void InterstitialOnAdReadyEvent();
    void InterstitialOnAdLoadFailed(const AdError& error);
    void InterstitialOnAdOpenedEvent();
    void InterstitialOnAdClickedEvent();
    void InterstitialOnAdShowFailedEvent(const AdError& error);
    void InterstitialOnAdClosedEvent();
    void BannerOnAdLoadedEvent();
    void BannerOnAdLoadFailedEvent(const AdError& error);
    void BannerOnAdClickedEvent();
    void BannerOnAdScreenPresentedEvent();
    void BannerOnAdScreenDismissedEvent();
    void BannerOnAdLeftApplicationEvent();

    bool optedOutPersonal = false;
    VoidMethod onInitSuccessMethod;
    VoidMethod rewardMethod;
    InterstitialFinishMethod finishMethod;
    bool bannerLoaded = false;

private:
    void SubscribeEvents();
    void RequestBanner();

    AdsManager& adsManager_;
    AdsGameHooks& hooks_;
    MediationAdSdk& sdk_;
    AdQualitySdk& adQuality_;
    AdSourceDataProcessing& adSource_;
    AdQualitySdkInit adQualitySdkInit_;
};
