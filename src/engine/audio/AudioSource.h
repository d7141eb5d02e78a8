// A sound player on a scene object: one clip with volume, loop and pitch, plus one-shot effects.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

class AudioSource : public Component {
public:
    AudioSource() = default;
    /// Copies the settings and clip of a template; a clone starts silent.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Changing the clip stops what the source was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    /// 0..1; applies at once to what is playing.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float pitch() const { return pitch_; }
    /// Takes effect at the next Play.
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Plays the clip from the start (restarting it when it was playing).
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Holds the clip and one-shots where they are; UnPause (or Play) continues.
    void Pause();
    void UnPause();
    /// Plays a clip over whatever the source plays, at the source's volume times volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    /// True while the clip or a one-shot plays (false while this source is paused).
    bool isPlaying();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        int voice;
        float scale;
        std::shared_ptr<AudioClip> clip; // kept loaded until the shot ends
    };
    void ForgetEndedOneShots();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    float pitch_ = 1.0f;
    bool playOnAwake_ = true;
    bool paused_ = false;
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
};
