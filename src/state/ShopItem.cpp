// Price lookup of a shop offer's length options.
#include "state/ShopItem.h"

int ShopItem::DaysToPrice(float daysWanted) const {
    for (std::size_t i = 0; i < daysOptions.size(); ++i) {
        if (static_cast<float>(daysOptions[i]) == daysWanted) {
            return i < prices.size() ? prices[i] : 0;
        }
    }
    return 0;
}
