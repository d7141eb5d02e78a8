// One loaded full-screen advert of the second ad SDK (an interstitial or an app-open advert): it can be
// shown once, reports its events to the handlers assigned to it, and is destroyed when done with.
#pragma once

#include "platform/ads/AdError.h"

#include <functional>
#include <memory>
#include <string>

/// What an impression earned: value in millionths of the currency unit.
struct AdValue {
    long valueMicros = 0;
    std::string currencyCode;
};

struct FullscreenAdEvents {
    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
};

class FullscreenAd : public std::enable_shared_from_this<FullscreenAd> {
public:
    virtual ~FullscreenAd() = default;

    FullscreenAdEvents events;

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    /// Releases the advert; it raises no further events.
    virtual void Destroy() = 0;
    virtual std::string GetResponseId() const = 0;
};
