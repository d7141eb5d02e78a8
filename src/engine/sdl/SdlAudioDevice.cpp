// SDL_mixer playback. A channel is reused once its sound ends, so each voice remembers its channel
// and a channel remembers the last voice started on it: an old voice never steers a new sound.
#include "engine/sdl/SdlAudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Loads sound files as numbered clips and plays them as numbered voices. Effects take a free mixer
// channel, while music goes through the mixer's single music stream. voices_ maps a voice to its
// clip and channel, and channelVoice_ and musicVoice_ map back. A voice counts as live only while
// both directions agree and the mixer is still playing, which IsActive checks before Stop,
// SetPaused or SetVolume touches the mixer. Clip and voice numbers start at 1, so 0 stands for
// failure or for no voice.
constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 64;

// Maps 0..1 onto the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 gives 64 and 1.7 is
// clamped to 128. The clamp matters below zero too, because the mixer takes a negative volume as a
// query and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    // A missing Ogg decoder only earns a warning, since WAV clips can still be loaded.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warning(std::string("Ogg Vorbis is not available: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No sound device (") + Mix_GetError() + "), playing silently");
        Mix_Quit();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    // Mix_AllocateChannels returns the count it really allocated, so the table gets one slot per
    // existing channel. 0 marks a channel without a voice.
    device->channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Playback stops first, then clips are freed while the mixer is still open; closing and
    // quitting come last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, clip] : clips_) {
        if (clip.chunk != nullptr) {
            Mix_FreeChunk(clip.chunk);
        }
        if (clip.music != nullptr) {
            Mix_FreeMusic(clip.music);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
}

int SdlAudioDevice::LoadClip(const std::filesystem::path& path, bool isMusic) {
    Clip clip;
    if (isMusic) {
        clip.music = Mix_LoadMUS(path.string().c_str());
    } else {
        clip.chunk = Mix_LoadWAV(path.string().c_str());
    }
    // isMusic decides which pointer was tried, so both being null means the load failed. No clip
    // number is used up then.
    if (clip.chunk == nullptr && clip.music == nullptr) {
        Log::Warning("Cannot load sound " + path.string() + ": " + Mix_GetError());
        return 0;
    }
    const int id = nextClip_++;
    clips_[id] = clip;
    return id;
}

void SdlAudioDevice::UnloadClip(int clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        return;
    }
    // Voices go before the clip, so none is left naming a clip number that has been erased.
    ForgetVoicesOf(clip);
    // Freeing halts whatever still plays the clip.
    if (it->second.chunk != nullptr) {
        Mix_FreeChunk(it->second.chunk);
    }
    if (it->second.music != nullptr) {
        Mix_FreeMusic(it->second.music);
    }
    clips_.erase(it);
}

int SdlAudioDevice::Play(int clip, float volume, bool loop, float pitch) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        return 0;
    }
    if (std::fabs(pitch - 1.0f) > 1e-3f && !pitchWarned_) {
        pitchWarned_ = true;
        Log::Info("The mixer plays sounds at their own pitch");
    }
    // The number is taken before playback starts, so a failed start leaves a gap in the numbering.
    const int voice = nextVoice_++;
    if (it->second.music != nullptr) {
        if (Mix_PlayMusic(it->second.music, loop ? -1 : 0) != 0) {
            Log::Warning(std::string("Cannot play music: ") + Mix_GetError());
            return 0;
        }
        // There is one music stream and the new music has just replaced the old, so the earlier
        // music voice is dropped.
        if (musicVoice_ != 0) {
            voices_.erase(musicVoice_);
        }
        musicVoice_ = voice;
        Mix_VolumeMusic(MixerVolume(volume));
        voices_[voice] = Voice{clip, kMusicChannel};
        return voice;
    }
    const int channel = StartEffect(it->second.chunk, loop);
    if (channel < 0) {
        return 0;
    }
    // The channel is known only once the sound has started. Volume belongs to the channel and
    // outlasts a sound, so it must be set for each new one.
    Mix_Volume(channel, MixerVolume(volume));
    // The mixer hands out only idle channels, so the previous voice here has ended. Erasing it
    // keeps at most one entry in voices_ per channel.
    if (const int previous = channelVoice_[static_cast<std::size_t>(channel)]; previous != 0) {
        voices_.erase(previous);
    }
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    voices_[voice] = Voice{clip, channel};
    return voice;
}

// Starts the chunk on the first free channel and returns that channel, or -1 on failure. When all
// are busy the pool doubles, 16 to 32 to 64, and the start is tried once more.
int SdlAudioDevice::StartEffect(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMaxChannels) {
        // Every channel busy: make room rather than drop the sound.
        const int more = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        // Sized by what the mixer granted, not by what was asked. Existing channels keep their
        // voices and new ones start at 0.
        channelVoice_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    // A channel outside the table could not be tracked, so it is refused like a failed start.
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) {
        Log::Warning(std::string("Cannot play sound: ") + Mix_GetError());
        return -1;
    }
    return channel;
}

void SdlAudioDevice::Stop(int voice) {
    if (!IsActive(voice)) {
        voices_.erase(voice);
        return;
    }
    const Voice v = voices_[voice];
    if (v.channel == kMusicChannel) {
        Mix_HaltMusic();
        musicVoice_ = 0;
    } else {
        Mix_HaltChannel(v.channel);
        // Clearing the slot breaks the link from the channel back to the voice.
        channelVoice_[static_cast<std::size_t>(v.channel)] = 0;
    }
    voices_.erase(voice);
}

void SdlAudioDevice::SetPaused(int voice, bool paused) {
    if (!IsActive(voice)) {
        return;
    }
    const Voice v = voices_[voice];
    if (v.channel == kMusicChannel) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(v.channel) : Mix_Resume(v.channel);
    }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (!IsActive(voice)) {
        return;
    }
    const Voice v = voices_[voice];
    if (v.channel == kMusicChannel) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else {
        Mix_Volume(v.channel, MixerVolume(volume));
    }
}

// Also tidies up: a voice found to have ended is erased here, so the call can change voices_ and
// invalidate iterators into it.
bool SdlAudioDevice::IsActive(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return false;
    }
    bool active = false;
    if (it->second.channel == kMusicChannel) {
        active = musicVoice_ == voice && Mix_PlayingMusic() != 0;
    } else {
        // The owner is compared as well as the playing state, because the channel may be busy with
        // a later voice's sound.
        active = channelVoice_[static_cast<std::size_t>(it->second.channel)] == voice &&
                 Mix_Playing(it->second.channel) != 0; // paused channels count as playing
    }
    if (!active) {
        voices_.erase(it);
    }
    return active;
}

void SdlAudioDevice::ForgetVoicesOf(int clip) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.clip != clip) {
            ++it;
            continue;
        }
        if (it->second.channel == kMusicChannel) {
            musicVoice_ = musicVoice_ == it->first ? 0 : musicVoice_;
        } else {
            // No owner check is needed: Play erases the previous voice when it reuses a channel,
            // so an entry still in voices_ is the last one started there.
            channelVoice_[static_cast<std::size_t>(it->second.channel)] = 0;
        }
        it = voices_.erase(it);
    }
}
