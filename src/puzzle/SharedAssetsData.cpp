// Reward look-ups and reading the shared asset from its config file.
#include "puzzle/SharedAssetsData.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "tools/AssetJson.h"

#include <algorithm>
#include <cmath>
#include <optional>

// Works out what a puzzle is worth in coins and loads the reward table, image cost and sounds from
// configuration. The look-up keeps the value of the last key not above the piece count and stops
// at the first larger key, so the table must ascend; ReadRewardTable sorts it on loading. With
// keys 16 and 36, 20 pieces earn the value stored for 16. A count below the first key, or an empty
// table, earns 0. LoadSounds works from the stored names, so it has to follow LoadFromFile to pick
// up configured ones.
int SharedAssetsData::GetPuzzleSizeCoinsWorth(int piecesAmount) const {
    int worth = 0;
    for (const auto& entry : puzzleSizeCoinsWorth) {
        if (piecesAmount < entry.Key) {
            break;
        }
        worth = entry.Value;
    }
    return worth;
}

int SharedAssetsData::GetPuzzleCoinsWorth(int piecesAmount, bool isRotatablePieces) const {
    const int worth = GetPuzzleSizeCoinsWorth(piecesAmount);
    return isRotatablePieces ? worth * 2 : worth;
}

int SharedAssetsData::GetPuzzleCoinsWorth(int piecesAmount, bool isRotatablePieces,
                                          Vector2 puzzleCustomSize) const {
    // -1 marks a custom size, so the real count comes from columns times rows: 5 by 7 is priced as
    // 35 pieces. For other counts the custom size is ignored.
    if (piecesAmount == -1) {
        piecesAmount = static_cast<int>(std::lround(puzzleCustomSize.x * puzzleCustomSize.y));
    }
    return GetPuzzleCoinsWorth(piecesAmount, isRotatablePieces);
}

namespace {

std::vector<KeyValuePairSerializable<int, int>> ReadRewardTable(const nlohmann::json& table,
                                                                const std::filesystem::path& file) {
    std::vector<KeyValuePairSerializable<int, int>> entries;
    for (const auto& item : table) {
        const auto field = [&item](const char* name) {
            // An item that is not an object yields end(), so both fields come back empty and the
            // entry is skipped with a warning.
            const auto it = item.is_object() ? item.find(name) : item.end();
            return it != item.end() ? AssetJson::ToInt(*it) : std::nullopt;
        };
        const std::optional<int> key = field("Key");
        const std::optional<int> value = field("Value");
        if (!key || !value) {
            Log::Warning("Config file " + file.string() + ": reward entry " + item.dump() +
                         " needs \"Key\" and \"Value\" as whole numbers that fit an int; skipped");
            continue;
        }
        entries.emplace_back(*key, *value);
    }
    auto byKey = [](const auto& a, const auto& b) { return a.Key < b.Key; };
    if (!std::is_sorted(entries.begin(), entries.end(), byKey)) {
        Log::Warning("Config file " + file.string() + ": reward table is not in ascending order; sorted");
        // Stable, so entries sharing a key stay in file order and the look-up, which overwrites as
        // it walks, settles on the last of them.
        std::stable_sort(entries.begin(), entries.end(), byKey);
    }
    return entries;
}

} // namespace

bool SharedAssetsData::LoadFromFile(const std::filesystem::path& file) {
    const auto json = AssetJson::ReadObject(file);
    // Leaves before any field is touched, so a failed read keeps the earlier values.
    if (!json) {
        return false;
    }
    puzzleImageCost = AssetJson::GetInt(*json, "puzzleImageCost", puzzleImageCost, file);
    menuButtonClickSoundName =
        AssetJson::GetString(*json, "menuButtonClickSound", menuButtonClickSoundName, file);
    shareSoundName = AssetJson::GetString(*json, "shareSound", shareSoundName, file);
    jsonCustomAssetPacksData =
        AssetJson::GetString(*json, "jsonCustomAssetPacksData", jsonCustomAssetPacksData, file);
    if (auto table = json->find("puzzleSizeCoinsWorth"); table != json->end()) {
        if (table->is_array()) {
            // Replaces the whole table rather than merging; a list without usable entries leaves
            // it empty, and every look-up then gives 0.
            puzzleSizeCoinsWorth = ReadRewardTable(*table, file);
        } else {
            Log::Warning("Config file " + file.string() +
                         ": \"puzzleSizeCoinsWorth\" is not a list; ignored");
        }
    }
    return true;
}

std::filesystem::path SharedAssetsData::DefaultFile() {
    return Paths::AssetsPath() / "config" / "shared_assets.json";
}

void SharedAssetsData::LoadSounds() {
    auto load = [](const std::string& name) {
        // An empty name means no sound and gives a null clip, so code that plays these clips must
        // allow for null.
        return name.empty() ? nullptr : AudioClip::Load(std::filesystem::path("sounds") / (name + ".ogg"));
    };
    menuButtonClickSound = load(menuButtonClickSoundName);
    shareSound = load(shareSoundName);
}
