// The local games service. Saved games and achievement progress live as files in a "cloud" folder,
// which two data folders can share (a second device), and answers come after a short latency on the
// main thread, as from a remote service. Sign-in succeeds unless the folder's service.json says
// {"signIn": "cancel"} or {"signIn": "fail"}.
#pragma once

#include "engine/core/LifetimeToken.h"
#include "platform/games/AchievementDefinition.h"
#include "platform/games/GamesService.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

class LocalGamesService : public GamesService {
public:
    using ScreenOpener = std::function<void(const std::string& title, const std::vector<std::string>& lines)>;

    LocalGamesService(std::filesystem::path cloudFolder, std::vector<AchievementDefinition> achievements,
                      float latencySeconds = 0.05f);

    void Activate() override {}
    void Authenticate(bool silent, SignInCallback done) override;
    void OpenSavedGame(const std::string& name, OpenCallback done) override;
    void ReadSavedGame(const SavedGame& game, ReadCallback done) override;
    void CommitSavedGame(const SavedGame& game, const Bytes& data, double playedTimeSeconds,
                         const std::string& description, CommitCallback done) override;
    void LoadAchievements(AchievementsCallback done) override;
    void ReportProgress(const std::string& id, double progress, ReportCallback done) override;
    void IncrementAchievement(const std::string& id, int steps, ReportCallback done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    /// How the achievements and leaderboards screens are shown; the app draws them with the engine.
    void SetScreenOpener(ScreenOpener opener) { screenOpener_ = std::move(opener); }
    const std::filesystem::path& cloudFolder() const { return folder_; }
    /// The default cloud folder: "tessellune-cloud" beside the data folder.
    static std::filesystem::path DefaultFolderFor(const std::filesystem::path& dataFolder);

private:
    struct StoredGame;
    void Later(std::function<void()> fn);
    bool IsSafeName(const std::string& name) const;
    std::filesystem::path DataPath(const std::string& name) const;
    std::filesystem::path MetaPath(const std::string& name) const;
    StoredGame ReadMeta(const std::string& name) const;
    bool WriteMeta(const std::string& name, const StoredGame& meta) const;
    std::vector<AchievementState> ReadAchievementStates() const;
    /// "unlocked", "3 of 10" or "locked", for the achievements screen.
    std::string ProgressText(const AchievementDefinition& definition, const nlohmann::json& entry) const;
    std::filesystem::path AchievementsFile() const;
    bool UpdateAchievement(const std::string& id, int addSteps, bool unlock);

    std::filesystem::path folder_;
    std::vector<AchievementDefinition> achievements_;
    float latency_;
    bool signedIn_ = false;
    ScreenOpener screenOpener_;
    LifetimeToken lifetime_;
};
