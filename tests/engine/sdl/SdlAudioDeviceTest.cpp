// SdlAudioDevice on SDL's dummy sound driver: voices, channel reuse, music and failed loads.
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {
// Drives a real SdlAudioDevice through SDL's dummy driver, so the mixer runs without sound
// hardware. Before each test the fixture opens a device and loads one clip as an effect and one as
// music; the tests then follow the ids that Play hands back. Zero stands for failure, for clip ids
// and voice ids alike. A voice id has to go dead once its sound ends, even if the mixer channel
// underneath passes to another sound.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint has to be set before the subsystem starts, since SDL picks its audio driver
        // during initialisation.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        device_ = SdlAudioDevice::Open();
        ASSERT_NE(device_, nullptr);
        click_ = device_->LoadClip(std::string(TESSELLUNE_ASSETS_DIR) + "/sounds/click.ogg", false);
        music_ = device_->LoadClip(std::string(TESSELLUNE_ASSETS_DIR) + "/sounds/music_loop.ogg", true);
        ASSERT_NE(click_, 0);
        ASSERT_NE(music_, 0);
    }
    void TearDown() override {
        // The device goes first, while the audio subsystem it was opened on is still up.
        device_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<SdlAudioDevice> device_;
    int click_ = 0;
    int music_ = 0;
};
} // namespace

TEST_F(SdlAudioDeviceTest, StoppedVoiceNeverSteersTheSoundThatReusedItsChannel) {
    const int first = device_->Play(click_, 1.0f, true, 1.0f);
    ASSERT_NE(first, 0);
    EXPECT_TRUE(device_->IsActive(first));
    device_->SetPaused(first, true);
    EXPECT_TRUE(device_->IsActive(first)) << "paused is still active";
    device_->Stop(first);
    EXPECT_FALSE(device_->IsActive(first));

    const int second = device_->Play(click_, 0.5f, true, 1.0f);
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);
    // Both calls use the dead id. If they went by channel alone, they would hit the second sound
    // wherever it took over the first one's channel.
    device_->Stop(first);
    device_->SetPaused(first, true);
    EXPECT_TRUE(device_->IsActive(second));
    // With -1, Mix_Paused counts paused channels over the whole mixer. IsActive can't show this,
    // because a paused voice is still active.
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SdlAudioDeviceTest, ManyEffectsAtOnceGetChannels) {
    std::vector<int> voices;
    // SDL_mixer starts with 8 channels, so 40 voices at once pass only if the device asks for
    // more.
    for (int i = 0; i < 40; ++i) {
        voices.push_back(device_->Play(click_, 1.0f, true, 1.0f));
    }
    for (int voice : voices) {
        EXPECT_TRUE(device_->IsActive(voice));
    }
}

TEST_F(SdlAudioDeviceTest, MusicStreamsOneAtATimeAndUnloadEndsVoices) {
    const int a = device_->Play(music_, 1.0f, true, 1.0f);
    ASSERT_NE(a, 0);
    device_->SetPaused(a, true);
    EXPECT_TRUE(device_->IsActive(a));
    device_->SetPaused(a, false);
    // SDL_mixer plays one music stream at a time, so starting b ends a.
    const int b = device_->Play(music_, 1.0f, false, 1.0f);
    EXPECT_FALSE(device_->IsActive(a));
    EXPECT_TRUE(device_->IsActive(b));

    const int effect = device_->Play(click_, 1.0f, true, 1.0f);
    device_->UnloadClip(music_);
    EXPECT_FALSE(device_->IsActive(b));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(device_->IsActive(effect));
    EXPECT_EQ(device_->Play(music_, 1.0f, false, 1.0f), 0);
}

TEST_F(SdlAudioDeviceTest, UnreadableFilesDoNotLoad) {
    EXPECT_EQ(device_->LoadClip("/no/such/file.ogg", false), 0);
    EXPECT_EQ(device_->LoadClip("/no/such/file.ogg", true), 0);
    // This file exists but holds no audio, so the failure comes from decoding and not from
    // opening.
    EXPECT_EQ(device_->LoadClip(std::string(TESSELLUNE_ASSETS_DIR) + "/sounds/sounds.tsv", false), 0);
    EXPECT_EQ(device_->Play(12345, 1.0f, false, 1.0f), 0);
}
