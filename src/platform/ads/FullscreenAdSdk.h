// What the game needs of the second ad SDK: start-up with a completion, events on the main thread, and
// loading interstitials and app-open adverts for an ad unit.
#pragma once

#include "platform/ads/FullscreenAd.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

/// Start-up result: the readiness of each adapter the SDK brought up, by name.
struct AdInitStatus {
    std::map<std::string, bool> adapters;
};

/// Targeting of a load; the game always sends the default request.
struct AdRequest {};

enum class FullscreenAdKind { Interstitial, AppOpen };

class FullscreenAdSdk {
public:
    /// Called with a status, or without one when the start failed.
    using InitCompletion = std::function<void(std::optional<AdInitStatus>)>;
    /// Called with the advert, or with an error (and possibly no advert) when the load failed.
    using LoadCompletion = std::function<void(std::shared_ptr<FullscreenAd>, std::optional<AdError>)>;

    virtual ~FullscreenAdSdk() = default;
    /// Asks for advert events on the main thread instead of the SDK's own thread.
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(InitCompletion completion) = 0;
    virtual void Load(FullscreenAdKind kind, const std::string& adUnitId, const AdRequest& request,
                      LoadCompletion completion) = 0;
};
