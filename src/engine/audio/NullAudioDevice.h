// A silent audio device. Tests use it recording, to see what the game played; with no sound device
// the game uses it quiet: nothing is recorded and a sound that does not loop ends at once, since
// silence has no length, so nothing piles up over a long run.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <string>
#include <vector>

class NullAudioDevice : public AudioDevice {
public:
    /// One request, in the order it arrived.
    struct Call {
        std::string op; // "load", "unload", "play", "stop", "pause", "resume", "volume"
        int clip = 0;
        int voice = 0;
        float volume = 0.0f;
        bool loop = false;
        float pitch = 1.0f;
        std::string path;
    };
    struct Voice {
        int clip = 0;
        float volume = 0.0f;
        bool loop = false;
        float pitch = 1.0f;
        bool paused = false;
    };

    explicit NullAudioDevice(bool recording = true) : recording_(recording) {}

    int LoadClip(const std::filesystem::path& path, bool isMusic) override;
    void UnloadClip(int clip) override;
    int Play(int clip, float volume, bool loop, float pitch) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsActive(int voice) override;

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    /// Voices still playing or paused.
    const std::map<int, Voice>& voices() const { return voices_; }
    /// Ends a voice as if its clip had played out (silence has no length of its own).
    void Finish(int voice) { voices_.erase(voice); }
    /// Clips currently loaded, by handle: path and whether it is music.
    const std::map<int, std::pair<std::string, bool>>& clips() const { return clips_; }
    /// Makes loads fail when true (files that cannot be read), or only for missing files when false.
    void SetFailLoads(bool fail) { failLoads_ = fail; }

private:
    void Record(Call call);

    bool recording_;
    std::vector<Call> calls_;
    std::map<int, Voice> voices_;
    std::map<int, std::pair<std::string, bool>> clips_;
    int nextClip_ = 1;
    int nextVoice_ = 1;
    bool failLoads_ = false;
};
