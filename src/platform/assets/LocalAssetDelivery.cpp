// Bundle folders loaded in the background.
#include "platform/assets/LocalAssetDelivery.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <algorithm>
#include <exception>

// Treats each subfolder of one root as a bundle and loads its pictures with the supplied loader,
// one load at a time. LoadAllImages checks the key and folder, runs the loader on a worker, then
// posts the outcome to MainThreadQueue. The lifetime token ties a worker's answer to this object,
// so one still queued at destruction is dropped.
LocalAssetDelivery::LocalAssetDelivery(std::filesystem::path bundlesFolder, PictureLoader loader)
    : folder_(std::move(bundlesFolder)), loader_(std::move(loader)) {}

LocalAssetDelivery::~LocalAssetDelivery() {
    // Ended before the wait, so an answer the worker posts meanwhile is already void.
    lifetime_.End();
    if (work_.valid()) {
        work_.wait(); // the worker only touches its own copies, but the loader may use this object's folder
    }
}

void LocalAssetDelivery::Initialize(std::function<void()> done) {
    initialized_ = true;
    if (done) {
        MainThreadQueue::Post(std::move(done));
    }
}

// Keys name folders, so only plain names are accepted.
bool LocalAssetDelivery::IsSafeKey(const std::string& key) const {
    // Dots and slashes fail, so "../x" cannot leave the root; an empty key would name the root
    // itself.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

bool LocalAssetDelivery::ArePacksInstalled(const std::string& key) const {
    std::error_code error;
    // The error_code overload turns a file system error into "not installed" instead of an
    // exception.
    return IsSafeKey(key) && std::filesystem::is_directory(folder_ / key, error);
}

void LocalAssetDelivery::LoadAllImages(const std::string& key, LoadCallback done) {
    if (!ArePacksInstalled(key)) {
        BundleLoad failed{BundleLoadStatus::Failed, {}, "bundle " + key + " is not installed"};
        MainThreadQueue::Post([done = std::move(done), failed] { done(failed); });
        return;
    }
    if (work_.valid()) {
        // Blocks the caller until the previous load's worker has finished.
        work_.wait();
    }
    // The async policy forces a separate thread; a deferred task would not run until someone
    // waited on it.
    work_ = std::async(std::launch::async, [alive = lifetime_.watch(), loader = loader_,
                                            folder = folder_ / key, done = std::move(done)] {
        BundleLoad result;
        try {
            result.sprites = loader(folder);
            result.status = result.sprites.empty() ? BundleLoadStatus::Failed : BundleLoadStatus::Succeeded;
            if (result.sprites.empty()) {
                result.error = "no picture in " + folder.string();
            }
        } catch (const std::exception& error) {
            // Unknown marks a loader that threw, while Failed means it returned no pictures.
            result.status = BundleLoadStatus::Unknown;
            result.error = error.what();
        }
        MainThreadQueue::Post([alive, done, result = std::move(result)] {
            // Checked when the queue runs this, not when it is posted, since the object may go in
            // between.
            if (alive.alive()) {
                done(result);
            }
        });
    });
}

std::vector<std::string> LocalAssetDelivery::AssetPackPaths() const {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        // Kept apart from the listing's error, so one unreadable entry is skipped without a
        // warning.
        std::error_code kind;
        if (entry.is_directory(kind)) {
            paths.push_back(entry.path().string());
        }
    }
    if (error) {
        Log::Warning("Asset packs: cannot list " + folder_.string() + ": " + error.message());
    }
    // Directory iteration has no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}
