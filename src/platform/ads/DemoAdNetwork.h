// The local demo ad network: both demo SDKs, their companions and the shared inventory, handed to the
// ads facade as one set. It must outlive the facade. Attach a presenter to put adverts on screen.
#pragma once

#include "platform/ads/AdSdks.h"
#include "platform/ads/DemoAdQualitySdk.h"
#include "platform/ads/DemoAdSourceDataProcessing.h"
#include "platform/ads/DemoFullscreenAdSdk.h"
#include "platform/ads/DemoMediationAdSdk.h"

class DemoAdNetwork {
public:
    explicit DemoAdNetwork(DemoAdSettings settings = {})
        : inventory(settings), mediation(inventory), adQuality(inventory), fullscreen(inventory) {}
    /// Takes its adverts off the screen: nothing on it may call into a destroyed network.
    ~DemoAdNetwork() {
        if (DemoAdPresenter* presenter = inventory.presenter()) {
            presenter->HideFullscreen();
            presenter->SetBanner(false, {});
            inventory.SetPresenter(nullptr);
            presenter->OnDetached();
        }
    }
    DemoAdNetwork(const DemoAdNetwork&) = delete;
    DemoAdNetwork& operator=(const DemoAdNetwork&) = delete;

    AdSdks sdks() { return {mediation, adQuality, adSource, fullscreen}; }
    void SetPresenter(DemoAdPresenter* presenter) { inventory.SetPresenter(presenter); }

    DemoAdInventory inventory;
    DemoMediationAdSdk mediation;
    DemoAdQualitySdk adQuality;
    DemoAdSourceDataProcessing adSource;
    DemoFullscreenAdSdk fullscreen;
};
