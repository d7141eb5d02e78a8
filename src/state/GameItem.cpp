// Owned items: creation from an offer, extension, validity and the end date after loading.
#include "state/GameItem.h"

#include "state/SaveFormatError.h"
#include "state/ShopItem.h"

// Keeps an item's end both as a time for comparing and as text for storing. Creation and extension
// write the two together; after loading, AfterLoad must rebuild the time before IsValid can be
// relied on.
GameItem::GameItem(std::string itemType, GameItemCategory itemCategory, bool permanent)
    : type(std::move(itemType)), category(itemCategory), isPermanent(permanent) {}

GameItem::GameItem(const ShopItem& item) : GameItem(item.type, item.category, item.isPermanent) {
    if (!isPermanent) {
        endTime = DateTime::Now().AddDays(item.days);
        endTimeStr = endTime.ToText();
    }
}

void GameItem::AddDays(double days) {
    // An item that ended three days ago and gains two is still expired, by one day.
    endTime = endTime.AddDays(days);
    endTimeStr = endTime.ToText();
}

bool GameItem::IsValid() const {
    return isPermanent || DateTime::Now() < endTime;
}

void GameItem::AfterLoad() {
    if (isPermanent) {
        return;
    }
    const auto parsed = DateTime::Parse(endTimeStr);
    if (!parsed) {
        throw SaveFormatError("The end time \"" + endTimeStr + "\" of item \"" + type + "\" is not a date");
    }
    endTime = *parsed;
}
