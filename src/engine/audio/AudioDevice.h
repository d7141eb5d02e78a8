// What the engine's audio needs from a sound system: load clips, start and steer voices.
// Clip and voice handles are the device's own positive numbers; 0 means "none".
#pragma once

#include <filesystem>

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Loads a sound file; music clips are streamed (one at a time), effects are decoded into memory.
    /// Returns 0 when the file cannot be loaded.
    virtual int LoadClip(const std::filesystem::path& path, bool isMusic) = 0;
    virtual void UnloadClip(int clip) = 0;

    /// Starts a clip at a volume of 0..1 (already multiplied by the master volume). Pitch 1 is the
    /// clip's own speed; a device that cannot change pitch plays at 1. Returns 0 when nothing started.
    virtual int Play(int clip, float volume, bool loop, float pitch) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    /// True while the voice plays or is paused; false once it ended or was stopped.
    virtual bool IsActive(int voice) = 0;
};
