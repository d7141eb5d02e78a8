// The mediation adapter: start-up, show requests and the SDK's event handlers.
#include "ads/IronSourceManager.h"

#include "ads/AdsGameHooks.h"
#include "ads/AdsManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/ads/AdQualitySdk.h"
#include "platform/ads/AdSourceDataProcessing.h"
#include "platform/ads/MediationAdSdk.h"

#include <BuildSettings.h>

namespace {
// Devices with this much memory or less skip the ad-quality SDK.
constexpr int kAdQualityMinMemoryMB = 2000;
// Seconds of game time before a new load after a failure, separate for each advert kind.
constexpr float kRewardReloadDelay = 1.0f;
constexpr float kInterstitialReloadDelay = 2.0f;
constexpr float kBannerReloadDelay = 3.0f;

// Joins the event name with the error's code and description, for example
// "BannerOnAdLoadFailedEvent, code :  7, description : no fill".
std::string ErrorLine(const char* event, const AdError& error) {
    return std::string(event) + ", code :  " + std::to_string(error.code) +
           ", description : " + error.description;
}
} // namespace

// Only the references are stored here. The SDK receives its handlers later, in InitIronSource.
IronSourceManager::IronSourceManager(AdsManager& adsManager, AdsGameHooks& hooks, MediationAdSdk& sdk,
                                     AdQualitySdk& adQuality, AdSourceDataProcessing& adSource)
    : adsManager_(adsManager), hooks_(hooks), sdk_(sdk), adQuality_(adQuality), adSource_(adSource) {}

IronSourceManager::~IronSourceManager() {
    // The SDK may outlive this adapter; it must not call into a destroyed one.
    sdk_.events = {};
}

// The action is kept until the SDK reports completion; SdkInitializationCompletedEvent then runs
// it. A start-up that never completes therefore never runs it.
void IronSourceManager::InitIronSource(VoidMethod onInitSuccess) {
    onInitSuccessMethod = std::move(onInitSuccess);
    if (Application::deviceInfo().systemMemoryMB > kAdQualityMinMemoryMB) {
        AdQualityConfig config;
        if (hooks_.IsTestGame()) {
            // The SDK is given the address of this listener, so the listener has to stay alive
            // until the start-up result has been delivered.
            config.listener = &adQualitySdkInit_;
        }
        adQuality_.Initialize(BuildSettings::ironSourceAppKey, config);
    }
    // The handlers must be in place before Init, or a completion reported early would be missed
    // and the facade would never start working.
    SubscribeEvents();
    sdk_.SetConsent(true);
    // Names the three advert kinds that this adapter loads and has handlers for.
    sdk_.Init(BuildSettings::ironSourceAppKey, {"rewardedvideo", "interstitial", "banner"});
}

// Every handler captures this adapter, which is why the destructor clears the whole set. The
// handlers are assigned rather than added, so a second call replaces them and no event is handled
// twice.
void IronSourceManager::SubscribeEvents() {
    MediationAdEvents& e = sdk_.events;
    e.sdkInitializationCompleted = [this] { SdkInitializationCompletedEvent(); };
    e.rewardedVideoOnAdAvailable = [this] { RewardedVideoOnAdAvailable(); };
    e.rewardedVideoOnAdUnavailable = [this] { RewardedVideoOnAdUnavailable(); };
    e.rewardedVideoOnAdOpened = [this] { RewardedVideoOnAdOpenedEvent(); };
    e.rewardedVideoOnAdClosed = [this] { RewardedVideoOnAdClosedEvent(); };
    e.rewardedVideoOnAdRewarded = [this] { RewardedVideoOnAdRewardedEvent(); };
    e.rewardedVideoOnAdShowFailed = [this](const AdError& error) { RewardedVideoOnAdShowFailedEvent(error); };
    e.rewardedVideoOnAdClicked = [this] { RewardedVideoOnAdClickedEvent(); };
    e.rewardedVideoOnAdLoadFailed = [this](const AdError& error) { RewardedVideoOnAdLoadFailed(error); };
    e.rewardedVideoOnAdReady = [this] { RewardedVideoOnAdReady(); };
    e.interstitialOnAdReady = [this] { InterstitialOnAdReadyEvent(); };
    e.interstitialOnAdLoadFailed = [this](const AdError& error) { InterstitialOnAdLoadFailed(error); };
    e.interstitialOnAdOpened = [this] { InterstitialOnAdOpenedEvent(); };
    e.interstitialOnAdClicked = [this] { InterstitialOnAdClickedEvent(); };
    e.interstitialOnAdShowFailed = [this](const AdError& error) { InterstitialOnAdShowFailedEvent(error); };
    e.interstitialOnAdClosed = [this] { InterstitialOnAdClosedEvent(); };
    e.bannerOnAdLoaded = [this] { BannerOnAdLoadedEvent(); };
    e.bannerOnAdLoadFailed = [this](const AdError& error) { BannerOnAdLoadFailedEvent(error); };
    e.bannerOnAdClicked = [this] { BannerOnAdClickedEvent(); };
    e.bannerOnAdScreenPresented = [this] { BannerOnAdScreenPresentedEvent(); };
    e.bannerOnAdScreenDismissed = [this] { BannerOnAdScreenDismissedEvent(); };
    e.bannerOnAdLeftApplication = [this] { BannerOnAdLeftApplicationEvent(); };
}

void IronSourceManager::SetOptOutPersonal(bool optedOut) {
    optedOutPersonal = optedOut;
    // The SDK takes this setting as text, so the flag is written out as a word.
    sdk_.SetMetaData("do_not_sell", optedOut ? "true" : "false");
    if (optedOut) {
        adSource_.SetDataProcessingOptions({"LDU"}, 0, 0);
    }
}

void IronSourceManager::OnApplicationPause(bool isPaused) {
    sdk_.OnApplicationPause(isPaused);
}

// A true result means that the advert was asked to start, not that the reward was earned. The
// reward action waits in rewardMethod until RewardedVideoOnAdRewardedEvent runs it.
bool IronSourceManager::ShowRewardAdIronSource(VoidMethod reward) {
    rewardMethod = std::move(reward);
    if (!sdk_.IsRewardedVideoAvailable()) {
        hooks_.GameAnalyticsSendEvent("Ad:NoRewardAdAvailable");
        // The facade raised this flag before the call, and with no advert there will be no closing
        // event to lower it.
        adsManager_.isInFullscreenAd = false;
        return false;
    }
    hooks_.GameAnalyticsSendEvent("Ad:RewardAdStarted");
    // Paused before the advert appears, so game sound does not play over it. The closed and
    // show-failed handlers resume it.
    hooks_.SetGameAudioPaused(true);
    sdk_.ShowRewardedVideo();
    return true;
}

void IronSourceManager::ShowInterstitialAdIronSource(InterstitialFinishMethod finish) {
    if (sdk_.IsInterstitialReady()) {
        // Moved only when an advert is ready. Otherwise finish is still whole for the immediate
        // call below, and the stored action of an earlier request is left alone.
        finishMethod = std::move(finish);
        hooks_.SetGameAudioPaused(true);
        sdk_.ShowInterstitial();
        return;
    }
    hooks_.GameAnalyticsSendEvent("Ad:NoInterstitialAdAvailable");
    adsManager_.isInFullscreenAd = false;
    RunFinish(finish, false);
}

// The first call requests a banner and later calls display it again, for instance after
// HideBannerAdIronSource. The bannerLoaded flag is set with the request and does not wait for
// BannerOnAdLoadedEvent.
void IronSourceManager::ShowBannerAdIronSource() {
    if (bannerLoaded) {
        sdk_.DisplayBanner();
        return;
    }
    RequestBanner();
    bannerLoaded = true;
}

void IronSourceManager::HideBannerAdIronSource() {
    sdk_.HideBanner();
}

void IronSourceManager::LoadRewardAdIronSource() {
    sdk_.LoadRewardedVideo();
}

void IronSourceManager::LoadInterstitialAdIronSource() {
    sdk_.LoadInterstitial();
}

// Requests a banner without touching bannerLoaded, so a delayed reload does not change what the
// next show call does.
void IronSourceManager::LoadBannerAdIronSource() {
    RequestBanner();
}

// The one place that sets the banner's size and position, so a first request and a reload give the
// same banner.
void IronSourceManager::RequestBanner() {
    sdk_.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
}

// Asks the SDK each time instead of keeping a copy of the state, which is why the availability
// handlers below only need to log.
bool IronSourceManager::IsRewardedVideoAvailable() const {
    return sdk_.IsRewardedVideoAvailable();
}

bool IronSourceManager::IsInterstitialReady() const {
    return sdk_.IsInterstitialReady();
}

void IronSourceManager::SdkInitializationCompletedEvent() {
    Log::Info("SdkInitializationCompletedEvent: mediation ad network started");
    // Runs the action given to InitIronSource. For the facade, this requests the first adverts and
    // then opens it for show requests.
    RunAction(onInitSuccessMethod);
}

void IronSourceManager::RewardedVideoOnAdAvailable() {
    Log::Info("RewardedVideoOnAdAvailable");
}

void IronSourceManager::RewardedVideoOnAdUnavailable() {
    Log::Info("RewardedVideoOnAdUnavailable");
    // The wait keeps a network without adverts from being asked again immediately each time it
    // reports none.
    hooks_.LoadRewardAdLater(kRewardReloadDelay);
}

void IronSourceManager::RewardedVideoOnAdOpenedEvent() {
    Log::Info("RewardedVideoOnAdOpenedEvent");
}

// Closing grants nothing by itself: a player who leaves early gets the audio back and no reward.
// The next advert is requested at once, without the delay used after failures.
void IronSourceManager::RewardedVideoOnAdClosedEvent() {
    Log::Info("RewardedVideoOnAdClosedEvent");
    hooks_.SetGameAudioPaused(false);
    LoadRewardAdIronSource();
    adsManager_.isInFullscreenAd = false;
}

// The flag goes down before the reward runs, because the reward action may start another advert
// that raises it again. The audio is left as it is; the closed handler resumes it.
void IronSourceManager::RewardedVideoOnAdRewardedEvent() {
    Log::Info("RewardedVideoOnAdRewardedEvent");
    adsManager_.isInFullscreenAd = false;
    RunAction(rewardMethod);
}

// Undoes what the show request set up, namely the paused audio and the raised flag. The reward
// action is not run, and the new load waits for the delay.
void IronSourceManager::RewardedVideoOnAdShowFailedEvent(const AdError& error) {
    Log::Warning(ErrorLine("RewardedVideoOnAdShowFailedEvent", error));
    hooks_.SetGameAudioPaused(false);
    hooks_.LoadRewardAdLater(kRewardReloadDelay);
    adsManager_.isInFullscreenAd = false;
}

void IronSourceManager::RewardedVideoOnAdClickedEvent() {
    Log::Info("Reward Ad Clicked");
    // A click is recorded twice on purpose: once in the player's saved statistics and once as an
    // analytics event.
    hooks_.CountAdClicked();
    hooks_.GameAnalyticsSendEvent("Ad:RewardAdClicked");
}

void IronSourceManager::RewardedVideoOnAdLoadFailed(const AdError& error) {
    Log::Warning(ErrorLine("RewardedVideoOnAdLoadFailed", error));
    hooks_.LoadRewardAdLater(kRewardReloadDelay);
}

void IronSourceManager::RewardedVideoOnAdReady() {
    Log::Info("RewardedVideoOnAdReady");
}

void IronSourceManager::InterstitialOnAdReadyEvent() {
    Log::Info("InterstitialOnAdReadyEvent");
}

void IronSourceManager::InterstitialOnAdLoadFailed(const AdError& error) {
    Log::Warning(ErrorLine("InterstitialOnAdLoadFailed", error));
    // Loading directly from here could turn a lasting failure into an endless run of requests, so
    // the game schedules the next attempt.
    hooks_.LoadInterstitialAdLater(kInterstitialReloadDelay);
}

void IronSourceManager::InterstitialOnAdOpenedEvent() {
    Log::Info("InterstitialOnAdOpenedEvent");
}

void IronSourceManager::InterstitialOnAdClickedEvent() {
    Log::Info("Interstitial Ad Clicked");
    hooks_.CountAdClicked();
    hooks_.GameAnalyticsSendEvent("Ad:InterstitialAdClicked");
}

// The interstitial's caller is waiting for an answer, so unlike the rewarded handler this one
// reports false. It does so last, once the audio and the flag are restored.
void IronSourceManager::InterstitialOnAdShowFailedEvent(const AdError& error) {
    Log::Warning(ErrorLine("InterstitialOnAdShowFailedEvent", error));
    hooks_.SetGameAudioPaused(false);
    hooks_.LoadInterstitialAdLater(kInterstitialReloadDelay);
    adsManager_.isInFullscreenAd = false;
    RunFinish(finishMethod, false);
}

void IronSourceManager::InterstitialOnAdClosedEvent() {
    Log::Info("InterstitialOnAdClosedEvent");
    hooks_.SetGameAudioPaused(false);
    // The next interstitial is requested before the finish action runs, so loading is already
    // under way if that action leads to another request.
    LoadInterstitialAdIronSource();
    adsManager_.isInFullscreenAd = false;
    // finishMethod is not cleared after the call; it stays stored until the next shown
    // interstitial replaces it.
    RunFinish(finishMethod, true);
}

void IronSourceManager::BannerOnAdLoadedEvent() {
    Log::Info("BannerOnAdLoadedEvent");
}

// A failed banner touches neither the audio nor the full-screen flag, since a banner request
// changes neither. Only a delayed reload is scheduled.
void IronSourceManager::BannerOnAdLoadFailedEvent(const AdError& error) {
    Log::Warning(ErrorLine("BannerOnAdLoadFailedEvent", error));
    hooks_.LoadBannerAdLater(kBannerReloadDelay);
}

void IronSourceManager::BannerOnAdClickedEvent() {
    Log::Info("BannerOnAdClickedEvent");
    // Banner clicks go into the same saved counter as the other kinds; only the analytics event
    // name tells them apart.
    hooks_.CountAdClicked();
    hooks_.GameAnalyticsSendEvent("Ad:BannerAdClicked");
}

void IronSourceManager::BannerOnAdScreenPresentedEvent() {
    Log::Info("BannerOnAdScreenPresentedEvent");
}

void IronSourceManager::BannerOnAdScreenDismissedEvent() {
    Log::Info("BannerOnAdScreenDismissedEvent");
}

void IronSourceManager::BannerOnAdLeftApplicationEvent() {
    Log::Info("BannerOnAdLeftApplicationEvent");
}
