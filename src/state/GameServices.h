// The outside services the game manager talks to, handed over together by whoever owns them (the app,
// or a test with fakes).
#pragma once

struct AdSdks;
class AnalyticsService;
class AssetDelivery;
class AttributionTracker;
class GamesService;
class GamingServicesCore;
class Localization;
class ReviewService;
class ShareSheet;

struct GameServices {
    AnalyticsService& analytics;
    AttributionTracker& attribution;
    GamingServicesCore& gamingServices;
    GamesService& games;
    ReviewService& review;
    Localization& localization;
    AssetDelivery& assetDelivery;
    const AdSdks& ads;
    /// The share sheet; none on a device without one (sharing then logs and does nothing).
    ShareSheet* share = nullptr;
};
