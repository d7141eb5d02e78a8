// Saved games as <name>.data with <name>.json metadata, achievements in achievements.json.
#include "platform/games/LocalGamesService.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

struct LocalGamesService::StoredGame {
    bool exists = false;
    long version = 0;
    double playedTimeSeconds = 0.0;
    std::string description;
};

namespace {
std::optional<nlohmann::json> ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("Games service: unreadable " + file.string() + ": " + error.what());
        return std::nullopt;
    }
}

bool WriteFileAtomically(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            return false;
        }
    }
    fs::rename(temp, file, error);
    return !error;
}
} // namespace

LocalGamesService::LocalGamesService(fs::path cloudFolder, std::vector<AchievementDefinition> achievements,
                                     float latencySeconds)
    : folder_(std::move(cloudFolder)), achievements_(std::move(achievements)), latency_(latencySeconds) {}

LocalGamesService::~LocalGamesService() {
    *alive_ = false;
}

fs::path LocalGamesService::DefaultFolderFor(const fs::path& dataFolder) {
    const fs::path base = dataFolder.has_filename() ? dataFolder : dataFolder.parent_path();
    return base.parent_path() / "tessellune-cloud";
}

void LocalGamesService::Later(std::function<void()> fn) {
    std::weak_ptr<bool> alive = alive_;
    DelayedCalls::Invoke(
        [alive, fn = std::move(fn)] {
            if (auto a = alive.lock(); a && *a) {
                fn();
            }
        },
        latency_, nullptr, true);
}

void LocalGamesService::Authenticate(bool /*silent*/, SignInCallback done) {
    SignInStatus status = SignInStatus::Success;
    if (auto settings = ReadJson(folder_ / "service.json"); settings && settings->contains("signIn")) {
        const std::string mode = settings->value("signIn", "succeed");
        status = mode == "cancel" ? SignInStatus::Canceled
                 : mode == "fail" ? SignInStatus::InternalError
                                  : SignInStatus::Success;
    }
    signedIn_ = status == SignInStatus::Success;
    Later([done = std::move(done), status] { done(status); });
}

// Saved-game names become file names, so only plain names are accepted.
bool LocalGamesService::IsSafeName(const std::string& name) const {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

fs::path LocalGamesService::DataPath(const std::string& name) const {
    return folder_ / "saves" / (name + ".data");
}
fs::path LocalGamesService::MetaPath(const std::string& name) const {
    return folder_ / "saves" / (name + ".json");
}

LocalGamesService::StoredGame LocalGamesService::ReadMeta(const std::string& name) const {
    StoredGame meta;
    if (auto json = ReadJson(MetaPath(name)); json && json->is_object()) {
        meta.exists = true;
        meta.version = json->value("version", 0L);
        meta.playedTimeSeconds = json->value("playedTimeSeconds", 0.0);
        meta.description = json->value("description", "");
    }
    return meta;
}

bool LocalGamesService::WriteMeta(const std::string& name, const StoredGame& meta) const {
    const nlohmann::ordered_json json{{"version", meta.version},
                                      {"playedTimeSeconds", meta.playedTimeSeconds},
                                      {"description", meta.description}};
    return WriteFileAtomically(MetaPath(name), json.dump(2));
}

void LocalGamesService::OpenSavedGame(const std::string& name, OpenCallback done) {
    SavedGame game;
    game.name = name;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    if (!signedIn_) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!IsSafeName(name)) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        const StoredGame meta = ReadMeta(name);
        game.version = meta.version;
        game.playedTimeSeconds = meta.playedTimeSeconds;
        game.description = meta.description;
        game.isOpen = true;
    }
    Later([done = std::move(done), status, game] { done(status, game); });
}

void LocalGamesService::ReadSavedGame(const SavedGame& game, ReadCallback done) {
    Bytes bytes;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    if (!signedIn_ || !game.isOpen || !IsSafeName(game.name)) {
        status =
            signedIn_ ? SavedGameRequestStatus::BadInputError : SavedGameRequestStatus::AuthenticationError;
    } else if (std::ifstream in(DataPath(game.name), std::ios::binary); in) {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A saved game that was opened but never written reads as empty, as on the real service.
    Later([done = std::move(done), status, bytes = std::move(bytes)] { done(status, bytes); });
}

void LocalGamesService::CommitSavedGame(const SavedGame& game, const Bytes& data, double playedTimeSeconds,
                                        const std::string& description, CommitCallback done) {
    if (!signedIn_ || !game.isOpen || !IsSafeName(game.name)) {
        const auto status =
            signedIn_ ? SavedGameRequestStatus::BadInputError : SavedGameRequestStatus::AuthenticationError;
        Later([done = std::move(done), status, game] { done(status, game); });
        return;
    }
    StoredGame stored = ReadMeta(game.name);
    SavedGame result = game;
    // Another device wrote since this handle was opened: keep the version with the longest played time.
    const bool conflict = stored.exists && stored.version != game.version;
    if (conflict && stored.playedTimeSeconds > playedTimeSeconds) {
        // The write lost the conflict: say so, so the game does not count it as its backup.
        Log::Info("Games service: kept the cloud version with the longer played time");
        result.version = stored.version;
        result.playedTimeSeconds = stored.playedTimeSeconds;
        result.description = stored.description;
        Later([done = std::move(done), result] { done(SavedGameRequestStatus::InternalError, result); });
        return;
    }
    StoredGame next{true, stored.version + 1, playedTimeSeconds, description};
    const bool written = WriteFileAtomically(DataPath(game.name), std::string(data.begin(), data.end())) &&
                         WriteMeta(game.name, next);
    const auto status = written ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError;
    if (written) {
        result.version = next.version;
        result.playedTimeSeconds = playedTimeSeconds;
        result.description = description;
    }
    Later([done = std::move(done), status, result] { done(status, result); });
}

std::vector<AchievementState> LocalGamesService::ReadAchievementStates() const {
    const auto progress = ReadJson(folder_ / "achievements.json").value_or(nlohmann::json::object());
    std::vector<AchievementState> states;
    for (const auto& definition : achievements_) {
        bool completed = false;
        if (progress.is_object() && progress.contains(definition.id) && progress[definition.id].is_object()) {
            completed = progress[definition.id].value("completed", false);
        }
        states.push_back({definition.id, completed});
    }
    return states;
}

void LocalGamesService::LoadAchievements(AchievementsCallback done) {
    auto states = signedIn_ ? ReadAchievementStates() : std::vector<AchievementState>{};
    Later([done = std::move(done), states = std::move(states)] { done(states); });
}

bool LocalGamesService::UpdateAchievement(const std::string& id, int addSteps, bool unlock) {
    auto definition = std::find_if(achievements_.begin(), achievements_.end(),
                                   [&](const AchievementDefinition& d) { return d.id == id; });
    if (!signedIn_ || definition == achievements_.end()) {
        return false;
    }
    auto progress = ReadJson(folder_ / "achievements.json").value_or(nlohmann::json::object());
    if (!progress.is_object()) {
        progress = nlohmann::json::object();
    }
    auto& entry = progress[id];
    if (!entry.is_object()) {
        entry = nlohmann::json::object();
    }
    const int steps = entry.value("steps", 0) + std::max(0, addSteps);
    entry["steps"] = steps;
    entry["completed"] = entry.value("completed", false) || unlock ||
                         (definition->targetSteps > 0 && steps >= definition->targetSteps);
    return WriteFileAtomically(folder_ / "achievements.json", progress.dump(2));
}

void LocalGamesService::ReportProgress(const std::string& id, double progress, ReportCallback done) {
    const bool ok = UpdateAchievement(id, 0, progress >= 100.0);
    Later([done = std::move(done), ok] { done(ok); });
}

void LocalGamesService::IncrementAchievement(const std::string& id, int steps, ReportCallback done) {
    const bool ok = UpdateAchievement(id, steps, false);
    Later([done = std::move(done), ok] { done(ok); });
}

void LocalGamesService::ShowAchievementsUI() {
    const auto progress = ReadJson(folder_ / "achievements.json").value_or(nlohmann::json::object());
    std::vector<std::string> lines;
    for (const auto& definition : achievements_) {
        const nlohmann::json entry = progress.is_object() && progress.contains(definition.id)
                                         ? progress[definition.id]
                                         : nlohmann::json::object();
        lines.push_back(definition.title + ": " + ProgressText(definition, entry));
    }
    if (screenOpener_) {
        screenOpener_("Achievements", lines);
    }
}

std::string LocalGamesService::ProgressText(const AchievementDefinition& definition,
                                            const nlohmann::json& entry) {
    const bool known = entry.is_object();
    if (known && entry.value("completed", false)) {
        return "unlocked";
    }
    if (definition.targetSteps > 0) {
        const int steps = known ? entry.value("steps", 0) : 0;
        return std::to_string(steps) + " of " + std::to_string(definition.targetSteps);
    }
    return "locked";
}

void LocalGamesService::ShowLeaderboardUI() {
    if (screenOpener_) {
        screenOpener_("Leaderboards", {"No leaderboard scores yet"});
    }
}
