// Start-up, consent, the first launch, background and return, quitting and low memory.
#include "catalogue/SpriteListData.h"
#include "catalogue/SpriteTagsData.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "platform/localization/Locale.h"
#include "state/SaveFile.h"
#include "support/GameManagerFixture.h"

#include <filesystem>

using GameManagerLifecycle = GameManagerFixture;

// Runs the real manager against fake services and checks what reaches them: the journal shows
// start order, the analytics events show reports, and save.bin shows whether a save was written.
// The usual path is Launch, then GiveConsent, which opens the gate for the services, then a scene,
// then application signals such as RaisePause. Signals act on the scene and flags current at that
// moment, so the set-up order matters. State crosses Relaunch through the save, and a test that
// needs another first launch must call ForgetSave.
TEST_F(GameManagerLifecycle, FirstLaunchWaitsForConsentThenStartsServicesInOrder) {
    GameManager& gm = Launch();
    EXPECT_TRUE(gm.isLoaded);
    EXPECT_FALSE(gm.saveData.isGivenConsent);
    EXPECT_TRUE(gamingServices.starts.empty()) << "nothing starts before consent";
    EXPECT_EQ(mediation.initCalls, 0);

    gm.GiveConsent(9);
    EXPECT_EQ(gm.saveData.playerAge, 18);
    EXPECT_TRUE(gm.saveData.isGivenConsent);
    EXPECT_EQ(journal, (Journal{"gaming services", "second network"}))
        << "a test build skips analytics, sign-in, attribution and (all its adverts off) the mediation "
           "network";
    ASSERT_EQ(gamingServices.starts.size(), 1u);
    EXPECT_EQ(gamingServices.starts[0].environmentName, "dev") << "a test build uses the dev environment";
    EXPECT_EQ(analytics.initializeCalls, 0) << "a test build never starts analytics";
    EXPECT_TRUE(games.authentications.empty()) << "a test build never signs in";
    EXPECT_TRUE(attribution.startedWith.empty());
    EXPECT_TRUE(gm.saveData.profile.firstTimeUserExperience.firstAppOpen);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "save.bin")) << "the first launch saves";
    EXPECT_TRUE(gm.adsManager->isRewardAdsDisabled);
    EXPECT_TRUE(gm.adsManager->isInterstitialAdsDisabled);
    EXPECT_TRUE(gm.adsManager->isBannerAdsDisabled);
    EXPECT_FALSE(gm.adsManager->isOpenAppAdsDisabled);

    Frames();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    EXPECT_EQ(SceneManager::PersistentScene().Find("GameManager"), &gm.gameObject());
}

TEST_F(GameManagerLifecycle, DeviceFactsAreSentOnceOnTheFirstLaunch) {
    DeviceInfo& device = Application::deviceInfo();
    // The device values are set before the launch because the facts are collected while consent is
    // handled.
    device.systemMemoryMB = 4096;
    device.processorFrequencyMHz = 1249;
    device.processorCount = 8;
    device.systemLanguage = "German";
    harness->backend().Resize(1080, 1920);
    device.maxTextureSize = 8192;
    device.graphicsDeviceType = "OpenGLES3";
    localization.SelectLocale(1);
    Launch().GiveConsent(30);
    EXPECT_TRUE(Sent("Spec:maxTextureSize:8192"));
    EXPECT_TRUE(Sent("Spec:graphicsDeviceType:OpenGLES3"));
    // 4096 is reported as 4224 and, in the low-memory test, 2000 as 2048. Both fit rounding up
    // past the value to the next multiple of 128, so an exact multiple still moves up one step.
    EXPECT_TRUE(Sent("Spec:systemMemorySize:4224"));
    // The frequency is coarsened as well: 1249 is sent as 1000.
    EXPECT_TRUE(Sent("Spec:processorFrequency:1000"));
    EXPECT_TRUE(Sent("Spec:processorCount:8"));
    EXPECT_TRUE(Sent("Spec:systemLanguage:German"));
    // The longer side comes first, although the screen was set up as 1080 wide and 1920 high.
    EXPECT_TRUE(Sent("Spec:resolution:1920x1080"));
    EXPECT_TRUE(Sent("Spec:aspectRatio:169"));
    EXPECT_TRUE(Sent("Spec:locale:German"));

    Relaunch();
    // Clearing here limits the count below to what the start step adds during the following
    // frames.
    journal.clear();
    EXPECT_TRUE(manager->saveData.isGivenConsent) << "consent survives the restart";
    Frames();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "second network"), 1)
        << "a later launch starts the second network once, at the start step";
    EXPECT_FALSE(Sent("Spec:processorCount:8"));
}

TEST_F(GameManagerLifecycle, AspectRatioBuckets) {
    struct Case {
        int width, height;
        const char* event;
    };
    // The ratio is long side over short side: 2400 / 1080 is about 2.22 and counts as a
    // smartphone, 2048 / 1536 is about 1.33 and counts as a tablet. The 1920 / 1080 of the
    // previous test, about 1.78, has a bucket of its own.
    for (const Case c :
         {Case{1080, 2400, "Spec:aspectRatio:Smartphone"}, Case{1536, 2048, "Spec:aspectRatio:Tablet"}}) {
        Restart(c.width, c.height);
        // The facts go out only on a first launch, so the save must be dropped for each size.
        // Clearing the events keeps an earlier pass from satisfying the check.
        ForgetSave();
        analytics.events.clear();
        Launch().GiveConsent(30);
        EXPECT_TRUE(Sent(c.event)) << c.width << "x" << c.height;
    }
}

TEST_F(GameManagerLifecycle, LoadedGameEventNeedsTenSecondsSinceTheLastSave) {
    Launch().GiveConsent(30);
    SetClock(DateTime::FromParts(2026, 12, 22, 10, 0, 5));
    Relaunch();
    EXPECT_FALSE(Sent("AppState:loadedGame"));
    // The relaunch at second 5 must not refresh the save time: counted from there, second 11 would
    // be a gap of only 6 and no event would be sent.
    SetClock(DateTime::FromParts(2026, 12, 22, 10, 0, 11));
    Relaunch();
    EXPECT_TRUE(Sent("AppState:loadedGame"));
}

TEST_F(GameManagerLifecycle, SecondCopyDestroysItself) {
    GameManager& first = Launch();
    first.GiveConsent(30);
    Frames();
    // Loading the first scene again builds another manager. The one already running stays the
    // instance, and the newcomer must be gone from the scene after the frames have run.
    SceneManager::LoadSceneImmediately("First");
    Frames();
    EXPECT_EQ(GameManager::Instance, &first);
    EXPECT_EQ(SceneManager::ActiveScene().Find("GameManager"), nullptr);
}

TEST_F(GameManagerLifecycle, PauseTwiceWithTheSameFlagDoesNothingTheSecondTime) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    EnterMenuScene();
    Application::RaisePause(true);
    Application::RaisePause(true);
    // The repeated signal is dropped before it reaches the adapter or analytics, so one trip to
    // the background isn't counted twice.
    EXPECT_EQ(mediation.pauses, std::vector<bool>{true});
    EXPECT_EQ(CountSent("AppState:Suspended:MainMenu:Main"), 1);
}

TEST_F(GameManagerLifecycle, ReturnToTheMenuWithoutControllerReportsTheTimeAway) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    // Only frames are run here, not EnterMenuScene, so the menu is the active scene but has no
    // controller to take the return.
    Frames();
    struct Case {
        int secondsAway;
        const char* event;
    };
    // Each case uses its own minute, which keeps the clock moving forward from one trip to the
    // next.
    int minute = 1;
    // Time away is reported in steps of five seconds up to 30: 12 falls in 10-15 and 29 in 25-30,
    // while 31 is beyond the last step and becomes Unknown.
    for (const Case c :
         {Case{12, "Ad:NoPotentialMenuAppOpenAd:Time:10-15"}, Case{3, "Ad:NoPotentialMenuAppOpenAd:Time:0-5"},
          Case{29, "Ad:NoPotentialMenuAppOpenAd:Time:25-30"},
          Case{31, "Ad:NoPotentialMenuAppOpenAd:Unknown"}}) {
        SetClock(DateTime::FromParts(2026, 12, 22, 11, minute, 0));
        Application::RaisePause(true);
        SetClock(DateTime::FromParts(2026, 12, 22, 11, minute, c.secondsAway));
        Application::RaisePause(false);
        EXPECT_TRUE(Sent(c.event)) << c.secondsAway;
        ++minute;
    }
    EXPECT_EQ(CountSent("AppState:SuspendedReturn"), 4);
}

TEST_F(GameManagerLifecycle, ShareSheetReturnSendsNothingButTellsTheAdapter) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    EnterMenuScene();
    analytics.events.clear();
    // Set before the pause, the flag silences both the suspend and the return event. The adapter
    // still needs both signals, because it keeps its own pause state.
    gm.isStopAppPauseAnalytics = true;
    Application::RaisePause(true);
    Application::RaisePause(false);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(mediation.pauses, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerLifecycle, BackgroundMidPuzzleSavesTheBoardAndAFinishedPuzzleDoesNot) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    EnterPuzzleScene(false);
    // The file is deleted before each pause so that finding it again proves this pause wrote it.
    std::filesystem::remove(dataDir / "save.bin");
    Application::RaisePause(true);
    EXPECT_EQ(puzzle.saves, 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "save.bin"));
    EXPECT_TRUE(Sent("AppState:Suspended:Puzzle:Playing"));
    Application::RaisePause(false);
    EXPECT_TRUE(Sent("AppState:SuspendedReturnPuzzle"));
    EXPECT_TRUE(Sent("Ad:TryShowAppOpenAd:Puzzle"));

    // A completed puzzle has no board worth keeping: the save count stays at 1 and no file
    // appears, but the suspend event still goes out, now marked Finished.
    gm.saveData.puzzleSave.isPuzzleCompleted = true;
    std::filesystem::remove(dataDir / "save.bin");
    Application::RaisePause(true);
    EXPECT_EQ(puzzle.saves, 1);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "save.bin"));
    EXPECT_TRUE(Sent("AppState:Suspended:Puzzle:Finished"));
}

TEST_F(GameManagerLifecycle, QuitMidPuzzleSavesAndReportsTheTime) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    EnterPuzzleScene(false);
    Time::Advance(42.0f);
    Application::RaiseQuit();
    EXPECT_EQ(puzzle.saves, 1);
    ASSERT_FALSE(analytics.events.empty());
    // The time report must be the last event of the run, and its value carries the 42 seconds just
    // advanced.
    EXPECT_EQ(analytics.events.back().name, "AppState:Quit:time");
    EXPECT_FLOAT_EQ(analytics.events.back().value.value_or(0.0f), 42.0f);
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(GameManagerLifecycle, LowMemoryIsReportedOncePerRun) {
    Application::deviceInfo().systemMemoryMB = 2000;
    Launch().GiveConsent(30);
    Application::RaiseLowMemory();
    // The system can repeat this signal many times; only the first one is reported.
    Application::RaiseLowMemory();
    EXPECT_EQ(CountSent("AppState:Low Memory:systemMemorySize:2048"), 1);
}

TEST_F(GameManagerLifecycle, VolumesAndQualityAreClamped) {
    GameManager& gm = Launch();
    gm.SetBgmVolume(1.5f);
    gm.SetSfxVolume(-0.2f);
    EXPECT_FLOAT_EQ(gm.saveData.settings.bgmVolume, 1.0f);
    EXPECT_FLOAT_EQ(gm.saveData.settings.sfxVolume, 0.0f);
    // The getter scales the caller's volume by the stored one: 1.0 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(gm.GetBgmVolume(0.5f), 0.5f);
    gm.SetQuality(1.0f);
    Screen::SetDpi(240.0f);
    // Density counts as a share of 480 DPI, so 240 gives 0.5 and the result is 1.0 * 0.5 * 0.85 +
    // 0.15 = 0.575. At 560 the share is capped at 1, which gives the full 1.0.
    EXPECT_NEAR(gm.ChangeQuality(), 1.0f * 0.5f * 0.85f + 0.15f, 1e-5f);
    Screen::SetDpi(560.0f);
    EXPECT_NEAR(gm.ChangeQuality(), 1.0f, 1e-5f);
}

TEST_F(GameManagerLifecycle, BundleCompletionAddsPicturesOrReportsTheFailure) {
    SpriteListData catalogue;
    SpriteTagsData tags;
    // The first scene is registered anew so that its manager receives this test's own catalogue
    // and tags. This has to happen before the scene is loaded.
    SceneManager::Register("First", [&](Scene&) {
        manager = GameObject::Create("GameManager")
                      ->AddComponent<GameManager>(services, &catalogue, &sharedAssets, &tags);
    });
    SceneManager::LoadSceneImmediately("First");
    manager->GiveConsent(30);
    EnterMenuScene();

    // The completion is called directly here, so the flag that a running load would have set is
    // set by hand. A failure must clear it without marking the bundles as loaded.
    manager->isLoadingBundles = true;
    manager->AllBundleSpritesLoaded(BundleLoad{BundleLoadStatus::Failed, {}, "no pack"});
    EXPECT_TRUE(Sent("AppState:FailedLoadingBundle"));
    EXPECT_FALSE(manager->isLoadedBundles);
    EXPECT_FALSE(manager->isLoadingBundles);

    auto picture = Sprite::Create(Texture::white());
    picture->SetName("heron");
    manager->isDownloadingBundleThisRun = true;
    manager->AllBundleSpritesLoaded(BundleLoad{BundleLoadStatus::Succeeded, {picture}, ""});
    EXPECT_EQ(catalogue.GetSprite("heron"), picture);
    // Success also copies the delivered pack paths into the save, besides adding the picture to
    // the catalogue and telling the menu once.
    EXPECT_EQ(manager->saveData.assetPacksPaths, assetDelivery.packPaths);
    EXPECT_EQ(menu.bundleLoaded, 1);
    EXPECT_TRUE(manager->isLoadedBundles);

    manager->AllBundleSpritesLoaded(BundleLoad{BundleLoadStatus::Unknown, {}, "?"});
    EXPECT_TRUE(Sent("AppState:FailedLoadingBundleUnknown"));
}

TEST_F(GameManagerLifecycle, ReturnToAPuzzleShowsAnAppOpenAdvertOnlyWhenItMay) {
    struct Case {
        bool openAppDisabled;
        bool inFullscreenAd;
        bool puzzlePaused;
        const char* suspended;
        const char* returned;
    };
    // A disabled switch and a running fullscreen advert each block the app-open advert, with their
    // own reason in the event. The fullscreen flag also replaces the puzzle state in the suspend
    // event. A paused puzzle changes only that suspend event and doesn't block the advert.
    const Case cases[] = {
        {true, false, false, "AppState:Suspended:Puzzle:Playing", "Ad:NoShowAppOpenAd:Disabled"},
        {false, true, false, "AppState:Suspended:FullscreenAd", "Ad:NoShowAppOpenAd:InFullscreenAd"},
        {false, false, true, "AppState:Suspended:Puzzle:Paused", "Ad:TryShowAppOpenAd:Puzzle"},
    };
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    EnterPuzzleScene(false);
    for (const Case& c : cases) {
        analytics.events.clear();
        // All three inputs are written on every pass, so nothing carries over from the case
        // before.
        gm.adsManager->isOpenAppAdsDisabled = c.openAppDisabled;
        gm.adsManager->isInFullscreenAd = c.inFullscreenAd;
        puzzle.paused = c.puzzlePaused;
        Application::RaisePause(true);
        Application::RaisePause(false);
        auto names = analytics.Names();
        // The minimum matters because resize would otherwise pad a shorter list with empty names
        // and blur the failure message.
        names.resize(std::min<std::size_t>(names.size(), 3)); // the adapter may add its own answer
        EXPECT_EQ(names,
                  (std::vector<std::string>{c.suspended, "AppState:SuspendedReturnPuzzle", c.returned}))
            << c.returned;
    }
}

TEST_F(GameManagerLifecycle, DelayedAdvertLoadsWaitForGameTime) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    // Taken as a baseline because loads may already have happened by now.
    const int before = mediation.rewardedLoads;
    gm.LoadRewardAdLater(1.0f);
    // 55 frames stay short of the one-second delay and 65 in total pass it, so the wait is
    // measured in game time that advances with the frames.
    Frames(55);
    EXPECT_EQ(mediation.rewardedLoads, before);
    Frames(10);
    EXPECT_EQ(mediation.rewardedLoads, before + 1) << "loads even though rewarded adverts are off";
}

TEST_F(GameManagerLifecycle, StartingAPuzzleClearsAStaleFullscreenFlag) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    // The flag is left set with no advert running. If it stayed set, a later return to the puzzle
    // would be treated as coming back from an advert and would show none.
    gm.adsManager->isInFullscreenAd = true;
    gm.puzzleSettings.puzzleSize = {4, 4};
    gm.StartGame();
    EXPECT_TRUE(Sent("Ad:BadIsInFullscreenAd:MainMenuToPuzzle"));
    EXPECT_FALSE(gm.adsManager->isInFullscreenAd);
}

TEST(GameManagerLocaleName, NativeNameFirstThenEnglishThenCode) {
    EXPECT_EQ(GameManager::GetLocaleName(Locale{"de", "German", "Deutsch"}), "Deutsch");
    // An empty name counts as missing and passes the choice on to the next field.
    EXPECT_EQ(GameManager::GetLocaleName(Locale{"xx", "Klingon", ""}), "Klingon");
    EXPECT_EQ(GameManager::GetLocaleName(Locale{"yy", "", ""}), "yy");
}
