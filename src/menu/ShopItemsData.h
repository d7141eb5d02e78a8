// The customise shop's offers (finish effects and share pictures), read from the config asset.
#pragma once

#include "state/GameItemCategory.h"
#include "state/ShopItem.h"

#include <filesystem>
#include <vector>

class StringTable;

class ShopItemsData {
public:
    /// The offers in file order, named and described in English as the file gives them. An offer the
    /// file does not call permanent or not is permanent.
    std::vector<ShopItem> items;

    /// Offers of one category, in file order, with the name and description from the table when it has
    /// their key (English from the file otherwise). Pictures are icon glyphs (itemIconName).
    std::vector<ShopItem> ItemsOf(GameItemCategory category, const StringTable* table = nullptr) const;

    /// Reads assets/config/shop_items.json. An offer with an unknown category, a negative price or a
    /// type used twice in its category is logged with the file name and skipped. False when the file
    /// cannot be read.
    bool LoadFromFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};
