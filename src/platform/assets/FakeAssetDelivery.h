// Asset delivery for tests: answers at once, or holds the load until the test finishes it.
#pragma once

#include "platform/assets/AssetDelivery.h"

// Holds a load until the test calls FinishLoad with the result of its choice, while Initialize
// answers inside the call. No thread or queue is involved.
class FakeAssetDelivery : public AssetDelivery {
public:
    void Initialize(std::function<void()> done) override {
        initialized = true;
        if (done) {
            done();
        }
    }
    bool IsInitialized() const override { return initialized; }
    bool ArePacksInstalled(const std::string&) const override { return packsInstalled; }
    void LoadAllImages(const std::string& key, LoadCallback done) override {
        loadedKeys.push_back(key);
        // One load is held at a time; a second replaces the first, whose callback is then never
        // called.
        pending = std::move(done);
    }
    std::vector<std::string> AssetPackPaths() const override { return packPaths; }
    void FinishLoad(const BundleLoad& result) {
        if (pending) {
            // Moved out first, because a callback that starts another load assigns pending while
            // it runs.
            auto done = std::move(pending);
            done(result);
        }
    }

    bool initialized = false;
    bool packsInstalled = true;
    std::vector<std::string> packPaths{"/packs/PuzzleBundle1"};
    std::vector<std::string> loadedKeys;
    LoadCallback pending;
};
