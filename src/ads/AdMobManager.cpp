// The second-network adapter: start-up, interstitial and app-open loads, shows and advert handlers.
#include "ads/AdMobManager.h"

#include "ads/AdsGameHooks.h"
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "platform/ads/FullscreenAdSdk.h"

#include <BuildSettings.h>
#include <chrono>

namespace {
// How long a loaded app-open advert may be shown.
constexpr auto kAppOpenAdLifetime = std::chrono::hours(4);
// Seconds of game time to wait after a failed app-open load before asking again.
constexpr float kAppOpenReloadDelay = 5.0f;
// Used on the start-up and interstitial lines. The app-open lines name their advert kind in the
// text instead.
const std::string kPrefix = "AdMob: ";

// The amount is in millionths of the currency unit and is printed unconverted: 1250000 with USD
// means 1.25 dollars.
std::string PaidText(const AdValue& value) {
    return std::to_string(value.valueMicros) + " " + value.currencyCode;
}

// A load can end without an advert and without an error object. The load completions treat that as
// a failure too, and this gives them a text for it.
std::string LoadErrorText(const std::optional<AdError>& error) {
    return error ? error->ToString() : "no advert";
}
} // namespace

AdMobManager::AdMobManager(AdsManager& adsManager, AdsGameHooks& hooks, FullscreenAdSdk& sdk)
    : _adUnitId(BuildSettings::adMobInterstitialAdUnitId),
      _appOpenAdUnitId(BuildSettings::adMobAppOpenAdUnitId), _expireTime(Time::Now()),
      adsManager_(adsManager), hooks_(hooks), sdk_(sdk) {}

// Going through DestroyAd detaches the handlers, which capture this, before the adapter
// disappears.
AdMobManager::~AdMobManager() {
    DestroyAd(interstitialAd);
    DestroyAd(appOpenAd);
}

// The handlers are removed before Destroy so that nothing the advert raises from then on reaches
// the adapter. Afterwards the caller's pointer is null, and calling this on an empty pointer does
// nothing.
void AdMobManager::DestroyAd(std::shared_ptr<FullscreenAd>& ad) {
    if (ad) {
        ad->events = {};
        ad->Destroy();
        ad.reset();
    }
}

void AdMobManager::Init() {
    _expireTime = Time::Now();
    sdk_.SetRaiseAdEventsOnMainThread(true);
    sdk_.Initialize(lifetime_.Guard([this](std::optional<AdInitStatus> status) {
        if (!status) {
            Log::Error(kPrefix + "initialization failed");
            hooks_.GameAnalyticsSendEvent("Ad:AdmobInitFailed");
            return;
        }
        Log::Info(kPrefix + "initialization completed");
        if (!adsManager_.isInterstitialAdsDisabled) {
            LoadInterstitialAd();
        }
        if (!adsManager_.isOpenAppAdsDisabled) {
            LoadAppOpenAd();
        }
    }));
}

void AdMobManager::LoadInterstitialAd() {
    DestroyAd(interstitialAd);
    Log::Info(kPrefix + "Loading the interstitial ad.");
    sdk_.Load(FullscreenAdKind::Interstitial, _adUnitId, AdRequest{},
              lifetime_.Guard([this](std::shared_ptr<FullscreenAd> ad, std::optional<AdError> error) {
                  if (error || !ad) {
                      Log::Error(kPrefix +
                                 "interstitial ad failed to load an ad with error : " + LoadErrorText(error));
                      return;
                  }
                  Log::Info(kPrefix + "Interstitial ad loaded with response : " + ad->GetResponseId());
                  // Two loads under way can both succeed; keep the newer advert only.
                  DestroyAd(interstitialAd);
                  interstitialAd = std::move(ad);
                  RegisterInterstitialHandlers(*interstitialAd);
              }));
}

// The facade raises the full-screen flag before calling this. When an advert is shown, the closed
// or failed handler lowers the flag and resumes the audio; when none is ready, neither will run,
// so the flag is lowered here.
void AdMobManager::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        Log::Info(kPrefix + "Showing interstitial ad.");
        hooks_.SetGameAudioPaused(true);
        interstitialAd->Show();
        return;
    }
    Log::Info(kPrefix + "Interstitial ad is not ready yet.");
    adsManager_.isInFullscreenAd = false;
}

// The first four handlers only write log lines. The last two end the advert: each asks for the
// next one, lowers the full-screen flag and resumes the audio that ShowInterstitialAd paused.
void AdMobManager::RegisterInterstitialHandlers(FullscreenAd& ad) {
    ad.events.onAdPaid = [](const AdValue& value) {
        Log::Info(kPrefix + "Interstitial ad paid " + PaidText(value) + ".");
    };
    ad.events.onAdImpressionRecorded = [] { Log::Info(kPrefix + "Interstitial ad recorded an impression."); };
    ad.events.onAdClicked = [] { Log::Info(kPrefix + "Interstitial ad was clicked."); };
    ad.events.onAdFullScreenContentOpened = [] {
        Log::Info(kPrefix + "Interstitial ad full screen content opened.");
    };
    ad.events.onAdFullScreenContentClosed = [this] {
        Log::Info(kPrefix + "Interstitial ad full screen content closed.");
        LoadInterstitialAd();
        adsManager_.isInFullscreenAd = false;
        hooks_.SetGameAudioPaused(false);
    };
    ad.events.onAdFullScreenContentFailed = [this](const AdError& error) {
        Log::Error(kPrefix +
                   "Interstitial ad failed to open full screen content with error : " + error.ToString());
        LoadInterstitialAd();
        adsManager_.isInFullscreenAd = false;
        hooks_.SetGameAudioPaused(false);
    };
}

void AdMobManager::LoadAppOpenAd() {
    DestroyAd(appOpenAd);
    Log::Info("Loading the app open ad.");
    sdk_.Load(FullscreenAdKind::AppOpen, _appOpenAdUnitId, AdRequest{},
              lifetime_.Guard([this](std::shared_ptr<FullscreenAd> ad, std::optional<AdError> error) {
                  if (error || !ad) {
                      Log::Error("app open ad failed to load an ad with error: " + LoadErrorText(error));
                      hooks_.LoadOpenAppAdLater(kAppOpenReloadDelay);
                      return;
                  }
                  Log::Info("App open ad loaded with response: " + ad->GetResponseId());
                  _expireTime = Time::Now() + kAppOpenAdLifetime;
                  DestroyAd(appOpenAd);
                  appOpenAd = std::move(ad);
                  RegisterAppOpenHandlers(*appOpenAd);
              }));
}

// The comparison is strict, so an advert is already unavailable at the exact moment of expiry.
// That matches the test for an expired advert in ShowAppOpenAd.
bool AdMobManager::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && Time::Now() < _expireTime;
}

void AdMobManager::ShowAppOpenAd(InterstitialFinishMethod finish) {
    if (IsAppOpenAdAvailable()) {
        // The action is moved only on this path. On the other one, finish is still intact for the
        // call at the end.
        finishMethod = std::move(finish);
        Log::Info("Showing app open ad.");
        hooks_.SetGameAudioPaused(true);
        appOpenAd->Show();
        return;
    }
    const auto now = Time::Now();
    // Expiry is reported only for an advert that is actually held. With an empty slot the time may
    // also have passed, but that counts as not ready and starts no load here.
    if (now >= _expireTime && appOpenAd) {
        Log::Info("App open ad is expired, reloading");
        // Converts to seconds as a float: an advert that expired a minute and a half ago reports
        // 90.
        const std::chrono::duration<float> pastExpiry = now - _expireTime;
        hooks_.GameAnalyticsSendEvent("Ad:AppOpenAdExpired", pastExpiry.count());
        LoadAppOpenAd();
    } else {
        Log::Info("App open ad is not ready yet.");
        hooks_.GameAnalyticsSendEvent("Ad:AppOpenAdNotReady");
    }
    adsManager_.isInFullscreenAd = false;
    RunFinish(finish, false);
}

void AdMobManager::RegisterAppOpenHandlers(FullscreenAd& ad) {
    ad.events.onAdPaid = [](const AdValue& value) { Log::Info("App open ad paid " + PaidText(value) + "."); };
    ad.events.onAdImpressionRecorded = [] { Log::Info("App open ad recorded an impression."); };
    ad.events.onAdClicked = [] { Log::Info("App open ad was clicked."); };
    ad.events.onAdFullScreenContentOpened = [] { Log::Info("App open ad full screen content opened."); };
    // The finish action comes last, when the flag is down and the audio is back, because it may
    // itself ask for another advert.
    ad.events.onAdFullScreenContentClosed = [this] {
        Log::Info("App open ad full screen content closed.");
        LoadAppOpenAd();
        adsManager_.isInFullscreenAd = false;
        hooks_.SetGameAudioPaused(false);
        RunFinish(finishMethod, true);
    };
    // Ends the request in the same way as a closed advert, except that the finish action receives
    // false, so the caller knows that nothing was seen.
    ad.events.onAdFullScreenContentFailed = [this](const AdError& error) {
        Log::Error("App open ad failed to open full screen content with error : " + error.ToString());
        LoadAppOpenAd();
        adsManager_.isInFullscreenAd = false;
        hooks_.SetGameAudioPaused(false);
        RunFinish(finishMethod, false);
    };
}
