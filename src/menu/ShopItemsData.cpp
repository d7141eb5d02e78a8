// Reading and checking the customise shop's offers.
#include "menu/ShopItemsData.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/localization/StringTable.h"
#include "tools/AssetJson.h"

#include <algorithm>

namespace {

/// Customise offers are bought once for good; a length in days is the exception the file spells out.
constexpr bool kPermanentUnlessSaid = true;

// A missing key returns the fallback without a log line, while a value of the wrong shape is
// logged and also returns the fallback. The result is the whole list or none of it: for [7, "x",
// 30] the 7 is collected, "x" turns ok false for good, 30 is ignored and the fallback is returned.
// An empty array is valid and gives an empty list, not the fallback.
std::vector<int> ReadIntList(const nlohmann::json& object, const char* key, std::vector<int> fallback,
                             const std::filesystem::path& file) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    std::vector<int> values;
    bool ok = it->is_array();
    // Anything but an array is replaced by an empty one, so the loop body does not run and the
    // warning below reports it.
    for (const auto& item : ok ? *it : nlohmann::json::array()) {
        ok = ok && item.is_number_integer();
        if (ok) {
            values.push_back(item.get<int>());
        }
    }
    if (!ok) {
        Log::Warning("Config file " + file.string() + ": \"" + key +
                     "\" is not a list of whole numbers; using the default");
        return fallback;
    }
    return values;
}

} // namespace

// Returns copies, so the English text in items stays intact and a later call with another table
// starts from it again. Name and description fall back separately: a key "Glow" looks up "Glow"
// and "Glow/Description", and an entry missing for one leaves the other translated.
std::vector<ShopItem> ShopItemsData::ItemsOf(GameItemCategory category, const StringTable* table) const {
    std::vector<ShopItem> out;
    for (const ShopItem& offer : items) {
        if (offer.category != category) {
            continue;
        }
        ShopItem& item = out.emplace_back(offer);
        if (table != nullptr && !offer.localizationKey.empty()) {
            item.name = table->GetEntry(offer.localizationKey).value_or(offer.name);
            item.description =
                table->GetEntry(offer.localizationKey + "/Description").value_or(offer.description);
        }
    }
    return out;
}

bool ShopItemsData::LoadFromFile(const std::filesystem::path& file) {
    const auto json = AssetJson::ReadObject(file);
    if (!json) {
        return false;
    }
    const auto list = json->find("items");
    if (list == json->end() || !list->is_array()) {
        Log::Error("Failed to read config file " + file.string() + ": no \"items\" list");
        return false;
    }
    // Cleared only once the file has proved to hold a list, so a failed load keeps the offers read
    // before. From here on the result is true, even if the list is empty or every entry is
    // skipped.
    items.clear();
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            Log::Warning("Config file " + file.string() + ": shop item " + entry.dump() +
                         " is not an object; skipped");
            continue;
        }
        // A fresh item per entry makes its own initial members the defaults passed below, so
        // nothing carries over from the previous entry.
        ShopItem item;
        item.type = AssetJson::GetString(entry, "type", item.type, file);
        item.localizationKey = AssetJson::GetString(entry, "localizationKey", item.localizationKey, file);
        // The plain number is kept beside the converted one because the category check below
        // compares integers; -1 is the default handed over for an entry without a category.
        const int category = AssetJson::GetInt(entry, "category", -1, file);
        item.category = static_cast<GameItemCategory>(category);
        // Giving "days" alone does not make an offer temporary; the entry has to set "isPermanent"
        // to false as well.
        item.isPermanent = AssetJson::GetBool(entry, "isPermanent", kPermanentUnlessSaid, file);
        item.days = AssetJson::GetFloat(entry, "days", item.days, file);
        item.name = AssetJson::GetString(entry, "name", item.name, file);
        item.description = AssetJson::GetString(entry, "description", item.description, file);
        item.price = AssetJson::GetInt(entry, "price", item.price, file);
        item.itemIconName = AssetJson::GetString(entry, "itemImage", item.itemIconName, file);
        item.prices = ReadIntList(entry, "prices", item.prices, file);
        item.daysOptions = ReadIntList(entry, "daysOptions", item.daysOptions, file);

        const std::string label = "shop item \"" + item.name + "\" (type \"" + item.type + "\")";
        if (category != static_cast<int>(GameItemCategory::PuzzleFinishEffect) &&
            category != static_cast<int>(GameItemCategory::ShareSprayImage)) {
            Log::Warning("Config file " + file.string() + ": " + label +
                         " has no customise category; skipped");
            continue;
        }
        // A price of 0 passes.
        if (item.price < 0) {
            Log::Warning("Config file " + file.string() + ": " + label + " has a negative price; skipped");
            continue;
        }
        // Compares with accepted offers only, so the first valid one wins and an entry skipped
        // above does not block a later one of the same type. The same type may appear once in each
        // category.
        const bool duplicate = std::any_of(items.begin(), items.end(), [&](const ShopItem& other) {
            return other.category == item.category && other.type == item.type;
        });
        if (duplicate) {
            Log::Warning("Config file " + file.string() + ": " + label + " is offered twice; skipped");
            continue;
        }
        items.push_back(std::move(item));
    }
    return true;
}

std::filesystem::path ShopItemsData::DefaultFile() {
    return Paths::AssetsPath() / "config" / "shop_items.json";
}
