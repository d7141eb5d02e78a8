// Coins, owned items and the three daily gifts: the economy's rules, plus the menu's labels and the
// catalogue check that only the game manager sees.
#include "catalogue/SpriteListData.h"
#include "engine/core/Log.h"
#include "puzzle/SharedAssetsData.h"
#include "state/GameManager.h"
#include "state/MenuController.h"

// Forwards coins, gems, items and gifts to economy_, and adds the work that needs more than the
// economy knows. The clean-up compares the save with the picture catalogue, lets economy_ refund
// what is gone, drops unfinished puzzles whose picture is gone, and then saves at most once. Menu
// labels are touched only when a MenuController exists, so these calls also work outside the menu.
void GameManager::AddCoins(int amount) {
    economy_.AddCoins(amount);
}
int GameManager::GetCoins() const {
    return economy_.GetCoins();
}
bool GameManager::HaveEnoughCoins(int amount) const {
    return economy_.HaveEnoughCoins(amount);
}
void GameManager::AddGems(int amount) {
    economy_.AddGems(amount);
}
int GameManager::GetGems() const {
    return economy_.GetGems();
}
bool GameManager::IsOwned(const std::string& itemType) const {
    return economy_.IsOwned(itemType);
}
GameItem* GameManager::GetOwnedItem(const std::string& itemType) {
    return economy_.GetOwnedItem(itemType);
}
std::vector<GameItem> GameManager::GetOwnedItems(GameItemCategory category) const {
    return economy_.GetOwnedItems(category);
}
// Returns a reference, whereas the category overload returns a separate vector. Edits made through
// it bypass AddItem and RemoveItem, and growing the vector can invalidate pointers and iterators
// into it.
std::vector<GameItem>& GameManager::GetOwnedItems() {
    return economy_.GetOwnedItems();
}
std::string GameManager::EquippedItem(GameItemCategory category) const {
    return economy_.EquippedItem(category);
}
void GameManager::AddItem(const ShopItem& shopItem) {
    economy_.AddItem(shopItem);
}
void GameManager::AddItem(const GameItem& item) {
    economy_.AddItem(item);
}
void GameManager::EquipItem(const ShopItem& shopItem) {
    economy_.EquipItem(shopItem);
}
void GameManager::EquipItem(const GameItem& item) {
    economy_.EquipItem(item);
}
std::vector<GameItem> GameManager::GetNotPermanentItems() const {
    return economy_.GetNotPermanentItems();
}
std::optional<GameItem> GameManager::GetFirstToExpireItem() const {
    return economy_.GetFirstToExpireItem();
}
void GameManager::RemoveInvalidItems() {
    economy_.RemoveInvalidItems();
}
void GameManager::RemoveItem(const std::string& itemType) {
    economy_.RemoveItem(itemType);
}

// isSaveNeeded lets a caller with changes of its own share the save made here. With false, the
// file is written only if a picture or an unfinished puzzle was removed.
void GameManager::CleanItemsAndSaves(bool isSaveNeeded) {
    if (puzzleImagesData == nullptr) {
        // Without a catalogue every picture would look missing; removing them would lose the player's data.
        Log::Error("No catalogue to check the owned pictures against; nothing removed");
        if (isSaveNeeded) {
            Save();
        }
        return;
    }
    // One test serves both owned pictures and unfinished puzzles, so the two clean-ups cannot
    // disagree about which images exist.
    const auto missing = [this](const std::string& imageName) {
        return puzzleImagesData->GetSprite(imageName) == nullptr;
    };
    // Without the shared assets the price passed on is 0; the check for missing pictures still
    // runs.
    const int price = sharedAssetsData != nullptr ? sharedAssetsData->puzzleImageCost : 0;
    const int removedImages = economy_.RefundMissingPictures(missing, price);
    Log::Info("Deleted from my puzzles: " + std::to_string(removedImages));
    if (removedImages > 0) {
        if (MenuController::Instance != nullptr) {
            MenuController::Instance->UpdateCoinsAmountText();
        }
        // Removed pictures change the economy's data, so the save below must happen even if the
        // caller did not ask for one and no unfinished puzzle is dropped.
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
    // Placed after both clean-ups so that one write covers them: with 2 pictures and 1 puzzle
    // removed, Save still runs once.
    if (removedPuzzles > 0 || isSaveNeeded) {
        Save();
    }
}

bool GameManager::IsDailyGiftOpened(int index) const {
    return economy_.IsDailyGiftOpened(index);
}
GiftReward GameManager::GetDailyGiftReward(int index) const {
    return economy_.GetDailyGiftReward(index);
}
int GameManager::GetOpenedGiftsAmount() const {
    return economy_.GetOpenedGiftsAmount();
}

// The economy handles the gift before the menu is looked at, so a missing menu skips only the
// animation. An empty result means nothing was paid, and the labels stay as they are.
void GameManager::OpenDailyGift(int index) {
    const std::optional<GiftReward> paid = economy_.OpenDailyGift(index);
    if (!paid || MenuController::Instance == nullptr) {
        return;
    }
    // Any reward type other than Coins is animated as hints, so a new type needs its own branch
    // here.
    if (paid->giftType == GiftRewardType::Coins) {
        MenuController::Instance->AnimateCoinsAmountText(paid->amount);
    } else {
        MenuController::Instance->AnimateHintsAmountText(paid->amount);
    }
}
