// The player's economy over the profile in the save: coins and gems, owned items and the two
// equipped customise items, the refund of pictures the catalogue lost, and the three daily gifts.
// It changes the profile in memory only; callers write the save file.
#pragma once

#include "state/GameItem.h"
#include "state/GameItemCategory.h"
#include "state/GiftReward.h"
#include "state/PlayerProfile.h"
#include "state/ShopItem.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Economy {
public:
    /// profile must outlive the economy; it may be replaced in place (a load or a cloud restore).
    explicit Economy(PlayerProfile& profile) : profile_(profile) {}

    /// A negative amount spends; only earnings count as collected. No lower bound.
    void AddCoins(int amount);
    int GetCoins() const { return profile_.coins; }
    bool HaveEnoughCoins(int amount) const { return profile_.coins >= amount; }
    void AddGems(int amount) { profile_.gems += amount; }
    int GetGems() const { return profile_.gems; }

    /// Types compare exactly; an expired item counts as owned until it is removed.
    bool IsOwned(const std::string& itemType) const;
    GameItem* GetOwnedItem(const std::string& itemType);
    std::vector<GameItem> GetOwnedItems(GameItemCategory category) const;
    std::vector<GameItem>& GetOwnedItems() { return profile_.itemsOwned; }
    /// The equipped type of the two customise categories; "" for every other category.
    std::string EquippedItem(GameItemCategory category) const;
    /// A timed item already owned is extended by the offer's days instead of added twice.
    void AddItem(const ShopItem& shopItem);
    void AddItem(const GameItem& item);
    void EquipItem(const ShopItem& shopItem);
    void EquipItem(const GameItem& item);
    std::vector<GameItem> GetNotPermanentItems() const;
    /// The timed item with the earliest end, the first owned among equals.
    std::optional<GameItem> GetFirstToExpireItem() const;
    void RemoveInvalidItems();
    void RemoveItem(const std::string& itemType);
    /// Removes the owned pictures that isMissing names and pays price coins for each; returns how many.
    int RefundMissingPictures(const std::function<bool(const std::string&)>& isMissing, int price);

    bool IsDailyGiftOpened(int index) const;
    GiftReward GetDailyGiftReward(int index) const;
    int GetOpenedGiftsAmount() const;
    /// Opens gift index (0..2) and pays it: the first of a day single, later ones double. The reward
    /// paid, or none when the gift was opened already or cannot be opened.
    std::optional<GiftReward> OpenDailyGift(int index);

private:
    PlayerProfile& profile_;
};
