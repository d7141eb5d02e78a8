// Receives the ad-quality SDK's start-up result in test builds and logs it.
#pragma once

#include "platform/ads/AdQualitySdk.h"

class AdQualitySdkInit : public AdQualityInitListener {
public:
    void adQualitySdkInitSuccess() override;
    void adQualitySdkInitFailed(AdQualityInitError error, const std::string& errorMessage) override;
};
