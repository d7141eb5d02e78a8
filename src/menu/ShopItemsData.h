// The customise shop's offers (finish effects and share pictures), read from the config asset.
#pragma once

#include "state/GameItemCategory.h"
#include "state/ShopItem.h"

class StringTable;

#include <filesystem>
#include <string>
#include <vector>

/// One offer as the config file gives it; the shop builds its ShopItem records from these.
struct ShopItemData {
    /// Type of the granted item; empty for the choice that equips nothing (the default look).
    std::string type;
    /// Main Table key of the offer's name; its description is under the same key + "/Description".
    std::string localizationKey;
    /// PuzzleFinishEffect or ShareSprayImage (stored as 3 or 4).
    GameItemCategory category = GameItemCategory::PuzzleFinishEffect;
    bool isPermanent = true;
    float days = 0.0f;
    /// English name and description, used when the string table lacks the key.
    std::string name;
    std::string description;
    int price = 0;
    /// Material Icons name of the offer's picture.
    std::string itemImage;
    std::vector<int> prices{10, 28, 60, 250};
    std::vector<int> daysOptions{1, 3, 7, 30};

    /// The shop's record of this offer, with the name and description from the table when it has
    /// them (English from the file otherwise). Its picture is left to the panel (an icon glyph).
    ShopItem ToShopItem(const StringTable* table = nullptr) const;
};

class ShopItemsData {
public:
    std::vector<ShopItemData> items;

    /// Offers of one category, in file order.
    std::vector<ShopItemData> ItemsOf(GameItemCategory category) const;

    /// Reads assets/config/shop_items.json. An offer with an unknown category, a negative price or a
    /// type used twice in its category is logged with the file name and skipped. False when the file
    /// cannot be read.
    bool LoadFromFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};
