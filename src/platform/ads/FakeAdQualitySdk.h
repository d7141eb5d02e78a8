// A scripted ad-quality SDK for tests: remembers the start call; the test tells the receiver the result.
#pragma once

#include "platform/ads/AdQualitySdk.h"

class FakeAdQualitySdk : public AdQualitySdk {
public:
    void Initialize(const std::string& key, const AdQualityConfig& config) override {
        ++initializeCalls;
        appKey = key;
        listener = config.listener;
    }

    int initializeCalls = 0;
    std::string appKey;
    AdQualityInitListener* listener = nullptr;
};
