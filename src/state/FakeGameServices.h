// Every platform service as its scripted fake, wired into one GameServices: what a scene test or a
// benchmark hands the game manager when no real service may run. Derive from it (or hold one) and
// script the fakes by name.
#pragma once

#include "platform/ads/AdSdks.h"
#include "platform/ads/FakeAdQualitySdk.h"
#include "platform/ads/FakeAdSourceDataProcessing.h"
#include "platform/ads/FakeFullscreenAdSdk.h"
#include "platform/ads/FakeMediationAdSdk.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "platform/assets/FakeAssetDelivery.h"
#include "platform/attribution/FakeAttributionTracker.h"
#include "platform/games/FakeGamesService.h"
#include "platform/localization/FakeLocalization.h"
#include "platform/review/FakeReviewService.h"
#include "platform/services/FakeGamingServicesCore.h"
#include "state/GameServices.h"

struct FakeGameServices {
    FakeAnalyticsService analytics;
    FakeAttributionTracker attribution;
    FakeGamingServicesCore gamingServices;
    FakeGamesService games;
    FakeReviewService review;
    FakeLocalization localization;
    FakeAssetDelivery assetDelivery;
    FakeMediationAdSdk mediation;
    FakeAdQualitySdk adQuality;
    FakeAdSourceDataProcessing adSource;
    FakeFullscreenAdSdk fullscreen;
    AdSdks adSdks{mediation, adQuality, adSource, fullscreen};
    GameServices services{analytics, attribution,  gamingServices, games,
                          review,    localization, assetDelivery,  adSdks};
};
