// The four scripted ad SDKs together, for tests.
#pragma once

#include "platform/ads/AdSdks.h"
#include "platform/ads/FakeAdQualitySdk.h"
#include "platform/ads/FakeAdSourceDataProcessing.h"
#include "platform/ads/FakeFullscreenAdSdk.h"
#include "platform/ads/FakeMediationAdSdk.h"

// Holds the four fakes by value and groups them into one AdSdks through sdks(), while a test
// scripts each fake directly through its field.
struct FakeAdNetwork {
    FakeMediationAdSdk mediation;
    FakeAdQualitySdk adQuality;
    FakeAdSourceDataProcessing adSource;
    FakeFullscreenAdSdk fullscreen;

    AdSdks sdks() { return {mediation, adQuality, adSource, fullscreen}; }
};
