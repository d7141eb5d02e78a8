// Voice bookkeeping above the device: global pause and master volume are applied here so that
// every device gets them the same way.
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <map>

namespace {
// Sits between sources and the installed device and remembers, for each voice, its own volume and
// whether its source paused it. The device receives the combined result: the volume times the
// master volume, and a pause while either the source or the game asks for one. Keeping the parts
// separate lets one change without losing the other. Voices that ended are found by asking the
// device, at the next Play or global change.
struct VoiceState {
    float volume = 1.0f;
    bool pausedBySource = false;
};

struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>(false);
    int generation = 1;
    bool paused = false;
    float master = 1.0f;
    std::map<int, VoiceState> voices;
};

// Never destroyed: sources and clips in scenes torn down at exit still reach it.
AudioState& State() {
    static auto* state = new AudioState;
    return *state;
}

void ForgetEndedVoices() {
    auto& s = State();
    std::erase_if(s.voices, [&s](const auto& entry) { return !s.device->IsActive(entry.first); });
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
} // namespace

AudioDevice& Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    auto& s = State();
    // Voice numbers belong to the device that gave them out, so they are dropped before the swap;
    // the new device may use the same numbers for other sounds.
    s.voices.clear();
    s.device = device ? std::move(device) : std::make_unique<NullAudioDevice>(false);
    // Makes existing clips stale: Play turns them down, and their destructor no longer unloads
    // from the new device.
    ++s.generation;
    return *s.device;
}

AudioDevice& Audio::device() {
    return *State().device;
}
int Audio::deviceGeneration() {
    return State().generation;
}

void Audio::SetPaused(bool paused) {
    auto& s = State();
    if (s.paused == paused) {
        return;
    }
    s.paused = paused;
    ForgetEndedVoices();
    for (const auto& [voice, state] : s.voices) {
        // A voice its source paused is already held on the device and must stay so when the global
        // pause ends.
        if (!state.pausedBySource) {
            s.device->SetPaused(voice, paused);
        }
    }
}

bool Audio::paused() {
    return State().paused;
}

void Audio::SetMasterVolume(float volume) {
    auto& s = State();
    s.master = Clamp01(volume);
    ForgetEndedVoices();
    for (const auto& [voice, state] : s.voices) {
        s.device->SetVolume(voice, state.volume * s.master);
    }
}

float Audio::masterVolume() {
    return State().master;
}

int Audio::Play(const AudioClip& clip, float volume, bool loop, float pitch) {
    auto& s = State();
    if (!clip.isLoaded() || clip.deviceGeneration() != s.generation) {
        return 0;
    }
    ForgetEndedVoices();
    const float v = Clamp01(volume);
    const int voice = s.device->Play(clip.handle(), v * s.master, loop, pitch);
    if (voice == 0) {
        return 0;
    }
    // Stores the volume without the master. A voice at 0.5 under a master of 0.5 reaches the
    // device as 0.25 and returns to 0.5 when the master goes back to 1.
    s.voices[voice] = VoiceState{v, false};
    if (s.paused) {
        s.device->SetPaused(voice, true);
    }
    return voice;
}

void Audio::Stop(int voice) {
    auto& s = State();
    if (s.voices.erase(voice) > 0) {
        s.device->Stop(voice);
    }
}

void Audio::SetVoicePaused(int voice, bool paused) {
    auto& s = State();
    auto it = s.voices.find(voice);
    if (it == s.voices.end() || it->second.pausedBySource == paused) {
        return;
    }
    it->second.pausedBySource = paused;
    // During a global pause the device already holds the voice, so just the flag changes;
    // SetPaused reads it when the game resumes.
    if (!s.paused) {
        s.device->SetPaused(voice, paused);
    }
}

void Audio::SetVoiceVolume(int voice, float volume) {
    auto& s = State();
    if (auto it = s.voices.find(voice); it != s.voices.end()) {
        it->second.volume = Clamp01(volume);
        s.device->SetVolume(voice, it->second.volume * s.master);
    }
}

bool Audio::IsActive(int voice) {
    auto& s = State();
    if (!s.voices.contains(voice)) {
        return false;
    }
    if (!s.device->IsActive(voice)) {
        s.voices.erase(voice);
        return false;
    }
    return true;
}

void Audio::Reset() {
    // This also raises the generation, which is not set back, so clips loaded before a reset stay
    // stale.
    SetDevice(nullptr);
    State().paused = false;
    State().master = 1.0f;
}
