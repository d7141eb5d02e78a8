// The game's sound hub: the installed audio device, the voices playing on it, the global pause
// (full-screen adverts silence the game) and the master volume.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

class AudioClip;

class Audio {
public:
    /// Installs a device (the real mixer, or a NullAudioDevice when there is no sound) and returns it.
    /// Voices and clips of the previous device are forgotten.
    static AudioDevice& SetDevice(std::unique_ptr<AudioDevice> device);
    /// The installed device; a silent NullAudioDevice until one is installed.
    static AudioDevice& device();
    /// Changes whenever a device is installed, so clips know when their handle went stale.
    static int deviceGeneration();

    /// Pauses or resumes every voice. Voices started while paused wait silently; voices that their
    /// source paused stay paused when the global pause ends.
    static void SetPaused(bool paused);
    static bool paused();
    /// Scales every voice's volume; clamped to 0..1.
    static void SetMasterVolume(float volume);
    static float masterVolume();

    // Voices, for AudioSource. A voice is 0 when nothing could be started.
    static int Play(const AudioClip& clip, float volume, bool loop, float pitch);
    static void Stop(int voice);
    static void SetVoicePaused(int voice, bool paused);
    static void SetVoiceVolume(int voice, float volume);
    /// True while the voice plays or is paused.
    static bool IsActive(int voice);

    /// A fresh silent device, no pause, full volume (tests).
    static void Reset();
};
