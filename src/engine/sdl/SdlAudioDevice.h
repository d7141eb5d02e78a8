// The SDL_mixer sound device: effects on mixer channels, clips flagged as music streamed on the
// music channel (Ogg Vorbis, WAV and whatever else the mixer decodes).
#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

class SdlAudioDevice : public AudioDevice {
public:
    /// Opens the mixer on SDL's audio subsystem (started by SdlVideoSetup); null, with a log line,
    /// when there is no sound device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int LoadClip(const std::filesystem::path& path, bool isMusic) override;
    void UnloadClip(int clip) override;
    /// Pitch is not supported by the mixer; clips play at their own speed.
    int Play(int clip, float volume, bool loop, float pitch) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsActive(int voice) override;

private:
    static constexpr int kMusicChannel = -1;
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* music = nullptr;
    };
    struct Voice {
        int clip = 0;
        int channel = kMusicChannel;
    };

    SdlAudioDevice() = default;
    int StartEffect(Mix_Chunk* chunk, bool loop);
    void ForgetVoicesOf(int clip);

    std::map<int, Clip> clips_;
    std::map<int, Voice> voices_;
    std::vector<int> channelVoice_; // voice last started on each channel
    int musicVoice_ = 0;
    int nextClip_ = 1;
    int nextVoice_ = 1;
    bool pitchWarned_ = false;
};
