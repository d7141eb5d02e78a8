// Start-up answer of the demo ad-quality companion.
#include "platform/ads/DemoAdQualitySdk.h"

// The answer comes through the inventory's timer, not from inside this call. Without a listener
// nothing is scheduled.
void DemoAdQualitySdk::Initialize(const std::string& appKey, const AdQualityConfig& config) {
    AdQualityInitListener* listener = config.listener;
    if (listener == nullptr) {
        return;
    }
    inventory_.After(inventory_.settings().initDelaySeconds, [listener, alive = listener->lifetime(),
                                                              ok = !appKey.empty()] {
        // The captured pointer may dangle by now, so the watch is asked before the listener is
        // touched.
        if (!alive.alive()) {
            return;
        }
        if (ok) {
            listener->adQualitySdkInitSuccess();
        } else {
            listener->adQualitySdkInitFailed(AdQualityInitError::IllegalAppKey, "the app key is empty");
        }
    });
}
