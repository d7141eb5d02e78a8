// Bringing a loaded save's values into the ranges the game's rules allow.
#include "state/SaveDataRepair.h"

#include "engine/core/Log.h"
#include "state/SaveData.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace {

// Checks a loaded save part by part and changes it in place, logging a warning for each change.
// Enum values are compared with lists of the known ones, since a file can hold a number that no
// enumerator has. Numbers are clamped, while a puzzle is judged whole: the checks return the
// reason it cannot be played as text, and an empty text means it can. That one text serves both as
// the verdict and as the end of the log line. The player's profile, the settings and the puzzles
// are handled independently of each other.
std::string Text(float value) {
    char buffer[64]; // the widest float in fixed notation has 39 digits
    // Without a precision, to_chars gives the shortest digits that read back as the same float, so
    // 1.5 is logged as "1.5" and not "1.500000". It writes no terminating zero, hence the string
    // is built from the two pointers.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return {buffer, end};
}

std::string SizeText(Vector2 size) {
    return Text(size.x) + " x " + Text(size.y);
}

// The lists passed in must follow their enums: an enumerator left out of its list counts as
// unknown, and saved values that use it are then reset or dropped.
template <typename E> bool IsOneOf(E value, std::initializer_list<E> known) {
    return std::find(known.begin(), known.end(), value) != known.end();
}

bool IsKnown(PuzzlePieceConnectorType type) {
    using T = PuzzlePieceConnectorType;
    return IsOneOf(type, {T::NoConnector, T::Rect, T::Trapezoid, T::Triangle, T::Circle, T::Puzzley});
}

bool IsKnown(PreChosenPuzzleType type) {
    using T = PreChosenPuzzleType;
    return IsOneOf(type, {T::NotPrechosen, T::BoughtImage, T::Gallery, T::CreatedPuzzle, T::MysteryPuzzle,
                          T::GeneratedPuzzle});
}

bool IsKnown(PuzzlePieceRotationType turn) {
    using T = PuzzlePieceRotationType;
    return IsOneOf(turn, {T::Rotate0, T::Rotate90, T::Rotate180, T::Rotate270});
}

bool IsKnown(GameItemCategory category) {
    using C = GameItemCategory;
    return IsOneOf(category, {C::PuzzleImage, C::CreatedPuzzle, C::PuzzleFinishEffect, C::ShareSprayImage,
                              C::GeneratedPuzzle});
}

bool IsKnown(GiftRewardType type) {
    using T = GiftRewardType;
    return IsOneOf(type, {T::Nothing, T::Coins, T::Hints});
}

bool IsKnown(PuzzleBGType type) {
    return IsOneOf(type, {PuzzleBGType::White, PuzzleBGType::Black});
}

// Gives the first mismatch found, or an empty text. Call it only once the puzzle's size is known
// to be playable, because the expected count is computed from that size.
std::string WhyPiecesUnplayable(const PuzzleSave& puzzle) {
    const auto& pieces = puzzle.puzzlePiecesArr;
    const auto expected = static_cast<std::size_t>(puzzle.puzzleSettings.GetPiecesAmount());
    if (pieces.size() != expected) {
        return "it has " + std::to_string(pieces.size()) + " pieces for a size of " +
               std::to_string(expected);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PuzzlePieceSerialized& piece = pieces[i];
        if (!IsKnown(piece.currentRotation)) {
            return "piece " + std::to_string(i) + " has the unknown turn " +
                   std::to_string(static_cast<int>(piece.currentRotation));
        }
        const int main = piece.connectedMainPieceIndex;
        // With 16 pieces, -1 to 15 pass and 16 is refused. The cast keeps the comparison signed;
        // against the unsigned size(), -1 would turn into a huge number and be refused too.
        if (main < -1 || main >= static_cast<int>(pieces.size())) {
            return "piece " + std::to_string(i) + " joins the group of piece " + std::to_string(main) +
                   ", which does not exist";
        }
    }
    return {};
}

void ClampAtZero(int& value, const char* what) {
    if (value < 0) {
        Log::Warning(std::string("The saved ") + what + " " + std::to_string(value) +
                     " are below 0; set to 0");
        value = 0;
    }
}

void ClampToUnit(float& value, const char* what) {
    // Copied into a float, not held by reference: std::clamp may return a reference to one of the
    // temporary bounds, which die with this statement. A value of 1.5 becomes 1 and -0.2 becomes
    // 0.
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped != value) {
        Log::Warning(std::string("The saved ") + what + " " + Text(value) + " is outside 0..1; set to " +
                     Text(clamped));
        value = clamped;
    }
}

void RepairProfile(PlayerProfile& profile) {
    ClampAtZero(profile.gems, "gems");
    ClampAtZero(profile.coins, "coins");
    ClampAtZero(profile.hints, "hints");
    ClampAtZero(profile.imageBgHints, "image background hints");
    ClampAtZero(profile.magicalZoomHints, "zoom hints");
    for (GiftReward& reward : profile.prizeRewards) {
        if (!IsKnown(reward.giftType)) {
            Log::Warning("The saved daily gift of the unknown kind " +
                         std::to_string(static_cast<int>(reward.giftType)) + " is now an empty one");
            // Replaced in place, not erased, so the other rewards keep their positions in the
            // list.
            reward = GiftReward{};
        }
    }
    // The predicate runs exactly once per item, so logging inside it gives one line for each
    // dropped item. The items kept stay in their order.
    std::erase_if(profile.itemsOwned, [](const GameItem& item) {
        if (IsKnown(item.category)) {
            return false;
        }
        Log::Warning("Dropped the owned item \"" + item.type + "\" of the unknown category " +
                     std::to_string(static_cast<int>(item.category)));
        return true;
    });
}

void RepairSettings(Settings& settings) {
    ClampToUnit(settings.bgmVolume, "music volume");
    ClampToUnit(settings.sfxVolume, "sound volume");
    ClampToUnit(settings.quality, "quality");
}

std::string PuzzleName(const PuzzleSave& puzzle) {
    return "\"" + puzzle.puzzleSettings.puzzleImageName + "\" (" + std::to_string(puzzle.progressSaveIndex) +
           ")";
}

// An unknown background alone does not cost the player the puzzle, which is why WhyUnplayable
// leaves it out.
void RepairBackground(PuzzleSave& puzzle) {
    if (!IsKnown(puzzle.puzzleBGType)) {
        Log::Warning("The saved puzzle " + PuzzleName(puzzle) + " has the unknown background " +
                     std::to_string(static_cast<int>(puzzle.puzzleBGType)) + "; set to white");
        puzzle.puzzleBGType = PuzzleBGType::White;
    }
}

void RepairPuzzles(SaveData& saveData) {
    if (std::string why = SaveDataRepair::WhyUnplayable(saveData.puzzleSave); !why.empty()) {
        // Logged before the reset, as PuzzleName reads the name and index that the next line
        // clears.
        Log::Warning("Dropped the saved puzzle " + PuzzleName(saveData.puzzleSave) + ": " + why);
        saveData.puzzleSave = PuzzleSave{};
    }
    RepairBackground(saveData.puzzleSave);
    std::erase_if(saveData.prevPuzzleSaves, [](const PuzzleSave& puzzle) {
        std::string why = SaveDataRepair::WhyUnplayable(puzzle);
        if (!why.empty()) {
            Log::Warning("Dropped the saved puzzle " + PuzzleName(puzzle) + ": " + why);
        }
        return !why.empty();
    });
    // Runs after the unplayable puzzles are erased, so a dropped one is not also logged for its
    // background.
    for (PuzzleSave& puzzle : saveData.prevPuzzleSaves) {
        RepairBackground(puzzle);
    }
    if (!PuzzleSettings::IsPlayableSize(saveData.puzzleCustomSize)) {
        Log::Warning("The saved custom size " + SizeText(saveData.puzzleCustomSize) +
                     " cannot be played; set to 4 x 4");
        saveData.puzzleCustomSize = Vector2{4.0f, 4.0f};
    }
}

} // namespace

// The size comes first because the piece check at the end relies on it.
std::string SaveDataRepair::WhyUnplayable(const PuzzleSave& puzzle) {
    const PuzzleSettings& settings = puzzle.puzzleSettings;
    if (!PuzzleSettings::IsPlayableSize(settings.puzzleSize)) {
        return "its size " + SizeText(settings.puzzleSize) + " cannot be played";
    }
    if (!IsKnown(settings.connectorType)) {
        return "its connector shape " + std::to_string(static_cast<int>(settings.connectorType)) +
               " is unknown";
    }
    if (!IsKnown(puzzle.preChosenPuzzleType)) {
        return "its picture kind " + std::to_string(static_cast<int>(puzzle.preChosenPuzzleType)) +
               " is unknown";
    }
    // A completed puzzle is accepted whatever its piece list holds, even an empty one.
    return puzzle.isPuzzleCompleted ? std::string() : WhyPiecesUnplayable(puzzle);
}

void SaveDataRepair::Apply(SaveData& saveData) {
    RepairProfile(saveData.profile);
    RepairSettings(saveData.settings);
    RepairPuzzles(saveData);
}
