// Coins, owned items and the three daily gifts.
#include "catalogue/SpriteListData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "puzzle/SharedAssetsData.h"
#include "state/GameManager.h"
#include "state/MenuController.h"

#include <algorithm>

namespace {
constexpr int kDailyGifts = 3;

bool IsGiftIndex(int index) {
    return index >= 0 && index < kDailyGifts;
}
} // namespace

void GameManager::AddCoins(int amount) {
    saveData.profile.coins += amount;
    if (amount > 0) {
        saveData.profile.playerStats.coinsCollected += amount;
    }
}

int GameManager::GetCoins() const {
    return saveData.profile.coins;
}
bool GameManager::HaveEnoughCoins(int amount) const {
    return saveData.profile.coins >= amount;
}
void GameManager::AddGems(int amount) {
    saveData.profile.gems += amount;
}
int GameManager::GetGems() const {
    return saveData.profile.gems;
}

bool GameManager::IsOwned(const std::string& itemType) const {
    const auto& items = saveData.profile.itemsOwned;
    return std::any_of(items.begin(), items.end(), [&](const GameItem& i) { return i.type == itemType; });
}

GameItem* GameManager::GetOwnedItem(const std::string& itemType) {
    auto& items = saveData.profile.itemsOwned;
    auto it = std::find_if(items.begin(), items.end(), [&](const GameItem& i) { return i.type == itemType; });
    return it == items.end() ? nullptr : &*it;
}

std::vector<GameItem> GameManager::GetOwnedItems(GameItemCategory category) const {
    std::vector<GameItem> found;
    std::copy_if(saveData.profile.itemsOwned.begin(), saveData.profile.itemsOwned.end(),
                 std::back_inserter(found), [&](const GameItem& i) { return i.category == category; });
    return found;
}

std::vector<GameItem>& GameManager::GetOwnedItems() {
    return saveData.profile.itemsOwned;
}

std::string GameManager::EquippedItem(GameItemCategory category) const {
    switch (category) {
    case GameItemCategory::PuzzleFinishEffect:
        return saveData.profile.equippedFinishEffect;
    case GameItemCategory::ShareSprayImage:
        return saveData.profile.equippedShareSprayImage;
    default:
        return "";
    }
}

void GameManager::AddItem(const ShopItem& shopItem) {
    GameItem item(shopItem);
    GameItem* owned = GetOwnedItem(item.type);
    if (owned == nullptr) {
        saveData.profile.itemsOwned.push_back(std::move(item));
    } else if (!item.isPermanent) {
        owned->AddDays(shopItem.days);
    }
}

void GameManager::AddItem(const GameItem& item) {
    if (!IsOwned(item.type)) {
        saveData.profile.itemsOwned.push_back(item);
    }
}

void GameManager::EquipItem(const ShopItem& shopItem) {
    EquipItem(GameItem(shopItem.type, shopItem.category, shopItem.isPermanent));
}

void GameManager::EquipItem(const GameItem& item) {
    if (item.type.empty()) {
        return;
    }
    if (item.category == GameItemCategory::PuzzleFinishEffect) {
        saveData.profile.equippedFinishEffect = item.type;
    } else if (item.category == GameItemCategory::ShareSprayImage) {
        saveData.profile.equippedShareSprayImage = item.type;
    }
}

std::vector<GameItem> GameManager::GetNotPermanentItems() const {
    std::vector<GameItem> found;
    std::copy_if(saveData.profile.itemsOwned.begin(), saveData.profile.itemsOwned.end(),
                 std::back_inserter(found), [](const GameItem& i) { return !i.isPermanent; });
    return found;
}

std::optional<GameItem> GameManager::GetFirstToExpireItem() const {
    std::optional<GameItem> first;
    for (const GameItem& item : saveData.profile.itemsOwned) {
        if (!item.isPermanent && (!first || item.endTime < first->endTime)) {
            first = item;
        }
    }
    return first;
}

void GameManager::RemoveInvalidItems() {
    std::erase_if(saveData.profile.itemsOwned, [](const GameItem& i) { return !i.IsValid(); });
}

void GameManager::RemoveItem(const std::string& itemType) {
    std::erase_if(saveData.profile.itemsOwned, [&](const GameItem& i) { return i.type == itemType; });
}

void GameManager::CleanItemsAndSaves(bool isSaveNeeded) {
    if (puzzleImagesData == nullptr) {
        // Without a catalogue every picture would look missing; removing them would lose the player's data.
        Log::Error("No catalogue to check the owned pictures against; nothing removed");
        if (isSaveNeeded) {
            Save();
        }
        return;
    }
    const auto missing = [this](const std::string& imageName) {
        return puzzleImagesData->GetSprite(imageName) == nullptr;
    };
    auto& items = saveData.profile.itemsOwned;
    const auto before = items.size();
    std::erase_if(items, [&](const GameItem& i) {
        return i.category == GameItemCategory::PuzzleImage && missing(i.type);
    });
    const int removedImages = static_cast<int>(before - items.size());
    Log::Info("Deleted from my puzzles: " + std::to_string(removedImages));
    if (removedImages > 0) {
        const int price = sharedAssetsData != nullptr ? sharedAssetsData->puzzleImageCost : 0;
        AddCoins(removedImages * price);
        if (MenuController::Instance != nullptr) {
            MenuController::Instance->UpdateCoinsAmountText();
        }
        isSaveNeeded = true;
    }
    auto& unfinished = saveData.prevPuzzleSaves;
    const auto puzzlesBefore = unfinished.size();
    std::erase_if(unfinished, [&](const PuzzleSave& s) { return missing(s.puzzleSettings.puzzleImageName); });
    const auto removedPuzzles = puzzlesBefore - unfinished.size();
    if (removedPuzzles > 0) {
        Log::Info("Removed progress of " + std::to_string(removedPuzzles) +
                  " puzzles that doesn't exists anymore");
    }
    if (removedPuzzles > 0 || isSaveNeeded) {
        Save();
    }
}

bool GameManager::IsDailyGiftOpened(int index) const {
    const auto& opened = saveData.profile.prizeOpened;
    return IsGiftIndex(index) && static_cast<std::size_t>(index) < opened.size() &&
           opened[static_cast<std::size_t>(index)];
}

GiftReward GameManager::GetDailyGiftReward(int index) const {
    const auto& rewards = saveData.profile.prizeRewards;
    if (!IsGiftIndex(index) || static_cast<std::size_t>(index) >= rewards.size()) {
        Log::Error("No daily gift " + std::to_string(index));
        return GiftReward{};
    }
    return rewards[static_cast<std::size_t>(index)];
}

int GameManager::GetOpenedGiftsAmount() const {
    const auto& opened = saveData.profile.prizeOpened;
    return static_cast<int>(std::count(opened.begin(), opened.end(), true));
}

void GameManager::OpenDailyGift(int index) {
    auto& profile = saveData.profile;
    if (!IsGiftIndex(index) || profile.prizeOpened.size() != kDailyGifts ||
        profile.prizeRewards.size() != kDailyGifts) {
        Log::Error("Refused to open daily gift " + std::to_string(index));
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (profile.prizeOpened[slot]) {
        return;
    }
    const int multiplier = GetOpenedGiftsAmount() == 0 ? 1 : 2;
    profile.prizeOpened[slot] = true;
    GiftReward& reward = profile.prizeRewards[slot];
    reward.giftType = static_cast<GiftRewardType>(Random::Range(1, 3));
    if (reward.giftType == GiftRewardType::Coins) {
        reward.amount = Random::Range(10, 16) * multiplier;
        AddCoins(reward.amount);
        if (MenuController::Instance != nullptr) {
            MenuController::Instance->AnimateCoinsAmountText(reward.amount);
        }
    } else {
        reward.amount = multiplier;
        profile.hints += multiplier;
        if (MenuController::Instance != nullptr) {
            MenuController::Instance->AnimateHintsAmountText(multiplier);
        }
    }
}
