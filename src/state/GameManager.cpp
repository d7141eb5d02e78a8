// The game manager's life: creation, consent, the service start, background and return, quitting,
// low memory, the catalogue bundle, volumes, quality and the delayed advert loads.
#include "state/GameManager.h"

#include "ads/AdsManager.h"
#include "catalogue/SpriteListData.h"
#include "catalogue/SpriteTagsData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "platform/assets/AssetDelivery.h"
#include "platform/attribution/AttributionStartComponent.h"
#include "platform/localization/Locale.h"
#include "platform/localization/Localization.h"
#include "state/DeviceFacts.h"
#include "state/GameServices.h"
#include "state/MenuController.h"
#include "state/PuzzleController.h"
#include "state/SaveKeys.h"
#include "tools/Tools.h"

#include <algorithm>

// Drives one long-lived object through its run: Awake claims Instance, loads the save and, if
// consent is already stored, calls Init; otherwise GiveConsent does so later. Init starts the
// services once and then makes sure the main menu is showing. Pause and return events save an
// unfinished puzzle, report the app's state and may show an open-app advert. The flags in
// adsManager and the loaded saveData steer nearly all these paths, so both must be ready before
// Init runs.
GameManager* GameManager::Instance = nullptr;

// The reference members isSignedIn, achievementsProgress and afterSigninMethod bind to fields of
// gamesSession_, so a change through either side shows in the other. Both callbacks given to
// reviewFlow_ capture this, which ties them to the object's lifetime.
GameManager::GameManager(GameServices& services, SpriteListData* images, SharedAssetsData* shared,
                         SpriteTagsData* tags)
    : gamesSession_(services.games, saveData, GamesSessionHooks()), isSignedIn(gamesSession_.isSignedIn),
      achievementsProgress(gamesSession_.achievementsProgress),
      afterSigninMethod(gamesSession_.afterSigninMethod), puzzleImagesData(images), sharedAssetsData(shared),
      spriteTagsData(tags), encKey(SaveKeys::SaveFileKey()),
      generatedAssetEncKey(SaveKeys::GeneratedAssetKey()), services_(services),
      reviewFlow_(services.review, saveData.reviewShown,
                  {[this] { Save(); },
                   [this](const std::string& eventName) { GameAnalyticsSendEvent(eventName); }}) {}

// Only the object that holds Instance clears it; destroying a duplicate must leave the surviving
// manager reachable.
GameManager::~GameManager() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// A second manager, for example from loading its scene again, marks itself, asks for its own
// destruction and returns before it creates adsManager or registers anything. Its adsManager stays
// null, so later callbacks must not use it unchecked.
void GameManager::Awake() {
    if (Instance != nullptr && Instance != this) {
        isDuplicate_ = true;
        GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
    adsManager = std::make_unique<AdsManager>(*this, services_.ads);
    nextPuzzleNames.clear();
    selectedTags.clear();

    // The match is case-sensitive and accepts "Test" anywhere in the product name. A test game has
    // banner, interstitial and reward adverts disabled here and skips sign-in and attribution in
    // Init; any other game has its log switched off instead.
    isTestGame = Application::productName().find("Test") != std::string::npos;
    if (isTestGame) {
        adsManager->isBannerAdsDisabled = true;
        adsManager->isInterstitialAdsDisabled = true;
        adsManager->isRewardAdsDisabled = true;
    } else {
        Log::SetEnabled(false);
    }
    Log::Info("Persistent data path: " + Paths::PersistentDataPath().string());
    Load();
    // The first launch starts the second network inside Init; later launches at the engine's start step.
    startSecondNetworkAtStart_ = saveData.profile.firstTimeUserExperience.firstAppOpen;
    // Needs the loaded save, and comes before Init so that the ads facade knows the player's
    // choice before it starts.
    adsManager->SetOptOutPersonal(saveData.optedOutAnalytics);
    Application::SetTargetFrameRate(60);
    lowMemoryListener_ = Application::AddLowMemoryListener([this] { OnLowMemory(); });
    AttributionStartComponent::isOptedOut = [this] { return saveData.optedOutAnalytics; };
    if (saveData.isGivenConsent) {
        Init();
    }
}

void GameManager::Start() {
    // The flag was copied in Awake before Init could set firstAppOpen. Reading the save here
    // instead would call InitStart twice on a first launch whose consent is already stored.
    if (!isDuplicate_ && startSecondNetworkAtStart_) {
        adsManager->InitStart();
    }
}

// Both registrations hold a lambda that captures this, so they are undone here. A duplicate has
// listener 0 and is not Instance, so it leaves the surviving manager's hooks alone.
void GameManager::OnDestroy() {
    if (lowMemoryListener_ != 0) {
        Application::RemoveLowMemoryListener(lowMemoryListener_);
        lowMemoryListener_ = 0;
    }
    if (Instance == this) {
        AttributionStartComponent::isOptedOut = nullptr;
    }
}

void GameManager::GiveConsent(int /*age*/) {
    saveData.playerAge = 18; // the stored age is always 18, whatever was chosen
    saveData.isGivenConsent = true;
    Init();
}

// Reached from Awake or GiveConsent, whichever comes first with consent; the flag is set before
// any work, so a repeated call does nothing. Analytics is initialised ahead of the steps below
// that send events.
void GameManager::Init() {
    if (isInitDone_) {
        return;
    }
    isInitDone_ = true;
    InitUGS();
    InitAnalytics();
    if (!isTestGame) {
        SignIn();
    }
    adsManager->Init(false);
    if (!isTestGame) {
        InitKochava();
    }
    FirstTimeUserExperience& ftue = saveData.profile.firstTimeUserExperience;
    // Runs on the first launch only: the flag is set and saved at once, so later launches skip the
    // device facts and leave InitStart to Start.
    if (!ftue.firstAppOpen) {
        adsManager->InitStart();
        SendDeviceFacts();
        ftue.firstAppOpen = true;
        Save();
    }
    // Compares the clock with the time held in the save: 9 seconds sends nothing, 10 or more sends
    // the event.
    if (DateTime::Now().SecondsSince(saveData.time) >= 10.0) {
        GameAnalyticsSendEvent("AppState:loadedGame");
    }
    if (isTestGame) {
        Log::Info("Test game");
    }
    if (SceneManager::ActiveScene().name() != "MainMenu") {
        SceneManager::LoadScene("MainMenu");
    }
}

void GameManager::SendDeviceFacts() {
    // The platform may have no selected locale; the facts then name English.
    const Locale* locale = services_.localization.SelectedLocale();
    const std::string language = locale != nullptr ? locale->englishName : std::string("English");
    for (const std::string& fact :
         DeviceFacts::Events(Application::deviceInfo(), Screen::width(), Screen::height(), language)) {
        GameAnalyticsSendEvent(fact);
    }
}

// Tests the controller as well as the scene name, so a caller that gets true may use
// PuzzleController::Instance without its own null check.
bool GameManager::IsInPuzzleScene() const {
    return PuzzleController::Instance != nullptr && SceneManager::ActiveScene().name() == "Puzzle";
}

bool GameManager::IsInMenuScene() const {
    return MenuController::Instance != nullptr && SceneManager::ActiveScene().name() == "MainMenu";
}

ShareSheet* GameManager::shareSheet() const {
    return services_.share;
}

// SavePuzzle must run before Save, so that the file written includes the puzzle's current state. A
// completed puzzle is skipped.
void GameManager::SaveUnfinishedPuzzle() {
    if (IsInPuzzleScene() && !saveData.puzzleSave.isPuzzleCompleted) {
        PuzzleController::Instance->SavePuzzle();
        Save();
    }
}

void GameManager::OnApplicationPause(bool paused) {
    Log::Info(std::string("App Pause: ") + (paused ? "True" : "False"));
    // Repeated notices of the same state are dropped. As isPaused starts false, a first "not
    // paused" notice also ends here and does not count as a return.
    if (paused == isPaused) {
        return;
    }
    isPaused = paused;
    if (paused) {
        // Going to the background is handled even when isStopAppPauseAnalytics is set, because it
        // also saves the puzzle. On return that flag skips the whole handling, open-app advert
        // included. The ads facade is told in both cases.
        GoToBackground();
    } else if (!isStopAppPauseAnalytics) {
        ReturnFromBackground();
    }
    adsManager->OnApplicationPause(paused);
}

void GameManager::GoToBackground() {
    SaveUnfinishedPuzzle();
    if (!isStopAppPauseAnalytics) {
        // A fullscreen advert takes precedence over the scene beneath it, so a puzzle behind an
        // advert is reported as FullscreenAd. Outside an advert, the puzzle and the menu, nothing
        // is sent.
        if (adsManager->isInFullscreenAd) {
            GameAnalyticsSendEvent("AppState:Suspended:FullscreenAd");
        } else if (IsInPuzzleScene()) {
            const char* state = saveData.puzzleSave.isPuzzleCompleted    ? "Finished"
                                : PuzzleController::Instance->IsPaused() ? "Paused"
                                                                         : "Playing";
            GameAnalyticsSendEvent(std::string("AppState:Suspended:Puzzle:") + state);
        } else if (IsInMenuScene()) {
            GameAnalyticsSendEvent("AppState:Suspended:MainMenu:" +
                                   MenuController::Instance->CurrentMenuStateName());
        }
    }
    // Set even when the events are switched off; ReturnElsewhere measures the time away from it.
    appSuspendTime = DateTime::Now();
}

void GameManager::ReturnFromBackground() {
    if (SceneManager::ActiveScene().name() == "Puzzle") {
        ReturnToPuzzle();
    } else {
        ReturnElsewhere();
    }
}

// Each early return sends its own reason, so one return yields either a NoShow event or a TryShow
// event. Disabled is tested first and wins when a fullscreen advert is also open.
void GameManager::ReturnToPuzzle() {
    GameAnalyticsSendEvent("AppState:SuspendedReturnPuzzle");
    if (adsManager->isOpenAppAdsDisabled) {
        GameAnalyticsSendEvent("Ad:NoShowAppOpenAd:Disabled");
        return;
    }
    if (adsManager->isInFullscreenAd) {
        GameAnalyticsSendEvent("Ad:NoShowAppOpenAd:InFullscreenAd");
        return;
    }
    Log::Info("Trying to show open-app ad");
    GameAnalyticsSendEvent("Ad:TryShowAppOpenAd:Puzzle");
    if (!adsManager->isBannerAdsDisabled) {
        adsManager->HideBannerAd();
    }
    // The callback ignores its result, so the banner comes back whether or not the advert was
    // shown. The disabled flag is read again because it may have changed meanwhile.
    adsManager->ShowAppOpenAd([this](bool) {
        if (!adsManager->isBannerAdsDisabled) {
            adsManager->ShowBannerAd();
        }
    });
}

void GameManager::ReturnElsewhere() {
    GameAnalyticsSendEvent("AppState:SuspendedReturn");
    if (!adsManager->isOpenAppAdsDisabled && !adsManager->isInFullscreenAd && IsInMenuScene()) {
        Log::Info("Trying to show open-app ad");
        GameAnalyticsSendEvent("Ad:TryShowAppOpenAd:MainMenu");
        // Evaluated twice, before the advert and in its callback, since the player's menu state
        // may differ by then. The callback takes a copy of this lambda because the local one ends
        // with this method.
        const auto bannerHidden = [this] {
            return !adsManager->isBannerAdsDisabled && MenuController::Instance != nullptr &&
                   MenuController::Instance->IsInGenerateImageState();
        };
        if (bannerHidden()) {
            adsManager->HideBannerAd();
        }
        adsManager->ShowAppOpenAd([this, bannerHidden](bool) {
            if (bannerHidden()) {
                adsManager->ShowBannerAd();
            }
        });
        return;
    }
    // At least one condition for the advert failed. Once disabled and fullscreen are ruled out,
    // the remaining cause is that the menu scene is not active, and the event then gives the time
    // away.
    if (adsManager->isOpenAppAdsDisabled) {
        GameAnalyticsSendEvent("Ad:NoPotentialMenuAppOpenAd:Disabled");
    } else if (adsManager->isInFullscreenAd) {
        GameAnalyticsSendEvent("Ad:NoPotentialMenuAppOpenAd:InFullscreenAd");
    } else if (const double away = DateTime::Now().SecondsSince(appSuspendTime); away < 30.0) {
        static constexpr const char* kBuckets[] = {"0-5", "5-10", "10-15", "15-20", "20-25", "25-30"};
        // Each bucket spans 5 seconds: 12.3 seconds away gives 2.46, cut to 2, so "10-15". The
        // clamp keeps the index in the table if the clock was set back: -7 seconds gives -1,
        // raised to 0.
        const auto bucket = static_cast<std::size_t>(std::clamp(static_cast<int>(away / 5.0), 0, 5));
        GameAnalyticsSendEvent(std::string("Ad:NoPotentialMenuAppOpenAd:Time:") + kBuckets[bucket]);
    } else {
        GameAnalyticsSendEvent("Ad:NoPotentialMenuAppOpenAd:Unknown");
    }
}

void GameManager::OnApplicationQuit() {
    SaveUnfinishedPuzzle();
    Log::Info("App quit");
    GameAnalyticsSendEvent("AppState:Quit:time", Time::realtimeSinceStartup());
}

void GameManager::OnLowMemory() {
    Log::Info("Low Memory");
    GameAnalyticsSendEvent("AppState:Low Memory:systemMemorySize:" +
                               std::to_string(Tools::Ceil(Application::deviceInfo().systemMemoryMB, 128)),
                           Time::realtimeSinceStartup());
    // Removing the listener after the first warning limits this to one report per manager. The
    // zero tells OnDestroy that nothing is left to remove.
    Application::RemoveLowMemoryListener(lowMemoryListener_);
    lowMemoryListener_ = 0;
}

// Every outcome clears isLoadingBundles at the end, but only success sets isLoadedBundles, so a
// failed load leaves both false.
void GameManager::AllBundleSpritesLoaded(const BundleLoad& result) {
    switch (result.status) {
    case BundleLoadStatus::Failed:
        Log::Error("Bundle load failed.");
        GameAnalyticsSendEvent("AppState:FailedLoadingBundle");
        break;
    case BundleLoadStatus::Succeeded: {
        Log::Info("Bundle loaded.");
        bool saveNeeded = false;
        // Only a download made in this run changes the stored pack paths; saveNeeded passes on to
        // CleanItemsAndSaves that the save data has already changed.
        if (isDownloadingBundleThisRun) {
            saveData.assetPacksPaths = services_.assetDelivery.AssetPackPaths();
            saveNeeded = true;
        }
        // The new sprites join the catalogue before the tags reload, the clean-up and the menu's
        // notice, so those steps meet the full list. Either catalogue asset may be null.
        if (puzzleImagesData != nullptr) {
            puzzleImagesData->AddSprites(result.sprites);
        }
        if (spriteTagsData != nullptr) {
            spriteTagsData->Reload();
        }
        CleanItemsAndSaves(saveNeeded);
        if (MenuController::Instance != nullptr) {
            // isLoadedBundles is still false and isLoadingBundles still true during this call, so
            // the menu's handler cannot rely on them to learn that loading is over.
            MenuController::Instance->BundleLoaded();
        } else {
            Log::Info("not in MainMenu");
        }
        isLoadedBundles = true;
        break;
    }
    case BundleLoadStatus::Unknown:
        Log::Error("Bundle load failed unknown.");
        GameAnalyticsSendEvent("AppState:FailedLoadingBundleUnknown");
        break;
    }
    isLoadingBundles = false;
}

float GameManager::GetBgmVolume(float volume) const {
    return playerSettings_.GetBgmVolume(volume);
}
void GameManager::SetBgmVolume(float volume) {
    playerSettings_.SetBgmVolume(volume);
}
float GameManager::GetSfxVolume(float volume) const {
    return playerSettings_.GetSfxVolume(volume);
}
void GameManager::SetSfxVolume(float volume) {
    playerSettings_.SetSfxVolume(volume);
}
void GameManager::SetQuality(float quality) {
    playerSettings_.SetQuality(quality);
}
float GameManager::GetQuality() const {
    return playerSettings_.GetQuality();
}

// Recomputes the scale from the stored quality and the screen's density. The result is read back
// from the engine, so the log and the caller get the value it holds, not merely the one requested.
float GameManager::ChangeQuality() {
    Application::SetResolutionScale(playerSettings_.RenderScale(Screen::dpi()));
    Log::Info("Changed quality to: " + std::to_string(Application::resolutionScale()));
    return Application::resolutionScale();
}

// Falls back from the native name to the English name and then to the code; a locale with only the
// code "de" shows as "de". With all three empty the result is empty.
std::string GameManager::GetLocaleName(const Locale& locale) {
    if (!locale.nativeName.empty()) {
        return locale.nativeName;
    }
    return !locale.englishName.empty() ? locale.englishName : locale.code;
}

// adsManager is looked up when the delay ends, not when the call is scheduled. The same holds for
// the four methods below.
void GameManager::LoadRewardAdLater(float seconds) {
    DelayedCalls::Invoke([this] { adsManager->LoadRewardAd(); }, seconds, this);
}
void GameManager::LoadInterstitialAdLater(float seconds) {
    DelayedCalls::Invoke([this] { adsManager->LoadInterstitialAd(); }, seconds, this);
}
void GameManager::LoadSkip0InterstitialAdLater(float seconds) {
    DelayedCalls::Invoke([this] { adsManager->LoadSkip0InterstitialAd(); }, seconds, this);
}
void GameManager::LoadBannerAdLater(float seconds) {
    DelayedCalls::Invoke([this] { adsManager->LoadBannerAd(); }, seconds, this);
}
void GameManager::LoadOpenAppAdLater(float seconds) {
    DelayedCalls::Invoke([this] { adsManager->LoadOpenAppAd(); }, seconds, this);
}

// This and CountAdClicked change only the profile in memory; the count reaches the file with a
// later Save.
void GameManager::CountRewardAdTried() {
    ++saveData.profile.playerStats.rewardAdsTried;
}
void GameManager::CountAdClicked() {
    ++saveData.profile.playerStats.adsClicked;
}
void GameManager::SetGameAudioPaused(bool paused) {
    Audio::SetPaused(paused);
}
