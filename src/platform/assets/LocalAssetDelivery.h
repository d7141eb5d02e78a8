// Local asset delivery: a bundle is a folder below the bundles folder, "installed" when present, and
// its pictures are loaded on a worker thread by a loader the game hands in (so this layer knows
// nothing of the catalogue). The answer arrives on the main thread.
#pragma once

#include "engine/core/LifetimeToken.h"
#include "platform/assets/AssetDelivery.h"

#include <filesystem>
#include <future>
#include <memory>

class LocalAssetDelivery : public AssetDelivery {
public:
    /// Loads every picture of a bundle folder; runs on a worker thread.
    using PictureLoader =
        std::function<std::vector<std::shared_ptr<Sprite>>(const std::filesystem::path& folder)>;

    LocalAssetDelivery(std::filesystem::path bundlesFolder, PictureLoader loader);
    ~LocalAssetDelivery() override;

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized_; }
    bool ArePacksInstalled(const std::string& key) const override;
    void LoadAllImages(const std::string& key, LoadCallback done) override;
    std::vector<std::string> AssetPackPaths() const override;

private:
    bool IsSafeKey(const std::string& key) const;

    std::filesystem::path folder_;
    PictureLoader loader_;
    bool initialized_ = false;
    LifetimeToken lifetime_;
    std::future<void> work_;
};
