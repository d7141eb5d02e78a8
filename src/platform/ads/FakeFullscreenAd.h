// A scripted full-screen advert for tests: the test decides whether it can be shown and raises its events.
#pragma once

#include "platform/ads/AdEventDispatch.h"
#include "platform/ads/FullscreenAd.h"

#include <utility>

class FakeFullscreenAd : public FullscreenAd {
public:
    explicit FakeFullscreenAd(std::string responseId) : responseId_(std::move(responseId)) {}

    bool CanShowAd() const override { return canShow && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
    std::string GetResponseId() const override { return responseId_; }

    /// Raises one event as the SDK would; the advert stays alive while its handler runs.
    template <typename Member, typename... Args> void Fire(Member member, Args&&... args) {
        const auto keepAlive = shared_from_this();
        FireAdEvent(events.*member, std::forward<Args>(args)...);
    }

    bool canShow = true;
    int shows = 0;
    bool destroyed = false;

private:
    std::string responseId_;
};
