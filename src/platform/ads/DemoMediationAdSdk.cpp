// The demo mediation network: loads, shows and the banner, answered on the main thread.
#include "platform/ads/DemoMediationAdSdk.h"

#include "engine/core/Log.h"
#include "platform/ads/AdEventDispatch.h"

namespace {
// Runs each full-screen kind through a slot that goes from Empty to Loading to Ready, and back to
// Empty on a failed load or a show. Loads asked for before start-up are remembered and begun by
// Init's delayed callback. The inventory supplies the delays, fill draws and presenter, and
// outcomes are raised as events. The banner has its own flags and is visible only while both
// loaded and wanted. Delayed callbacks and session handlers hold this, so the object must outlive
// them.
const AdError kNoFill{1, "Demo network: no advert this time"};
const AdError kNothingLoaded{2, "Demo network: no advert loaded"};
const AdError kNoScreen{3, "Demo network: nowhere to show the advert"};
const AdError kScreenBusy{6, "Demo network: another advert is on screen"};
const AdError kNotStarted{4, "Demo network: not started"};
} // namespace

void DemoMediationAdSdk::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    // Repeated calls are ignored, so the start-up event is raised once.
    if (initializing_ || initialized_) {
        return;
    }
    initializing_ = true;
    Log::Info("Demo ads: starting the mediation demo network with " + std::to_string(adUnits.size()) +
              " ad units" + (appKey.empty() ? " and no app key" : ""));
    inventory_.After(inventory_.settings().initDelaySeconds, [this] {
        // Set before the event, so a handler that loads an advert is served at once instead of
        // being deferred.
        initialized_ = true;
        FireAdEvent(events.sdkInitializationCompleted);
        for (Slot* slot : {&rewarded_, &interstitial_}) {
            if (slot->loadWhenStarted) {
                // If the event's handler has already begun this load, Load finds the slot no
                // longer Empty and returns.
                slot->loadWhenStarted = false;
                Load(*slot, slot == &rewarded_);
            }
        }
        // DisplayBanner before start-up also sets bannerWanted_, so it too leads to a load here. A
        // load already begun by the handler is not doubled, because LoadBanner checks
        // bannerLoading_.
        if (bannerWanted_ && !bannerLoaded_) {
            LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
        }
    });
}

void DemoMediationAdSdk::SetConsent(bool consent) {
    Log::Info(std::string("Demo ads: consent ") + (consent ? "given" : "refused"));
}

void DemoMediationAdSdk::SetMetaData(const std::string& key, const std::string& value) {
    metaData_[key] = value;
}

void DemoMediationAdSdk::OnApplicationPause(bool isPaused) {
    Log::Info(std::string("Demo ads: app ") + (isPaused ? "paused" : "resumed"));
}

void DemoMediationAdSdk::LoadRewardedVideo() {
    Load(rewarded_, true);
}

void DemoMediationAdSdk::LoadInterstitial() {
    Load(interstitial_, false);
}

void DemoMediationAdSdk::Load(Slot& slot, bool rewarded) {
    if (!initialized_) {
        slot.loadWhenStarted = true;
        return;
    }
    if (slot.state != Slot::Empty) {
        return; // one advert per kind, as the real thing keeps
    }
    slot.state = Slot::Loading;
    // The slot is captured by reference, which holds because both slots are members of this
    // object.
    inventory_.After(inventory_.settings().loadDelaySeconds, [this, &slot, rewarded] {
        if (!inventory_.DrawFill()) {
            // Emptied before the event, so a failure handler may ask for another load straight
            // away.
            slot.state = Slot::Empty;
            FireAdEvent(rewarded ? events.rewardedVideoOnAdLoadFailed : events.interstitialOnAdLoadFailed,
                        kNoFill);
            return;
        }
        slot.state = Slot::Ready;
        if (rewarded) {
            FireAdEvent(events.rewardedVideoOnAdAvailable);
            FireAdEvent(events.rewardedVideoOnAdReady);
        } else {
            FireAdEvent(events.interstitialOnAdReady);
        }
    });
}

void DemoMediationAdSdk::ShowRewardedVideo() {
    Show(rewarded_, true);
}

void DemoMediationAdSdk::ShowInterstitial() {
    Show(interstitial_, false);
}

void DemoMediationAdSdk::Show(Slot& slot, bool rewarded) {
    DemoAdPresenter* presenter = inventory_.presenter();
    if (slot.state != Slot::Ready || presenter == nullptr || presenter->IsShowingFullscreen()) {
        // The order decides which cause is reported: before start-up the slot is not Ready either,
        // but kNotStarted wins.
        const AdError& error = !initialized_               ? kNotStarted
                               : slot.state != Slot::Ready ? kNothingLoaded
                               : presenter == nullptr      ? kNoScreen
                                                           : kScreenBusy;
        // The failure goes through After with no delay, and error is captured as a copy of the
        // constant.
        inventory_.After(0.0f, [this, rewarded, error] {
            FireAdEvent(rewarded ? events.rewardedVideoOnAdShowFailed : events.interstitialOnAdShowFailed,
                        error);
        });
        return;
    }
    // Emptied before the advert appears, so the next one can load while this one is on screen.
    slot.state = Slot::Empty;
    DemoFullscreenSession::Handlers handlers;
    if (rewarded) {
        handlers.onRewarded = [this] { FireAdEvent(events.rewardedVideoOnAdRewarded); };
        handlers.onClicked = [this] { FireAdEvent(events.rewardedVideoOnAdClicked); };
    } else {
        handlers.onClicked = [this] { FireAdEvent(events.interstitialOnAdClicked); };
    }
    // The presenter is looked up again because it may have changed or gone since the show. It is
    // told to hide before the closed event is raised.
    handlers.onClosed = [this, rewarded] {
        if (DemoAdPresenter* p = inventory_.presenter()) {
            p->HideFullscreen();
        }
        FireAdEvent(rewarded ? events.rewardedVideoOnAdClosed : events.interstitialOnAdClosed);
    };
    const float countdown =
        rewarded ? inventory_.settings().rewardedCountdownSeconds : inventory_.settings().countdownSeconds;
    presenter->ShowFullscreen(std::make_shared<DemoFullscreenSession>(
        rewarded ? DemoAdKind::Rewarded : DemoAdKind::Interstitial, countdown, std::move(handlers)));
    FireAdEvent(rewarded ? events.rewardedVideoOnAdOpened : events.interstitialOnAdOpened);
}

void DemoMediationAdSdk::LoadBanner(BannerSize, BannerPosition) {
    bannerWanted_ = true;
    // The wish is recorded even when the call stops here: Init's callback or the load under way
    // picks it up.
    if (!initialized_ || bannerLoading_) {
        return;
    }
    bannerLoading_ = true;
    inventory_.After(inventory_.settings().loadDelaySeconds, [this] {
        bannerLoading_ = false;
        if (!inventory_.DrawFill()) {
            FireAdEvent(events.bannerOnAdLoadFailed, kNoFill);
            return;
        }
        // Nothing resets this flag, so hiding and displaying later need no new load, and a later
        // failed load leaves the banner available.
        bannerLoaded_ = true;
        FireAdEvent(events.bannerOnAdLoaded);
        // If HideBanner was called during the load, this passes false and the banner stays hidden.
        UpdateBanner();
    });
}

void DemoMediationAdSdk::DisplayBanner() {
    bannerWanted_ = true;
    UpdateBanner();
}

void DemoMediationAdSdk::HideBanner() {
    bannerWanted_ = false;
    UpdateBanner();
}

void DemoMediationAdSdk::UpdateBanner() {
    // Without a presenter only the flags change.
    if (DemoAdPresenter* presenter = inventory_.presenter()) {
        presenter->SetBanner(isBannerVisible(), [this] { FireAdEvent(events.bannerOnAdClicked); });
    }
}
