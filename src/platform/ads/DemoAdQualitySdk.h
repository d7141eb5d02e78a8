// The local demo stand-in for the ad-quality companion: reports its start after a short delay.
#pragma once

#include "platform/ads/AdQualitySdk.h"
#include "platform/ads/DemoAdInventory.h"

class DemoAdQualitySdk : public AdQualitySdk {
public:
    explicit DemoAdQualitySdk(DemoAdInventory& inventory) : inventory_(inventory) {}
    /// The receiver, if any, must outlive the start-up delay.
    void Initialize(const std::string& appKey, const AdQualityConfig& config) override;

private:
    DemoAdInventory& inventory_;
};
