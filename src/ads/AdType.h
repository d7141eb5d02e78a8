// Kinds of advert request the facade remembers for a retry.
#pragma once

enum class AdType { Reward = 0, Interstitial = 1, Banner = 2 };
