// The local services of a desktop run and the achievements they keep.
#include "app/LocalServices.h"

#include "catalogue/SpriteCatalogueLoader.h"
#include "engine/core/Application.h"
#include "platform/ads/DemoAdView.h"
#include "platform/overlay/OverlayPanel.h"
#include "state/GPGSIds.h"

namespace {
LocalAssetDelivery::PictureLoader BundleLoader(const SpriteCatalogueLoader& catalogue) {
    // A bundle's folder is named like the bundle.
    return [&catalogue](const std::filesystem::path& folder) {
        return SpriteCatalogueLoader::LoadPictures(folder, catalogue.BundleNames(folder.filename().string()));
    };
}
} // namespace

LocalServices::LocalServices(const LocalServicesOptions& options, const SpriteCatalogueLoader& catalogue)
    : overlay_(OverlayPanel::Create("Service Overlay")), analytics_(options.dataFolder / "analytics.jsonl"),
      attribution_(options.dataFolder / "attribution.jsonl"), games_(options.cloudFolder, Achievements()),
      review_(overlay_), share_(overlay_), assetDelivery_(catalogue.BundlesFolder(), BundleLoader(catalogue)),
      adNetwork_(options.ads),
      adSdks_(adNetwork_.sdks()), services_{analytics_,    attribution_,   gamingServices_, games_, review_,
                                            localization_, assetDelivery_, adSdks_,         &share_},
      adView_(DemoAdView::Create(adNetwork_)) {
    games_.SetScreenOpener([this](const std::string& title, const std::vector<std::string>& lines) {
        overlay_->Show(title, lines, {{"Close", {}, true}});
    });
    // Like a phone, start in the system's language when the game has it; the player's own choice,
    // kept in the save, is applied over this by the settings.
    if (localization_.Initialize() &&
        !localization_.SelectLocaleByEnglishName(Application::deviceInfo().systemLanguage)) {
        localization_.SelectDefaultLocale();
    }
}

std::vector<AchievementDefinition> LocalServices::Achievements() {
    return {
        {GPGSIds::achievement_first_puzzle, "First puzzle", 0},
        {GPGSIds::achievement_100_pieces_puzzle, "A 100-piece puzzle", 0},
        {GPGSIds::achievement_144_pieces_puzzle, "A 144-piece puzzle", 0},
        {GPGSIds::achievement_256_pieces_puzzle, "A 256-piece puzzle", 0},
        {GPGSIds::achievement_400_pieces_puzzle, "A 400-piece puzzle", 0},
        {GPGSIds::achievement_625_pieces_puzzle, "A 625-piece puzzle", 0},
        {GPGSIds::achievement_900_pieces_puzzle, "A 900-piece puzzle", 0},
        {GPGSIds::achievement_finish_10_puzzles, "Ten puzzles finished", 10},
        {GPGSIds::achievement_finish_50_puzzles, "Fifty puzzles finished", 50},
        {GPGSIds::achievement_finish_100_puzzles, "A hundred puzzles finished", 100},
    };
}
