// Audio sources, shared clips, the global pause and the master volume, heard through the recording
// null device.
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {
// Drives AudioSource, AudioClip and the static Audio settings against a NullAudioDevice, then
// checks the voices, clips and calls that the device holds. The fixture installs a new device and
// loads a scene before each test, and the tests build their sources through MakeSource. Voices are
// looked up by key order: begin() is taken for the first one started and rbegin() for the latest,
// so the tests rely on later voices getting higher ids.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device is handed over to Audio, and device_ only points at it. The cast holds
        // because the object passed in is a NullAudioDevice. A test that installs another device
        // must read through its own pointer instead.
        device_ = static_cast<NullAudioDevice*>(&Audio::SetDevice(std::make_unique<NullAudioDevice>()));
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        SceneManager::Register("Sound", [](Scene&) {});
        harness.LoadScene("Sound");
    }

    /// A source on a fresh object; the object starts inactive so playOnAwake does not fire yet.
    AudioSource* MakeSource(const char* clip, bool playOnAwake) {
        GameObject* object = GameObject::Create("Speaker");
        // Deactivating before AddComponent lets the clip and the flag be set before activation
        // acts on them. The caller decides when, or whether, to activate the object.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Load(clip));
        source->SetPlayOnAwake(playOnAwake);
        return source;
    }
    // Counts exact matches over everything the device has recorded so far, so the numbers add up
    // across a test and do not restart between steps.
    int CountCalls(const std::string& op) const {
        int n = 0;
        for (const auto& call : device_->calls()) {
            n += call.op == op ? 1 : 0;
        }
        return n;
    }
    GameHarness harness;
    NullAudioDevice* device_ = nullptr;
};
} // namespace

TEST_F(AudioTest, ClipsAreSharedByPathAndUnloadedWithTheLastHolder) {
    auto a = AudioClip::Load("sounds/click.ogg");
    // A different spelling of the same file: it must resolve to the clip already loaded, which is
    // why one "load" call is expected for two Load calls.
    auto b = AudioClip::Load("sounds/../sounds/click.ogg");
    ASSERT_TRUE(a->isLoaded());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "click");
    EXPECT_EQ(CountCalls("load"), 1);
    ASSERT_EQ(device_->clips().size(), 1u);
    // The second half of a clip's entry follows the second argument of Load: false here, where it
    // was left out, and true for the music below.
    EXPECT_FALSE(device_->clips().begin()->second.second);

    auto music = AudioClip::Load("sounds/music_loop.ogg", true);
    EXPECT_TRUE(device_->clips().at(music->handle()).second);

    // Both pointers share one clip, so dropping the first unloads nothing and dropping the second
    // unloads it. The clip that remains on the device is the music, which is still held.
    a.reset();
    EXPECT_EQ(CountCalls("unload"), 0);
    b.reset();
    EXPECT_EQ(CountCalls("unload"), 1);
    EXPECT_EQ(device_->clips().size(), 1u);
}

TEST_F(AudioTest, MissingFileGivesSilentClipAndLogLine) {
    std::vector<std::string> lines;
    Log::SetSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    AudioSource* source = MakeSource("sounds/nothing-here.ogg", false);
    // The sink refers to the local vector, so it is removed straight after the load, before an
    // ASSERT could leave the test with the sink still in place.
    Log::SetSink({});

    // A failed load still gives a clip object, so callers need no null check; Play on it starts no
    // voice.
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_FALSE(source->clip()->isLoaded());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nothing-here.ogg"), std::string::npos);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device_->voices().empty());
}

TEST_F(AudioTest, SourcePlaysPausesAndStopsItsClipAndOneShots) {
    AudioSource* source = MakeSource("sounds/music_loop.ogg", true);
    source->SetLoop(true);
    source->SetVolume(0.5f);
    EXPECT_TRUE(device_->voices().empty());
    source->gameObject().SetActive(true); // play on awake
    ASSERT_TRUE(source->isPlaying());
    ASSERT_EQ(device_->voices().size(), 1u);
    const auto& [musicVoice, music] = *device_->voices().begin();
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume, 0.5f);

    auto click = AudioClip::Load("sounds/click.ogg");
    // A one-shot's volume is its own scale times the source's: 0.5 * 0.5 = 0.25. It does not take
    // over the source's loop flag.
    source->PlayOneShot(click, 0.5f);
    ASSERT_EQ(device_->voices().size(), 2u);
    const auto& shot = device_->voices().rbegin()->second;
    EXPECT_FLOAT_EQ(shot.volume, 0.25f);
    EXPECT_FALSE(shot.loop);

    // Pause and Stop act on the source's one-shots as well as on its main clip, so both voices are
    // checked.
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    for (const auto& [voice, state] : device_->voices()) {
        EXPECT_TRUE(state.paused) << voice;
    }
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(device_->voices().at(musicVoice).paused);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device_->voices().empty());
}

TEST_F(AudioTest, OneShotEndingLeavesSourceIdleAndDisablingStops) {
    AudioSource* source = MakeSource("sounds/click.ogg", false);
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(source->clip());
    ASSERT_TRUE(source->isPlaying());
    // Ends the voice as if the sound had run out. It was the only one, so the source must report
    // itself idle without a Stop call.
    device_->Finish(device_->voices().begin()->first);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->Play(); // a restart, not a second voice
    EXPECT_EQ(device_->voices().size(), 1u);
    source->gameObject().SetActive(false);
    EXPECT_TRUE(device_->voices().empty());
}

TEST_F(AudioTest, CloneCopiesSettingsButStartsSilent) {
    AudioSource* source = MakeSource("sounds/click.ogg", false);
    source->SetVolume(0.3f);
    source->SetLoop(true);
    source->gameObject().SetActive(true);
    source->Play();
    GameObject* copy = GameObject::Instantiate(source->gameObject());
    auto* cloned = copy->GetComponent<AudioSource>();
    ASSERT_NE(cloned, nullptr);
    // The clip is shared with the original, not loaded again. The playing state is not copied, so
    // the single voice counted below is the original's.
    EXPECT_EQ(cloned->clip(), source->clip());
    EXPECT_FLOAT_EQ(cloned->volume(), 0.3f);
    EXPECT_TRUE(cloned->loop());
    EXPECT_FALSE(cloned->isPlaying());
    EXPECT_EQ(device_->voices().size(), 1u);
}

TEST_F(AudioTest, GlobalPauseHoldsEverythingAndKeepsSourcePauses) {
    AudioSource* music = MakeSource("sounds/music_loop.ogg", false);
    AudioSource* effects = MakeSource("sounds/click.ogg", false);
    // Both objects are still inactive here; an explicit Play starts a voice all the same.
    music->Play();
    effects->Play();
    effects->Pause();
    // The ids are copied now, while there are just two voices, because the one-shot added later
    // takes over the rbegin() position.
    const int musicVoice = device_->voices().begin()->first;
    const int effectVoice = device_->voices().rbegin()->first;

    Audio::SetPaused(true);
    EXPECT_TRUE(device_->voices().at(musicVoice).paused);
    // Started during the pause (an advert is showing): waits silently.
    effects->PlayOneShot(effects->clip());
    const int lateVoice = device_->voices().rbegin()->first;
    EXPECT_TRUE(device_->voices().at(lateVoice).paused);

    // The global pause and a source's own pause are separate holds, and a voice sounds only when
    // neither applies. Lifting the global one frees the music but not the effect.
    Audio::SetPaused(false);
    EXPECT_FALSE(device_->voices().at(musicVoice).paused);
    EXPECT_TRUE(device_->voices().at(effectVoice).paused) << "paused by its source before the advert";
    // The one-shot joined a paused source, so it stays paused with it until UnPause.
    EXPECT_TRUE(device_->voices().at(lateVoice).paused);
    effects->UnPause();
    EXPECT_FALSE(device_->voices().at(effectVoice).paused);
    EXPECT_FALSE(device_->voices().at(lateVoice).paused);
}

TEST_F(AudioTest, MasterVolumeScalesPlayingAndNewVoices) {
    AudioSource* source = MakeSource("sounds/music_loop.ogg", false);
    source->SetVolume(0.8f);
    source->Play();
    Audio::SetMasterVolume(0.5f);
    // Source volume times master volume: 0.8 * 0.5 = 0.4. The voice was already playing, so the
    // master change must reach it at once.
    EXPECT_FLOAT_EQ(device_->voices().begin()->second.volume, 0.4f);
    source->PlayOneShot(AudioClip::Load("sounds/click.ogg"), 0.5f);
    // All three factors apply to a new one-shot: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(device_->voices().rbegin()->second.volume, 0.2f);
    source->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(device_->voices().begin()->second.volume, 0.5f);
    // Values above the range are clamped, so 3.0 is stored as 1.0.
    Audio::SetMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 1.0f);
}

TEST_F(AudioTest, TheQuietFallbackDeviceKeepsOnlyLoopingSoundsAndNoRecord) {
    // Passing false turns the record of calls off, which the last check confirms. This device
    // replaces the fixture's, so the test reads quiet and not device_.
    auto* quiet = static_cast<NullAudioDevice*>(&Audio::SetDevice(std::make_unique<NullAudioDevice>(false)));
    AudioSource* clicks = MakeSource("sounds/click.ogg", false);
    clicks->gameObject().SetActive(true);
    for (int i = 0; i < 100; ++i) {
        clicks->PlayOneShot(clicks->clip());
    }
    EXPECT_TRUE(quiet->voices().empty()) << "silence has no length: one-shots end at once";
    EXPECT_FALSE(clicks->isPlaying());

    AudioSource* music = MakeSource("sounds/click.ogg", false);
    // The clip is the same as before, so looping alone makes this voice stay.
    music->SetLoop(true);
    music->gameObject().SetActive(true);
    music->Play();
    EXPECT_TRUE(music->isPlaying()) << "a loop plays on until stopped";
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(quiet->calls().empty());
}
