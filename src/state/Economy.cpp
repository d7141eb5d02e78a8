// Coins, owned items and the three daily gifts.
#include "state/Economy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>

namespace {
// Checked before an index is cast to std::size_t, where a negative one would turn into a huge
// number.
bool IsGiftIndex(int index) {
    return index >= 0 && index < PlayerProfile::kDailyGiftCount;
}
} // namespace

// A negative amount spends coins without lowering the collected total: adding 50 and then -20
// changes the balance by 30 and coinsCollected by 50.
void Economy::AddCoins(int amount) {
    profile_.coins += amount;
    if (amount > 0) {
        profile_.playerStats.coinsCollected += amount;
    }
}

bool Economy::IsOwned(const std::string& itemType) const {
    const auto& items = profile_.itemsOwned;
    return std::any_of(items.begin(), items.end(), [&](const GameItem& i) { return i.type == itemType; });
}

// Points into itemsOwned, so the result must not be kept across a call that adds or removes items.
// Null when the type is not owned.
GameItem* Economy::GetOwnedItem(const std::string& itemType) {
    auto& items = profile_.itemsOwned;
    auto it = std::find_if(items.begin(), items.end(), [&](const GameItem& i) { return i.type == itemType; });
    return it == items.end() ? nullptr : &*it;
}

// Returns copies; changing them does not change the profile.
std::vector<GameItem> Economy::GetOwnedItems(GameItemCategory category) const {
    std::vector<GameItem> found;
    std::copy_if(profile_.itemsOwned.begin(), profile_.itemsOwned.end(), std::back_inserter(found),
                 [&](const GameItem& i) { return i.category == category; });
    return found;
}

// Just these two categories have an equipped slot; the others give an empty string.
std::string Economy::EquippedItem(GameItemCategory category) const {
    switch (category) {
    case GameItemCategory::PuzzleFinishEffect:
        return profile_.equippedFinishEffect;
    case GameItemCategory::ShareSprayImage:
        return profile_.equippedShareSprayImage;
    default:
        return "";
    }
}

// Keeps one entry per type. Buying a timed item again extends the owned entry by the shop item's
// days, while a repeated permanent one changes nothing.
void Economy::AddItem(const ShopItem& shopItem) {
    GameItem item(shopItem);
    GameItem* owned = GetOwnedItem(item.type);
    if (owned == nullptr) {
        profile_.itemsOwned.push_back(std::move(item));
    } else if (!item.isPermanent) {
        owned->AddDays(shopItem.days);
    }
}

// Unlike the shop overload, this leaves an already owned type as it is and does not extend its
// time.
void Economy::AddItem(const GameItem& item) {
    if (!IsOwned(item.type)) {
        profile_.itemsOwned.push_back(item);
    }
}

void Economy::EquipItem(const ShopItem& shopItem) {
    EquipItem(GameItem(shopItem.type, shopItem.category, shopItem.isPermanent));
}

void Economy::EquipItem(const GameItem& item) {
    // An empty type is ignored, so this call cannot be used to clear a slot. Ownership is not
    // checked here either.
    if (item.type.empty()) {
        return;
    }
    if (item.category == GameItemCategory::PuzzleFinishEffect) {
        profile_.equippedFinishEffect = item.type;
    } else if (item.category == GameItemCategory::ShareSprayImage) {
        profile_.equippedShareSprayImage = item.type;
    }
}

std::vector<GameItem> Economy::GetNotPermanentItems() const {
    std::vector<GameItem> found;
    std::copy_if(profile_.itemsOwned.begin(), profile_.itemsOwned.end(), std::back_inserter(found),
                 [](const GameItem& i) { return !i.isPermanent; });
    return found;
}

std::optional<GameItem> Economy::GetFirstToExpireItem() const {
    std::optional<GameItem> first;
    for (const GameItem& item : profile_.itemsOwned) {
        // The strict comparison keeps the item listed first when two end at the same moment.
        // Without timed items the result stays empty.
        if (!item.isPermanent && (!first || item.endTime < first->endTime)) {
            first = item;
        }
    }
    return first;
}

void Economy::RemoveInvalidItems() {
    std::erase_if(profile_.itemsOwned, [](const GameItem& i) { return !i.IsValid(); });
}

void Economy::RemoveItem(const std::string& itemType) {
    std::erase_if(profile_.itemsOwned, [&](const GameItem& i) { return i.type == itemType; });
}

// isMissing is asked about puzzle pictures only. Refunded pictures leave the owned list, so a
// second call does not pay for them again. Three missing pictures at a price of 50 add 150 coins.
int Economy::RefundMissingPictures(const std::function<bool(const std::string&)>& isMissing, int price) {
    const auto removed = std::erase_if(profile_.itemsOwned, [&](const GameItem& i) {
        return i.category == GameItemCategory::PuzzleImage && isMissing(i.type);
    });
    const int count = static_cast<int>(removed);
    if (count > 0) {
        AddCoins(count * price);
    }
    return count;
}

// Also false for an index out of range or a list shorter than the gift count, so it can be asked
// before the gifts are set up.
bool Economy::IsDailyGiftOpened(int index) const {
    const auto& opened = profile_.prizeOpened;
    return IsGiftIndex(index) && static_cast<std::size_t>(index) < opened.size() &&
           opened[static_cast<std::size_t>(index)];
}

GiftReward Economy::GetDailyGiftReward(int index) const {
    const auto& rewards = profile_.prizeRewards;
    if (!IsGiftIndex(index) || static_cast<std::size_t>(index) >= rewards.size()) {
        Log::Error("No daily gift " + std::to_string(index));
        return GiftReward{};
    }
    return rewards[static_cast<std::size_t>(index)];
}

int Economy::GetOpenedGiftsAmount() const {
    const auto& opened = profile_.prizeOpened;
    return static_cast<int>(std::count(opened.begin(), opened.end(), true));
}

std::optional<GiftReward> Economy::OpenDailyGift(int index) {
    constexpr auto kGifts = static_cast<std::size_t>(PlayerProfile::kDailyGiftCount);
    // Both lists must have exactly one slot per gift before anything is changed, so a refusal
    // leaves the profile untouched.
    if (!IsGiftIndex(index) || profile_.prizeOpened.size() != kGifts ||
        profile_.prizeRewards.size() != kGifts) {
        Log::Error("Refused to open daily gift " + std::to_string(index));
        return std::nullopt;
    }
    const auto slot = static_cast<std::size_t>(index);
    // A gift opened earlier yields nothing and is not logged as an error, so repeated calls do not
    // pay twice.
    if (profile_.prizeOpened[slot]) {
        return std::nullopt;
    }
    // Counted before this slot is marked; afterwards the count would be at least 1 and the first
    // gift would be doubled too. A draw of 12 coins pays 12 for the first gift and 24 for a later
    // one; hints go from 1 to 2.
    const int multiplier = GetOpenedGiftsAmount() == 0 ? 1 : 2;
    profile_.prizeOpened[slot] = true;
    // A reference, so the drawn reward is stored in the profile, where GetDailyGiftReward finds it
    // later; the caller receives a copy.
    GiftReward& reward = profile_.prizeRewards[slot];
    reward.giftType = static_cast<GiftRewardType>(Random::Range(1, 3));
    if (reward.giftType == GiftRewardType::Coins) {
        reward.amount = Random::Range(10, 16) * multiplier;
        AddCoins(reward.amount);
    } else {
        reward.amount = multiplier;
        profile_.hints += multiplier;
    }
    return reward;
}
