// Resets of the player profile and of the day's daily gifts.
#include "state/PlayerProfile.h"

void PlayerProfile::Init() {
    gems = 0;
    coins = 0;
    hints = 3;
    prizeStart = DateTime::Now();
    prizeStartStr = prizeStart.ToText();
    itemsOwned.clear();
    equippedFinishEffect.clear();
    equippedShareSprayImage.clear();
    ClearPrizes();
}

void PlayerProfile::ClearPrizes() {
    prizeOpened.assign(kDailyGiftCount, false);
    prizeRewards.assign(kDailyGiftCount, GiftReward{});
}
