// An offer of the shop, bought with coins. Its values come from scene data or the shop's config file;
// it is never saved.
#pragma once

#include "state/GameItemCategory.h"

#include <memory>
#include <string>
#include <vector>

class Sprite;

class ShopItem {
public:
    /// Price of the length option of exactly `days` days; 0 when no option has that length.
    int DaysToPrice(float days) const;

    /// Type of the owned item the offer grants.
    std::string type;
    GameItemCategory category = GameItemCategory::PuzzleImage;
    bool isPermanent = false;
    /// Ownership length of a non-permanent item, in days (fractions allowed).
    float days = 0.0f;
    std::string description;
    std::string name;
    int price = 0;
    std::shared_ptr<Sprite> itemImage;
    /// Icon-font glyph of the picture ("celebration") for an offer drawn as an icon instead of a sprite.
    std::string itemIconName;
    /// Main Table key of the name; the description is under the same key + "/Description". Empty when the
    /// name and description are not translated.
    std::string localizationKey;
    /// Bought in this run already; run-time only.
    bool isBought = false;
    /// Nothing reads it.
    bool isMultiItem = false;
    /// Prices of the length options, parallel to daysOptions.
    std::vector<int> prices{10, 28, 60, 250};
    std::vector<int> daysOptions{1, 3, 7, 30};
};
