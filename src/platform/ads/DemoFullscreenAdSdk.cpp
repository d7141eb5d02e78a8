// Start-up and loads of the demo second network.
#include "platform/ads/DemoFullscreenAdSdk.h"

#include "platform/ads/DemoFullscreenAd.h"

// Answers start-up and loads through callbacks handed to the inventory with a delay. A load that
// passes the ad unit check and the fill draw gets a new DemoFullscreenAd that uses the same
// inventory; otherwise it gets a null advert and an error. Load's callback holds this, so the SDK
// must outlive it.
void DemoFullscreenAdSdk::Initialize(InitCompletion completion) {
    inventory_.After(inventory_.settings().initDelaySeconds, [completion = std::move(completion)] {
        completion(AdInitStatus{{{"demo", true}}});
    });
}

void DemoFullscreenAdSdk::Load(FullscreenAdKind kind, const std::string& adUnitId, const AdRequest&,
                               LoadCompletion completion) {
    inventory_.After(inventory_.settings().loadDelaySeconds, [this, kind, adUnitId,
                                                              completion = std::move(completion)] {
        // An empty id is refused before DrawFill, so it uses up no fill draw.
        if (adUnitId.empty()) {
            completion(nullptr, AdError{5, "Demo network: no ad unit given"});
            return;
        }
        if (!inventory_.DrawFill()) {
            completion(nullptr, AdError{1, "Demo network: no advert this time"});
            return;
        }
        const DemoAdKind demoKind =
            kind == FullscreenAdKind::AppOpen ? DemoAdKind::AppOpen : DemoAdKind::Interstitial;
        // Unit "home" with number 7 gives "demo-home-7". Failed loads take no number.
        const std::string responseId = "demo-" + adUnitId + "-" + std::to_string(inventory_.NextAdNumber());
        completion(std::make_shared<DemoFullscreenAd>(inventory_, demoKind, responseId), std::nullopt);
    });
}
