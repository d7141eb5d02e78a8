// Saved games as <name>.data with <name>.json metadata, achievements in achievements.json.
#include "platform/games/LocalGamesService.h"

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <type_traits>

namespace fs = std::filesystem;

// Keeps saved games and achievement progress as files in one folder and answers requests through
// callbacks. Authenticate sets signedIn_, and the open, read, commit and achievement calls check
// that flag, so it has to run first. A saved game is opened to get a handle, and that handle goes
// to the read and commit calls. Requests do their file work at once, then pass the finished result
// to Later, which delivers it after the latency. JSON passes through ReadJson and Field on the way
// in and WriteFileAtomically on the way out, so a missing or mistyped value becomes a fallback.
struct LocalGamesService::StoredGame {
    bool exists = false;
    long version = 0;
    double playedTimeSeconds = 0.0;
    std::string description;
};

namespace {
// A missing file returns nullopt silently, since that is the normal state before the first write.
// A file that exists but does not parse also returns nullopt, with a warning in the log.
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

/// Writes the whole file or leaves the old one; false (logged) when the bytes did not reach the disk.
bool WriteFileAtomically(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    // The folder may not exist before the first write. The error code is not looked at here,
    // because a folder that could not be made shows up as a failed write just below.
    fs::create_directories(file.parent_path(), error);
    try {
        AtomicFileWriter().Write(
            file, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Games service: cannot write " + file.string() + ": " + failure.what());
        return false;
    }
}

// Fields of the folder's files are read only when they have the expected type: the files are
// shared between devices and may be edited by hand.
template <class T> T Field(const nlohmann::json& object, const char* key, T fallback, const fs::path& file) {
    if (!object.is_object() || !object.contains(key)) {
        return fallback;
    }
    // The contains test above has to come first: operator[] on a const json does not insert and
    // must not be given a missing key.
    const nlohmann::json& value = object[key];
    // The bool test stands before the integral one because bool is itself an integral type in C++.
    // Integer fields refuse 3.0, while a double field accepts both 3 and 3.5.
    const bool fits = std::is_same_v<T, bool>          ? value.is_boolean()
                      : std::is_same_v<T, std::string> ? value.is_string()
                      : std::is_integral_v<T>          ? value.is_number_integer()
                                                       : value.is_number();
    if (!fits) {
        Log::Warning("Games service: " + file.string() + ": \"" + key + "\" has the wrong type, ignored");
        return fallback;
    }
    return value.get<T>();
}
} // namespace

LocalGamesService::LocalGamesService(fs::path cloudFolder, std::vector<AchievementDefinition> achievements,
                                     float latencySeconds)
    : folder_(std::move(cloudFolder)), achievements_(std::move(achievements)), latency_(latencySeconds) {}

fs::path LocalGamesService::DefaultFolderFor(const fs::path& dataFolder) {
    // A trailing separator leaves the path without a filename, so one parent_path call would only
    // strip the separator. Both "/a/data" and "/a/data/" therefore give "/a/tessellune-cloud".
    const fs::path base = dataFolder.has_filename() ? dataFolder : dataFolder.parent_path();
    return base.parent_path() / "tessellune-cloud";
}

// The closures passed in carry their results by value, so what the caller receives is the state at
// the time of the request, even if the files change during the latency.
void LocalGamesService::Later(std::function<void()> fn) {
    DelayedCalls::Invoke(lifetime_.Guard(std::move(fn)), latency_, nullptr, true);
}

// No service.json, no signIn field, or an unknown mode all count as success; only "cancel" and
// "fail" change the outcome. The file is read on each call, so an edit takes effect at the next
// sign-in.
void LocalGamesService::Authenticate(bool /*silent*/, SignInCallback done) {
    SignInStatus status = SignInStatus::Success;
    const fs::path serviceFile = folder_ / "service.json";
    if (auto settings = ReadJson(serviceFile)) {
        const std::string mode = Field<std::string>(*settings, "signIn", "succeed", serviceFile);
        status = mode == "cancel" ? SignInStatus::Canceled
                 : mode == "fail" ? SignInStatus::InternalError
                                  : SignInStatus::Success;
    }
    // Set before the callback is delivered, so requests made during the latency already see the
    // new state. A canceled or failed attempt also ends an earlier sign-in.
    signedIn_ = status == SignInStatus::Success;
    Later([done = std::move(done), status] { done(status); });
}

// Saved-game names become file names, so only plain names are accepted.
bool LocalGamesService::IsSafeName(const std::string& name) const {
    // Dots and separators are excluded, so DataPath and MetaPath stay inside the saves folder and
    // the added extension is the only one. Plain ranges are used instead of isalnum, whose answer
    // depends on the locale.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

fs::path LocalGamesService::AchievementsFile() const {
    return folder_ / "achievements.json";
}
fs::path LocalGamesService::DataPath(const std::string& name) const {
    return folder_ / "saves" / (name + ".data");
}
fs::path LocalGamesService::MetaPath(const std::string& name) const {
    return folder_ / "saves" / (name + ".json");
}

// A missing, unparsable or non-object file gives the defaults with exists false, which means never
// committed. An object that lacks some fields still counts as existing, with fallbacks for those
// fields.
LocalGamesService::StoredGame LocalGamesService::ReadMeta(const std::string& name) const {
    StoredGame meta;
    const fs::path file = MetaPath(name);
    if (auto json = ReadJson(file); json && json->is_object()) {
        meta.exists = true;
        meta.version = Field<long>(*json, "version", 0L, file);
        meta.playedTimeSeconds = Field<double>(*json, "playedTimeSeconds", 0.0, file);
        meta.description = Field<std::string>(*json, "description", "", file);
    }
    return meta;
}

bool LocalGamesService::WriteMeta(const std::string& name, const StoredGame& meta) const {
    // ordered_json writes the keys in the order given here, where the plain json type would sort
    // them.
    const nlohmann::ordered_json json{{"version", meta.version},
                                      {"playedTimeSeconds", meta.playedTimeSeconds},
                                      {"description", meta.description}};
    return WriteFileAtomically(MetaPath(name), json.dump(2));
}

void LocalGamesService::OpenSavedGame(const std::string& name, OpenCallback done) {
    SavedGame game;
    game.name = name;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    // Sign-in is tested before the name, so a signed-out caller gets AuthenticationError even for
    // a bad name. On either failure isOpen stays false, and the read and commit calls then refuse
    // the handle.
    if (!signedIn_) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!IsSafeName(name)) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        // A name with no files yet still opens successfully, at version 0 and with zero played
        // time. The first commit then stores version 1.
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
    // The name is checked again because SavedGame is a plain struct that a caller can fill in or
    // change after opening.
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
    // The metadata is read afresh, since another device may have committed after this handle was
    // opened.
    StoredGame stored = ReadMeta(game.name);
    SavedGame result = game;
    // Another device wrote since this handle was opened: keep the version with the longest played time.
    const bool conflict = stored.exists && stored.version != game.version;
    // Example: the handle was opened at version 4 with 200 seconds now played, and the folder
    // holds version 5. If version 5 has 300 seconds, it stays and this write is refused; if it has
    // 200 or fewer, this write replaces it. A tie goes to the incoming write.
    if (conflict && stored.playedTimeSeconds > playedTimeSeconds) {
        // The write lost the conflict: say so, so the game does not count it as its backup.
        Log::Info("Games service: kept the cloud version with the longer played time");
        // The caller gets the stored version back, so a later commit with this result is no longer
        // a conflict unless yet another write came between.
        result.version = stored.version;
        result.playedTimeSeconds = stored.playedTimeSeconds;
        result.description = stored.description;
        Later([done = std::move(done), result] { done(SavedGameRequestStatus::InternalError, result); });
        return;
    }
    // Counts up from the stored version, not the handle's, so a write that wins a conflict against
    // version 5 becomes 6 and handles opened at 5 can notice it.
    StoredGame next{true, stored.version + 1, playedTimeSeconds, description};
    // The data goes first and the metadata only if that succeeded, so the version never moves on
    // for data that was not written.
    const bool written = WriteFileAtomically(DataPath(game.name), std::string(data.begin(), data.end())) &&
                         WriteMeta(game.name, next);
    const auto status = written ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError;
    // After a failed write the result keeps the values of the handle passed in, including its old
    // version.
    if (written) {
        result.version = next.version;
        result.playedTimeSeconds = playedTimeSeconds;
        result.description = description;
    }
    Later([done = std::move(done), status, result] { done(status, result); });
}

// Gives one state per definition, in definition order. Ids found only in the file are skipped, and
// definitions missing from the file count as not completed.
std::vector<AchievementState> LocalGamesService::ReadAchievementStates() const {
    const auto progress = ReadJson(AchievementsFile()).value_or(nlohmann::json::object());
    std::vector<AchievementState> states;
    for (const auto& definition : achievements_) {
        bool completed = false;
        if (progress.is_object() && progress.contains(definition.id)) {
            completed = Field<bool>(progress[definition.id], "completed", false, AchievementsFile());
        }
        states.push_back({definition.id, completed});
    }
    return states;
}

void LocalGamesService::LoadAchievements(AchievementsCallback done) {
    // Signed out, the caller receives an empty list; this callback has no status to tell the two
    // cases apart.
    auto states = signedIn_ ? ReadAchievementStates() : std::vector<AchievementState>{};
    Later([done = std::move(done), states = std::move(states)] { done(states); });
}

// Shared by ReportProgress and IncrementAchievement. It reads the whole file, changes one entry
// and writes everything back, so other entries are kept. Returns false when signed out, when the
// id has no definition, or when the write fails.
bool LocalGamesService::UpdateAchievement(const std::string& id, int addSteps, bool unlock) {
    auto definition = std::find_if(achievements_.begin(), achievements_.end(),
                                   [&](const AchievementDefinition& d) { return d.id == id; });
    if (!signedIn_ || definition == achievements_.end()) {
        return false;
    }
    const fs::path file = AchievementsFile();
    auto progress = ReadJson(file).value_or(nlohmann::json::object());
    if (!progress.is_object()) {
        progress = nlohmann::json::object();
    }
    // operator[] inserts a null entry for a new id, which the next check turns into an object. The
    // reference points into progress, so the dump below includes the changes.
    auto& entry = progress[id];
    if (!entry.is_object()) {
        entry = nlohmann::json::object();
    }
    // Counted wide and kept within an int, whatever the file said before.
    const long long counted = std::clamp<long long>(Field<long long>(entry, "steps", 0, file), 0, INT_MAX);
    // Negative steps add nothing. The sum is made in long long, so a stored INT_MAX plus 5 does
    // not overflow and ends at INT_MAX.
    const int steps = static_cast<int>(std::min<long long>(counted + std::max(0, addSteps), INT_MAX));
    entry["steps"] = steps;
    // Once true, completed stays true. With a target of 10, a stored 8 plus 3 gives 11 and
    // completes the entry; a target of 0 means that steps never complete it.
    entry["completed"] = Field<bool>(entry, "completed", false, file) || unlock ||
                         (definition->targetSteps > 0 && steps >= definition->targetSteps);
    return WriteFileAtomically(file, progress.dump(2));
}

void LocalGamesService::ReportProgress(const std::string& id, double progress, ReportCallback done) {
    // Only 100 or more unlocks. A value such as 60 is not stored, though the entry is still
    // created if it was absent.
    const bool ok = UpdateAchievement(id, 0, progress >= 100.0);
    Later([done = std::move(done), ok] { done(ok); });
}

void LocalGamesService::IncrementAchievement(const std::string& id, int steps, ReportCallback done) {
    const bool ok = UpdateAchievement(id, steps, false);
    Later([done = std::move(done), ok] { done(ok); });
}

// Runs at once, without Later, and does nothing visible until a screen opener has been set.
void LocalGamesService::ShowAchievementsUI() {
    const auto progress = ReadJson(AchievementsFile()).value_or(nlohmann::json::object());
    std::vector<std::string> lines;
    for (const auto& definition : achievements_) {
        // An id without progress gets an empty object, which ProgressText shows as "locked" or "0
        // of 10".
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
                                            const nlohmann::json& entry) const {
    // Completion is checked before steps, so an achievement unlocked directly shows "unlocked"
    // even when its step count is below the target.
    if (Field<bool>(entry, "completed", false, AchievementsFile())) {
        return "unlocked";
    }
    if (definition.targetSteps > 0) {
        const int steps = Field<int>(entry, "steps", 0, AchievementsFile());
        return std::to_string(steps) + " of " + std::to_string(definition.targetSteps);
    }
    return "locked";
}

void LocalGamesService::ShowLeaderboardUI() {
    if (screenOpener_) {
        screenOpener_("Leaderboards", {"No leaderboard scores yet"});
    }
}
