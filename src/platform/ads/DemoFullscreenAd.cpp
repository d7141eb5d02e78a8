// Showing a demo second-network advert and raising its events.
#include "platform/ads/DemoFullscreenAd.h"

#include "platform/ads/AdEventDispatch.h"

DemoFullscreenAd::DemoFullscreenAd(DemoAdInventory& inventory, DemoAdKind kind, std::string responseId)
    : inventory_(inventory), kind_(kind), responseId_(std::move(responseId)) {}

bool DemoFullscreenAd::CanShowAd() const {
    const DemoAdPresenter* presenter = inventory_.presenter();
    return !shown_ && !destroyed_ && presenter != nullptr && !presenter->IsShowingFullscreen();
}

void DemoFullscreenAd::Show() {
    // The advert stays alive while it is on screen, whoever else lets go of it.
    std::shared_ptr<FullscreenAd> self = shared_from_this();
    if (!CanShowAd()) {
        inventory_.After(0.0f, [self] {
            FireAdEvent(self->events.onAdFullScreenContentFailed,
                        AdError{2, "Demo network: advert cannot be shown"});
        });
        return;
    }
    shown_ = true;
    onScreen_ = true;
    DemoFullscreenSession::Handlers handlers;
    handlers.onClicked = [self] { FireAdEvent(self->events.onAdClicked); };
    handlers.onClosed = [this, self] {
        onScreen_ = false;
        if (DemoAdPresenter* presenter = inventory_.presenter()) {
            presenter->HideFullscreen();
        }
        FireAdEvent(self->events.onAdFullScreenContentClosed);
    };
    inventory_.presenter()->ShowFullscreen(std::make_shared<DemoFullscreenSession>(
        kind_, inventory_.settings().countdownSeconds, std::move(handlers)));
    FireAdEvent(events.onAdFullScreenContentOpened);
    FireAdEvent(events.onAdImpressionRecorded);
    // A demo impression earns nothing; "XXX" is the code for no currency.
    FireAdEvent(events.onAdPaid, AdValue{0, "XXX"});
}

void DemoFullscreenAd::Destroy() {
    destroyed_ = true;
    events = {};
    if (onScreen_) {
        onScreen_ = false;
        if (DemoAdPresenter* presenter = inventory_.presenter()) {
            presenter->HideFullscreen();
        }
    }
}
