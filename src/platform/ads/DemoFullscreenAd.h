// One full-screen advert of the demo second network: shown once through the inventory's presenter.
#pragma once

#include "platform/ads/DemoAdInventory.h"
#include "platform/ads/FullscreenAd.h"

class DemoFullscreenAd : public FullscreenAd {
public:
    DemoFullscreenAd(DemoAdInventory& inventory, DemoAdKind kind, std::string responseId);

    bool CanShowAd() const override;
    void Show() override;
    void Destroy() override;
    std::string GetResponseId() const override { return responseId_; }

private:
    DemoAdInventory& inventory_;
    DemoAdKind kind_;
    std::string responseId_;
    bool shown_ = false;
    bool onScreen_ = false;
    bool destroyed_ = false;
};
