// The customise shop's offers (finish effects and share pictures), read from the config asset.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// One offer as the config file gives it; the shop builds its ShopItem records from these.
struct ShopItemData {
    /// Type of the granted item; empty for the choice that equips nothing (the default look).
    std::string type;
    /// Main Table key of the offer's name; its description is under the same key + "/Description".
    std::string localizationKey;
    /// GameItemCategory as its integer: 3 finish effect, 4 share picture.
    int category = 3;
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
};

class ShopItemsData {
public:
    static constexpr int kFinishEffectCategory = 3;
    static constexpr int kShareSprayImageCategory = 4;

    std::vector<ShopItemData> items;

    /// Offers of one category, in file order.
    std::vector<ShopItemData> ItemsOf(int category) const;

    /// Reads assets/config/shop_items.json. An offer with an unknown category, a negative price or a
    /// type used twice in its category is logged with the file name and skipped. False when the file
    /// cannot be read.
    bool LoadFromFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};
