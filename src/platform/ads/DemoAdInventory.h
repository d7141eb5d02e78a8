// What the demo ad SDKs share: the settings, the fill decisions, the timer that delivers every answer on
// the main thread, and the presenter that puts adverts on screen.
#pragma once

#include "engine/core/LifetimeToken.h"
#include "platform/ads/DemoAdPresenter.h"
#include "platform/ads/DemoAdSettings.h"

#include <functional>
#include <random>

class DemoAdInventory {
public:
    explicit DemoAdInventory(DemoAdSettings settings);

    const DemoAdSettings& settings() const { return settings_; }
    /// Decides one load: true with the configured fill rate.
    bool DrawFill();
    /// Runs fn on the main thread after the delay in unscaled seconds, unless this inventory is gone.
    void After(float delaySeconds, std::function<void()> fn);

    /// Without a presenter full-screen adverts cannot be shown and the banner stays invisible.
    void SetPresenter(DemoAdPresenter* presenter) { presenter_ = presenter; }
    DemoAdPresenter* presenter() const { return presenter_; }

    /// Number of the next demo advert, for response identifiers.
    int NextAdNumber() { return ++adNumber_; }

private:
    DemoAdSettings settings_;
    std::mt19937 random_;
    DemoAdPresenter* presenter_ = nullptr;
    int adNumber_ = 0;
    LifetimeToken lifetime_;
};
