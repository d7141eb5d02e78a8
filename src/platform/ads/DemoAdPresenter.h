// Where the demo ad network puts its adverts on screen: one full-screen advert at a time and a banner
// strip at the bottom. The presenter ticks the advert's countdown and forwards taps to it.
#pragma once

#include "platform/ads/DemoFullscreenSession.h"

#include <functional>
#include <memory>

class DemoAdPresenter {
public:
    virtual ~DemoAdPresenter() = default;
    virtual void ShowFullscreen(std::shared_ptr<DemoFullscreenSession> session) = 0;
    /// Whether a full-screen advert is on screen; a second one is refused until it closes.
    virtual bool IsShowingFullscreen() const = 0;
    /// Takes the full-screen advert away (after it closed, or when it is destroyed).
    virtual void HideFullscreen() = 0;
    /// Shows or hides the banner; onClick runs when the player taps it.
    virtual void SetBanner(bool visible, std::function<void()> onClick) = 0;
    /// The network this presenter served is gone; it must not be called back.
    virtual void OnDetached() {}
};
