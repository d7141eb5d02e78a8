// The four SDK services the ad adapters talk to, handed over together by whoever owns them.
#pragma once

#include "platform/ads/AdQualitySdk.h"
#include "platform/ads/AdSourceDataProcessing.h"
#include "platform/ads/FullscreenAdSdk.h"
#include "platform/ads/MediationAdSdk.h"

struct AdSdks {
    MediationAdSdk& mediation;
    AdQualitySdk& adQuality;
    AdSourceDataProcessing& adSource;
    FullscreenAdSdk& fullscreen;
};
