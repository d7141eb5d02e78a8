// What a daily gift pays; stored as its integer value.
#pragma once

enum class GiftRewardType : int {
    Nothing = 0,
    Coins = 1,
    Hints = 2,
    /// The number of real values; never held by a gift.
    Length = 3,
};
