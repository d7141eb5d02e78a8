// The one object that lives for the whole run: it owns the save data and the ads facade, starts the
// outside services once the player has consented, carries the hand-over between the menu and the
// puzzle scene, and reacts to the app going to the background, returning, quitting and low memory.
// The parts with state of their own are classes it owns and forwards to: Economy (coins, items, gifts),
// GamesServiceSession (sign-in, cloud copy, achievements), ReviewFlow, PlayerSettings (volumes, quality);
// DeviceFacts words the first-launch device events. Its own files: GameManager.cpp (life cycle and app
// state), GameManagerSaving.cpp, GameManagerEconomy.cpp, GameManagerAnalytics.cpp,
// GameManagerPuzzleFlow.cpp and GameManagerCloud.cpp (games service and review).
#pragma once

#include "ads/AdsGameHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "platform/assets/BundleLoad.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/games/AchievementState.h"
#include "platform/games/GamesService.h"
#include "puzzle/PreChosenPuzzleType.h"
#include "puzzle/PuzzleSettings.h"
#include "puzzle/SessionStats.h"
#include "state/DateTime.h"
#include "state/Economy.h"
#include "state/GameItem.h"
#include "state/GameItemCategory.h"
#include "state/GamesServiceSession.h"
#include "state/GiftReward.h"
#include "state/PlayerSettings.h"
#include "state/ReviewFlow.h"
#include "state/SaveData.h"
#include "state/ShopItem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class AdsManager;
class SpriteListData;
class SpriteTagsData;
class SharedAssetsData;
class ShareSheet;
struct GameServices;
struct Locale;

class GameManager : public Component, public AdsGameHooks {
    // Declared first: isSignedIn, achievementsProgress and afterSigninMethod below are its state.
    GamesServiceSession gamesSession_;

public:
    using VoidMethod = GamesServiceSession::VoidMethod;

    /// services must outlive the game manager; the catalogue assets may be null in tests.
    GameManager(GameServices& services, SpriteListData* puzzleImagesData, SharedAssetsData* sharedAssetsData,
                SpriteTagsData* spriteTagsData);
    ~GameManager() override;

    static GameManager* Instance;

    SaveData saveData;
    SessionStats lastSessionStats;
    static constexpr const char* cloudSaveName = GamesServiceSession::cloudSaveName;
    bool& isSignedIn;
    std::unique_ptr<AdsManager> adsManager;
    std::vector<AchievementState>& achievementsProgress;
    VoidMethod& afterSigninMethod;
    int fps = 60;
    bool isTestGame = false;
    bool isPaused = false;
    PuzzleSettings puzzleSettings;
    bool continuePuzzle = false;
    bool isLoaded = false;
    std::string preChosenPuzzleImageName;
    std::vector<std::string> nextPuzzleNames;
    bool checkedImages = false;
    PreChosenPuzzleType preChosenPuzzleType = PreChosenPuzzleType::NotPrechosen;
    float galleryScrollPos = 0.0f;
    float myPuzzlesScrollPos = 0.0f;
    int sessionInterstitialAdCounter = 0;
    SpriteListData* puzzleImagesData;
    SharedAssetsData* sharedAssetsData;
    SpriteTagsData* spriteTagsData;
    bool isLoadedBundles = false;
    bool isLoadingBundles = false;
    std::vector<std::string> selectedTags;
    bool isStartedRandomPuzzle = false;
    bool isStopAppPauseAnalytics = false;
    bool isDownloadingBundleThisRun = false;
    DateTime appSuspendTime;
    bool isLocalizationInited = false;
    /// AES-256 keys of the save file and of the generated pictures, from the build settings.
    const crypto::AesKey& encKey;
    const crypto::AesKey& generatedAssetEncKey;

    // Consent, volumes, quality, languages.
    void GiveConsent(int age);
    float GetBgmVolume(float volume) const;
    void SetBgmVolume(float volume);
    float GetSfxVolume(float volume) const;
    void SetSfxVolume(float volume);
    void SetQuality(float quality);
    float GetQuality() const;
    /// Applies the quality to the render-resolution factor and returns the factor now in force.
    float ChangeQuality();
    void AllBundleSpritesLoaded(const BundleLoad& result);
    /// The language's name in its own language, or the locale's display text.
    static std::string GetLocaleName(const Locale& locale);

    // Delayed advert loads, scheduled on this object so they outlive scene changes.
    void LoadRewardAdLater(float seconds) override;
    void LoadInterstitialAdLater(float seconds) override;
    void LoadSkip0InterstitialAdLater(float seconds) override;
    void LoadBannerAdLater(float seconds) override;
    void LoadOpenAppAdLater(float seconds) override;
    // What the ad adapters count and ask.
    void CountRewardAdTried() override;
    void CountAdClicked() override;
    bool IsTestGame() const override { return isTestGame; }
    void SetGameAudioPaused(bool paused) override;

    // The save file.
    /// Writes the save; a failure is logged and the data in memory kept. True when written.
    bool Save();
    void Load();
    void SaveEncryptedFile(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                           const crypto::AesKey& key);
    std::optional<crypto::Bytes> LoadEncryptedFile(const std::filesystem::path& path,
                                                   const crypto::AesKey& key);

    // Coins, items and daily gifts.
    void AddCoins(int amount);
    int GetCoins() const;
    bool HaveEnoughCoins(int amount) const;
    void AddGems(int amount);
    int GetGems() const;
    bool IsOwned(const std::string& itemType) const;
    GameItem* GetOwnedItem(const std::string& itemType);
    std::vector<GameItem> GetOwnedItems(GameItemCategory category) const;
    std::vector<GameItem>& GetOwnedItems();
    std::string EquippedItem(GameItemCategory category) const;
    void AddItem(const ShopItem& shopItem);
    void AddItem(const GameItem& item);
    void EquipItem(const ShopItem& shopItem);
    void EquipItem(const GameItem& item);
    std::vector<GameItem> GetNotPermanentItems() const;
    std::optional<GameItem> GetFirstToExpireItem() const;
    void RemoveInvalidItems();
    void RemoveItem(const std::string& itemType);
    void CleanItemsAndSaves(bool isSaveNeeded);
    bool IsDailyGiftOpened(int index) const;
    GiftReward GetDailyGiftReward(int index) const;
    int GetOpenedGiftsAmount() const;
    void OpenDailyGift(int index);

    // Analytics and attribution.
    void GameAnalyticsSendEvent(const std::string& eventName) override;
    void GameAnalyticsSendEvent(const std::string& eventName, float value) override;
    void AnalyticsSendEventWatchedAd(const std::string& adType);
    void InitAnalytics();
    void InitUGS();
    void InitKochava();
    void AnalyticsOptOut();

    // Puzzle start, continue and finish.
    void StartGame();
    void ContinueGame();
    void ContinuePrevGame(int index);
    void FinishGame(const SessionStats& sessionStats);

    // Games service: sign-in, cloud copy, achievements, review.
    void SignIn();
    void SignInManual(VoidMethod afterSignin);
    void CloudSave();
    void CloudLoad();
    /// Writes the cloud copy unless it was already written today.
    void CloudSaveIfNeeded();
    void UnlockAchievement(const std::string& achievementID);
    void IncrementAchievement(const std::string& achievementID, int steps);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void OpenReviewAppMenu();
    void GoogleProcessAuthentication(SignInStatus status);
    void GoogleOpenSavedGame(const std::string& filename, bool isSave);
    void GoogleOnSavedGameOpenedSave(SavedGameRequestStatus status, const SavedGame& game);
    void GoogleOnSavedGameOpenedLoad(SavedGameRequestStatus status, const SavedGame& game);
    void GoogleSaveGame(const SavedGame& game, const GamesService::Bytes& savedData, double totalPlaytime);
    void GoogleOnSavedGameWritten(SavedGameRequestStatus status, const SavedGame& game);
    void GoogleLoadGameData(const SavedGame& game);
    void GoogleOnSavedGameDataRead(SavedGameRequestStatus status, const GamesService::Bytes& data);

    /// Services start once per run, after consent.
    void Init();
    /// The platform's share sheet, or null.
    ShareSheet* shareSheet() const;
    bool isInitDone() const { return isInitDone_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnLowMemory();
    void SendDeviceFacts();
    void GoToBackground();
    void ReturnFromBackground();
    void ReturnToPuzzle();
    void ReturnElsewhere();
    void SaveUnfinishedPuzzle();
    bool IsInPuzzleScene() const;
    bool IsInMenuScene() const;
    /// Moves an unfinished current puzzle into the list of previous puzzles.
    void FileCurrentPuzzleIfUnfinished();
    void ClearStaleFullscreenAdFlag();
    void SendStartEvents(int puzzlesStarted);
    void SendStartInfoEvents(const std::string& prefix);
    void SendDirectStartEvents(bool movedUnfinishedPuzzle);
    std::string PuzzleTypeName(PreChosenPuzzleType type) const;
    bool IsOptedOut() const;
    GamesServiceSession::Hooks GamesSessionHooks();

    GameServices& services_;
    Economy economy_{saveData.profile};
    PlayerSettings playerSettings_{saveData.settings};
    ReviewFlow reviewFlow_;
    bool isDuplicate_ = false;
    bool isInitDone_ = false;
    int lowMemoryListener_ = 0;
    bool startSecondNetworkAtStart_ = false;
};
