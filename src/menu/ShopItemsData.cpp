// Reading and checking the customise shop's offers.
#include "menu/ShopItemsData.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/localization/StringTable.h"
#include "tools/AssetJson.h"

#include <algorithm>

namespace {

// Reads shop offers from JSON and turns them into shop records. LoadFromFile fills each offer
// field by field, using the defaults of a fresh ShopItemData for absent values, and ReadIntList
// does this for the two number lists. Offers that pass the category, price and duplicate checks go
// into items, which ItemsOf filters by category. ToShopItem later converts a single offer, taking
// its texts from a string table where it can.
std::vector<int> ReadIntList(const nlohmann::json& object, const char* key, std::vector<int> fallback,
                             const std::filesystem::path& file) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    std::vector<int> values;
    bool ok = it->is_array();
    // A value that is not an array is replaced by an empty one, so the loop body does not run and
    // ok stays false for the check below.
    for (const auto& item : ok ? *it : nlohmann::json::array()) {
        // One wrong entry rejects the whole list: [1, 2.5, 3] returns the fallback, not [1, 3].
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

ShopItem ShopItemData::ToShopItem(const StringTable* table) const {
    ShopItem item;
    item.type = type;
    item.category = category;
    item.isPermanent = isPermanent;
    item.days = days;
    item.name = name;
    item.description = description;
    if (table != nullptr && !localizationKey.empty()) {
        // Name and description fall back separately, so a table with only the name still leaves
        // the file's description in place.
        item.name = table->GetEntry(localizationKey).value_or(name);
        item.description = table->GetEntry(localizationKey + "/Description").value_or(description);
    }
    item.price = price;
    item.prices = prices;
    item.daysOptions = daysOptions;
    return item;
}

std::vector<ShopItemData> ShopItemsData::ItemsOf(GameItemCategory category) const {
    std::vector<ShopItemData> out;
    std::copy_if(items.begin(), items.end(), std::back_inserter(out),
                 [category](const ShopItemData& item) { return item.category == category; });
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
    // Cleared only once the new list has been found, so a load that returns false keeps the
    // earlier offers.
    items.clear();
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            Log::Warning("Config file " + file.string() + ": shop item " + entry.dump() +
                         " is not an object; skipped");
            continue;
        }
        ShopItemData item;
        item.type = AssetJson::GetString(entry, "type", item.type, file);
        item.localizationKey = AssetJson::GetString(entry, "localizationKey", item.localizationKey, file);
        // A missing category becomes -1, which the category check below rejects.
        const int category = AssetJson::GetInt(entry, "category", -1, file);
        // The cast happens before the number is checked; an offer with an unknown value is dropped
        // before it reaches items.
        item.category = static_cast<GameItemCategory>(category);
        item.isPermanent = AssetJson::GetBool(entry, "isPermanent", item.isPermanent, file);
        item.days = AssetJson::GetFloat(entry, "days", item.days, file);
        item.name = AssetJson::GetString(entry, "name", item.name, file);
        item.description = AssetJson::GetString(entry, "description", item.description, file);
        item.price = AssetJson::GetInt(entry, "price", item.price, file);
        item.itemImage = AssetJson::GetString(entry, "itemImage", item.itemImage, file);
        item.prices = ReadIntList(entry, "prices", item.prices, file);
        item.daysOptions = ReadIntList(entry, "daysOptions", item.daysOptions, file);

        // Built after the fields are read and before the checks, so each warning can name the
        // offer.
        const std::string label = "shop item \"" + item.name + "\" (type \"" + item.type + "\")";
        if (category != static_cast<int>(GameItemCategory::PuzzleFinishEffect) &&
            category != static_cast<int>(GameItemCategory::ShareSprayImage)) {
            Log::Warning("Config file " + file.string() + ": " + label +
                         " has no customise category; skipped");
            continue;
        }
        // Zero passes, so an offer can be free.
        if (item.price < 0) {
            Log::Warning("Config file " + file.string() + ": " + label + " has a negative price; skipped");
            continue;
        }
        // Category and type together identify an offer: the same type may appear once in each
        // category, and an empty type follows the same rule. The first offer in the file is kept.
        // Only accepted offers are compared, so one rejected above does not block a later one.
        const bool duplicate = std::any_of(items.begin(), items.end(), [&](const ShopItemData& other) {
            return other.category == item.category && other.type == item.type;
        });
        if (duplicate) {
            Log::Warning("Config file " + file.string() + ": " + label + " is offered twice; skipped");
            continue;
        }
        items.push_back(std::move(item));
    }
    // Skipped offers don't make the load fail; even an empty list returns true.
    return true;
}

std::filesystem::path ShopItemsData::DefaultFile() {
    return Paths::AssetsPath() / "config" / "shop_items.json";
}
