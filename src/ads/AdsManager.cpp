// The ads facade: switches, the remembered request and the hand-over to the two adapters.
#include "ads/AdsManager.h"

#include "ads/AdsGameHooks.h"
#include "platform/ads/AdSdks.h"

// The adapters receive this object while it is still being built. That works because their
// constructors only store the reference and call nothing on it.
AdsManager::AdsManager(AdsGameHooks& hooks, const AdSdks& sdks)
    : ironSourceManager(*this, hooks, sdks.mediation, sdks.adQuality, sdks.adSource),
      adMobManager(*this, hooks, sdks.fullscreen), hooks_(hooks) {}

void AdsManager::Init(bool /*isChild*/) {
    // App-open adverts are not part of this test, as they come from the network that InitStart
    // starts.
    if (isRewardAdsDisabled && isInterstitialAdsDisabled && isBannerAdsDisabled) {
        return;
    }
    // The action runs when the network reports completion. Until then isAdsWork stays false, and
    // reward, interstitial and banner requests are turned away.
    ironSourceManager.InitIronSource([this] {
        if (!isRewardAdsDisabled) {
            LoadRewardAd();
        }
        if (!isInterstitialAdsDisabled) {
            LoadInterstitialAd();
        }
        isAdsWork = true;
    });
}

void AdsManager::InitStart() {
    if (!isOpenAppAdsDisabled || !isInterstitialAdsDisabled) {
        adMobManager.Init();
    }
}

bool AdsManager::ShowRewardAd(VoidMethod reward) {
    // The request is remembered before any check, so that ShowAdRetry can repeat one that was
    // refused.
    rewardMethod = std::move(reward);
    currentAdType = AdType::Reward;
    // Tested before isAdsWork, so the player gets the reward even if the network never started.
    if (isRewardAdsDisabled) {
        RunAction(rewardMethod);
        return true;
    }
    if (!isAdsWork) {
        return false;
    }
    // Raised before the adapter is called, because the adapter lowers it when it has no advert. In
    // the opposite order, a refused request would leave the flag up.
    isInFullscreenAd = true;
    hooks_.CountRewardAdTried();
    return ironSourceManager.ShowRewardAdIronSource(rewardMethod);
}

// With interstitials switched off, finish receives true, as after a shown advert, so the game
// simply carries on. Before the network has started, it receives false.
void AdsManager::ShowInterstitialAd(InterstitialFinishMethod finish) {
    finishMethod = std::move(finish);
    currentAdType = AdType::Interstitial;
    if (isInterstitialAdsDisabled) {
        RunFinish(finishMethod, true);
    } else if (!isAdsWork) {
        RunFinish(finishMethod, false);
    } else {
        isInFullscreenAd = true;
        ironSourceManager.ShowInterstitialAdIronSource(finishMethod);
    }
}

// The request is not remembered, so a retry still refers to the last reward or interstitial
// request. isAdsWork is not consulted either, because it describes the other network.
void AdsManager::ShowSkip0InterstitialAd() {
    if (isInterstitialAdsDisabled) {
        return;
    }
    isInFullscreenAd = true;
    adMobManager.ShowInterstitialAd();
}

void AdsManager::ShowAppOpenAd(InterstitialFinishMethod finish) {
    isInFullscreenAd = true;
    adMobManager.ShowAppOpenAd(std::move(finish));
}

void AdsManager::ShowBannerAd() {
    if (isAdsWork && !isBannerAdsDisabled) {
        ironSourceManager.ShowBannerAdIronSource();
    }
}

void AdsManager::HideBannerAd() {
    if (isAdsWork && !isBannerAdsDisabled) {
        ironSourceManager.HideBannerAdIronSource();
    }
}

bool AdsManager::ShowAdRetry() {
    if (!isAdsWork) {
        return false;
    }
    // Readiness is checked first because this is polled: calling the adapter without an advert
    // would send a no-advert event on every poll.
    if (currentAdType == AdType::Interstitial && ironSourceManager.IsInterstitialReady()) {
        isInFullscreenAd = true;
        // Passes a copy, so the remembered action stays in place.
        ironSourceManager.ShowInterstitialAdIronSource(finishMethod);
        return true;
    }
    if (currentAdType == AdType::Reward && ironSourceManager.IsRewardedVideoAvailable()) {
        isInFullscreenAd = true;
        return ironSourceManager.ShowRewardAdIronSource(rewardMethod);
    }
    return false;
}

void AdsManager::LoadRewardAd() {
    ironSourceManager.LoadRewardAdIronSource();
}

void AdsManager::LoadInterstitialAd() {
    ironSourceManager.LoadInterstitialAdIronSource();
}

void AdsManager::LoadBannerAd() {
    ironSourceManager.LoadBannerAdIronSource();
}

void AdsManager::LoadSkip0InterstitialAd() {
    adMobManager.LoadInterstitialAd();
}

void AdsManager::LoadOpenAppAd() {
    adMobManager.LoadAppOpenAd();
}

void AdsManager::OptOutPersonal() {
    ironSourceManager.SetOptOutPersonal(true);
}

void AdsManager::SetOptOutPersonal(bool optedOut) {
    ironSourceManager.SetOptOutPersonal(optedOut);
}

void AdsManager::OnApplicationPause(bool isPaused) {
    ironSourceManager.OnApplicationPause(isPaused);
}
