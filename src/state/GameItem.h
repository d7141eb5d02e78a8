// One item the player owns: a bought picture, an own puzzle, a customise item, for ever or until an end.
#pragma once

#include "state/DateTime.h"
#include "state/GameItemCategory.h"

#include <string>

class ShopItem;

class GameItem {
public:
    GameItem() = default;
    GameItem(std::string type, GameItemCategory category, bool isPermanent);
    /// Takes type, category and permanence from the offer; a non-permanent item ends `days` days from now.
    explicit GameItem(const ShopItem& item);

    /// Moves the end of ownership by `days` days from the current end (not from now).
    void AddDays(double days);
    /// Permanent items always; others while now is strictly before the end.
    bool IsValid() const;
    /// Rebuilds the end from its text for a non-permanent item. Throws SaveFormatError on a bad text.
    void AfterLoad();

    /// The item's identity within its category (picture name, file path or customise-item id).
    std::string type;
    GameItemCategory category = GameItemCategory::PuzzleImage;
    bool isPermanent = false;
    /// Not stored; rebuilt from endTimeStr after loading.
    DateTime endTime;
    /// Empty for a permanent item.
    std::string endTimeStr;
};
