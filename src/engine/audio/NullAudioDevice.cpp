// Silent audio device.
#include "engine/audio/NullAudioDevice.h"

#include <system_error>

// Imitates a mixer with two maps, clips and voices, keyed by handles that count up from 1 and are
// not reused. A kept voice stays until it is stopped or finished, its clip is unloaded or another
// music clip replaces it. When recording, each request is also logged, including those that fail.
void NullAudioDevice::Record(Call call) {
    if (recording_) {
        calls_.push_back(std::move(call));
    }
}

int NullAudioDevice::LoadClip(const std::filesystem::path& path, bool isMusic) {
    std::error_code ec;
    // The error code overload reports a missing or unreadable path as false instead of throwing.
    const bool readable = std::filesystem::is_regular_file(path, ec);
    Call call{"load", 0, 0, 0.0f, false, 1.0f, path.string()};
    if (failLoads_ || !readable) {
        Record(call);
        return 0;
    }
    call.clip = nextClip_++;
    clips_[call.clip] = {path.string(), isMusic};
    Record(call);
    return call.clip;
}

void NullAudioDevice::UnloadClip(int clip) {
    Record({"unload", clip, 0, 0.0f, false, 1.0f, {}});
    clips_.erase(clip);
    // Removing the clip's voices too means that the music check in Play finds a clip entry for
    // each voice that remains.
    std::erase_if(voices_, [clip](const auto& entry) { return entry.second.clip == clip; });
}

int NullAudioDevice::Play(int clip, float volume, bool loop, float pitch) {
    if (!clips_.contains(clip)) {
        Record({"play", clip, 0, volume, loop, pitch, {}});
        return 0;
    }
    if (clips_[clip].second) {
        // Like a real mixer, one music stream at a time: a new one replaces the old.
        std::erase_if(voices_, [this](const auto& entry) { return clips_[entry.second.clip].second; });
    }
    const int voice = nextVoice_++;
    // When quiet, a sound that does not loop gets a valid number but no entry, so the caller sees
    // it start and IsActive is false at once.
    if (recording_ || loop) {
        voices_[voice] = Voice{clip, volume, loop, pitch, false};
    }
    Record({"play", clip, voice, volume, loop, pitch, {}});
    return voice;
}

void NullAudioDevice::Stop(int voice) {
    Record({"stop", 0, voice, 0.0f, false, 1.0f, {}});
    voices_.erase(voice);
}

void NullAudioDevice::SetPaused(int voice, bool paused) {
    Record({paused ? "pause" : "resume", 0, voice, 0.0f, false, 1.0f, {}});
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = paused;
    }
}

void NullAudioDevice::SetVolume(int voice, float volume) {
    Record({"volume", 0, voice, volume, false, 1.0f, {}});
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
    }
}

bool NullAudioDevice::IsActive(int voice) {
    return voices_.contains(voice);
}
