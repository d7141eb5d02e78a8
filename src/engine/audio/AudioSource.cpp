// Sound player component.
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

#include <algorithm>

// Plays one main clip through voice_ and any number of overlapping one-shots, passing volume,
// pause and stop on to both through Audio. A voice_ of 0 means the main clip has no voice. The
// copy takes over settings and clip but no voices or pause state, so a clone cannot stop or steer
// the sounds of its template.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_), pitch_(other.pitch_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    if (voice_ != 0) {
        Audio::Stop(voice_);
        voice_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) {
        Audio::SetVoiceVolume(voice_, volume_);
    }
    for (const OneShot& shot : oneShots_) {
        // A one-shot keeps its own scale so it can follow the source: volume 0.5 with scale 0.5
        // gives 0.25.
        Audio::SetVoiceVolume(shot.voice, volume_ * shot.scale);
    }
}

void AudioSource::Play() {
    if (voice_ != 0) {
        Audio::Stop(voice_);
        voice_ = 0;
    }
    // Runs after the old voice is cleared, so that one is not resumed for a moment. One-shots held
    // by the pause do continue.
    UnPause();
    if (clip_) {
        voice_ = Audio::Play(*clip_, volume_, loop_, pitch_);
    }
}

void AudioSource::Stop() {
    if (voice_ != 0) {
        Audio::Stop(voice_);
        voice_ = 0;
    }
    for (const OneShot& shot : oneShots_) {
        Audio::Stop(shot.voice);
    }
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) {
        return;
    }
    paused_ = true;
    if (voice_ != 0) {
        Audio::SetVoicePaused(voice_, true);
    }
    for (const OneShot& shot : oneShots_) {
        Audio::SetVoicePaused(shot.voice, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (voice_ != 0) {
        Audio::SetVoicePaused(voice_, false);
    }
    for (const OneShot& shot : oneShots_) {
        Audio::SetVoicePaused(shot.voice, false);
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        return;
    }
    // Dropping ended shots before adding one keeps the list short and releases their clips.
    ForgetEndedOneShots();
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    if (const int voice = Audio::Play(*clip, volume_ * scale, false, pitch_); voice != 0) {
        oneShots_.push_back({voice, scale, clip});
        // A shot started on a paused source is held at once and is heard after UnPause.
        if (paused_) {
            Audio::SetVoicePaused(voice, true);
        }
    }
}

bool AudioSource::isPlaying() {
    // Clears the number of a voice that played out, so later calls don't steer it.
    if (voice_ != 0 && !Audio::IsActive(voice_)) {
        voice_ = 0;
    }
    ForgetEndedOneShots();
    return !paused_ && (voice_ != 0 || !oneShots_.empty());
}

void AudioSource::ForgetEndedOneShots() {
    std::erase_if(oneShots_, [](const OneShot& shot) { return !Audio::IsActive(shot.voice); });
}

void AudioSource::OnEnable() {
    // Since OnDisable stops the sound, enabling the object again plays the clip from the start.
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}
