// Shared clips, cached by file while anyone holds them.
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <map>

namespace {
// Load turns a path into a normalised key and returns the cached clip if it is still held and
// belongs to the current device; otherwise it asks the device for a new one. The cache holds weak
// pointers, so it does not keep clips alive. The music flag is part of the key because the device
// loads music and effects differently.
struct CacheKey {
    std::string path;
    bool isMusic;
    auto operator<=>(const CacheKey&) const = default;
};

std::map<CacheKey, std::weak_ptr<AudioClip>>& Cache() {
    static std::map<CacheKey, std::weak_ptr<AudioClip>> cache;
    return cache;
}
} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, bool isMusic) {
    const std::filesystem::path resolved = path.is_relative() ? Paths::AssetsPath() / path : path;
    const CacheKey key{resolved.lexically_normal().string(), isMusic};
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        // An expired clip or one from a replaced device falls through to a new load, which then
        // overwrites the entry.
        if (auto clip = it->second.lock(); clip && clip->generation_ == Audio::deviceGeneration()) {
            return clip;
        }
    }
    const int handle = Audio::device().LoadClip(resolved, isMusic);
    if (handle == 0) {
        Log::Warning("Failed to load sound " + resolved.string());
    }
    auto clip = std::make_shared<AudioClip>(resolved, isMusic, handle, Audio::deviceGeneration());
    // A failed load stays out of the cache, so the next request for the file tries again.
    if (handle != 0) {
        cache[key] = clip;
    }
    return clip;
}

AudioClip::AudioClip(std::filesystem::path path, bool isMusic, int handle, int generation)
    : path_(std::move(path)), isMusic_(isMusic), handle_(handle), generation_(generation) {}

AudioClip::~AudioClip() {
    // A clip of a device that was replaced has nothing left to unload.
    if (handle_ != 0 && generation_ == Audio::deviceGeneration()) {
        Audio::device().UnloadClip(handle_);
    }
}
