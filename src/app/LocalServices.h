// The local stand-ins of every outside service the game talks to, owned together for one run: the
// analytics and attribution files, the gaming-services core, the games service on its cloud folder,
// the review card, the string tables, the picture bundles and the demo ad network with its view.
#pragma once

#include "platform/ads/DemoAdNetwork.h"
#include "platform/analytics/FileAnalyticsService.h"
#include "platform/assets/LocalAssetDelivery.h"
#include "platform/attribution/LocalAttributionTracker.h"
#include "platform/games/LocalGamesService.h"
#include "platform/localization/LocalLocalization.h"
#include "platform/review/LocalReviewService.h"
#include "platform/services/LocalGamingServicesCore.h"
#include "platform/share/LocalShareSheet.h"
#include "state/GameServices.h"

#include <filesystem>
#include <vector>

class DemoAdView;
class OverlayPanel;
class SpriteCatalogueLoader;

struct LocalServicesOptions {
    std::filesystem::path dataFolder;
    /// Where the games service keeps saved games and achievements; shared folders act as one cloud.
    std::filesystem::path cloudFolder;
    DemoAdSettings ads;
};

class LocalServices {
public:
    /// Creates the persistent overlay and advert view in the active scene, so the scene manager must be
    /// ready. The catalogue reader names each bundle's pictures and must outlive the services.
    LocalServices(const LocalServicesOptions& options, const SpriteCatalogueLoader& catalogue);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    GameServices& services() { return services_; }
    /// The card the local services (and the consent question) are shown on.
    OverlayPanel& overlay() { return *overlay_; }
    DemoAdView& adView() { return *adView_; }
    DemoAdNetwork& adNetwork() { return adNetwork_; }

    /// The ten achievements the local games service keeps, in the game's order.
    static std::vector<AchievementDefinition> Achievements();

private:
    OverlayPanel* overlay_;
    FileAnalyticsService analytics_;
    LocalAttributionTracker attribution_;
    LocalGamingServicesCore gamingServices_;
    LocalGamesService games_;
    LocalReviewService review_;
    LocalShareSheet share_;
    LocalLocalization localization_;
    LocalAssetDelivery assetDelivery_;
    DemoAdNetwork adNetwork_;
    AdSdks adSdks_;
    GameServices services_;
    DemoAdView* adView_;
};
