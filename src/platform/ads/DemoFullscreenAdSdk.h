// The local demo stand-in for the second ad SDK: starts after a delay and answers loads of
// interstitials and app-open adverts after a delay, filled at the configured rate. It contacts nobody.
#pragma once

#include "platform/ads/DemoAdInventory.h"
#include "platform/ads/FullscreenAdSdk.h"

class DemoFullscreenAdSdk : public FullscreenAdSdk {
public:
    explicit DemoFullscreenAdSdk(DemoAdInventory& inventory) : inventory_(inventory) {}

    void SetRaiseAdEventsOnMainThread(bool) override {} // the demo answers on the main thread anyway
    void Initialize(InitCompletion completion) override;
    void Load(FullscreenAdKind kind, const std::string& adUnitId, const AdRequest& request,
              LoadCompletion completion) override;

private:
    DemoAdInventory& inventory_;
};
