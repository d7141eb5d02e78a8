// What the game needs of on-demand asset delivery: start it, tell whether the asset packs are on the
// device, load every picture under a bundle's key in the background, and list the packs' folders.
// Answers arrive on the main thread.
#pragma once

#include "platform/assets/BundleLoad.h"

#include <functional>
#include <string>
#include <vector>

class AssetDelivery {
public:
    using LoadCallback = std::function<void(const BundleLoad&)>;

    virtual ~AssetDelivery() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool ArePacksInstalled(const std::string& key) const = 0;
    virtual void LoadAllImages(const std::string& key, LoadCallback done) = 0;
    /// Device folders of the installed asset packs.
    virtual std::vector<std::string> AssetPackPaths() const = 0;
};
