// What one daily gift paid: nothing and 0 until it is opened.
#pragma once

#include "state/GiftRewardType.h"

class GiftReward {
public:
    GiftRewardType giftType = GiftRewardType::Nothing;
    int amount = 0;

    bool operator==(const GiftReward&) const = default;
};
