// The player's currencies, hints, daily gifts, owned items, statistics and first-time flags.
#pragma once

#include "state/DateTime.h"
#include "state/FirstTimeUserExperience.h"
#include "state/GameItem.h"
#include "state/GiftReward.h"
#include "state/PlayerStats.h"

#include <string>
#include <vector>

class PlayerProfile {
public:
    static constexpr int kDailyGiftCount = 3;

    /// A fresh start: no coins, gems or items, 3 hints, a new day of gifts from now, nothing equipped.
    /// Image-background hints, the third hint count, statistics and first-time flags stay.
    void Init();
    /// Exactly three unopened gifts, each paying nothing.
    void ClearPrizes();

    /// Kept and stored; nothing earns or spends it.
    int gems = 0;
    int coins = 0;
    int hints = 3;
    int imageBgHints = 2;
    /// Kept and stored; nothing uses it.
    int magicalZoomHints = 2;
    /// Not stored: the moment the current day of daily gifts began; rebuilt from prizeStartStr.
    DateTime prizeStart;
    std::string prizeStartStr;
    /// Per daily gift of the current day: opened.
    std::vector<bool> prizeOpened;
    /// Per daily gift: what it paid.
    std::vector<GiftReward> prizeRewards;
    /// In order of acquisition.
    std::vector<GameItem> itemsOwned;
    PlayerStats playerStats;
    FirstTimeUserExperience firstTimeUserExperience;
    /// Type of the equipped finish-effect item; empty for none.
    std::string equippedFinishEffect;
    /// Type of the equipped share-picture item; empty for none.
    std::string equippedShareSprayImage;
};
