// The save data's resets, pre-save refresh, after-load step and new-day rule.
#include "state/SaveData.h"

#include "state/SaveDataRepair.h"
#include "state/SaveFormatError.h"

#include <BuildSettings.h>
#include <algorithm>

namespace {

DateTime ParseStoredDate(const std::string& text, const char* field) {
    const auto parsed = DateTime::Parse(text);
    if (!parsed) {
        throw SaveFormatError(std::string("The ") + field + " \"" + text + "\" is not a date");
    }
    return *parsed;
}

template <typename Items> auto* FirstOfType(Items& items, std::string_view itemType) {
    auto found =
        std::find_if(items.begin(), items.end(), [&](const GameItem& item) { return item.type == itemType; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

std::vector<std::string> SaveData::DefaultAssetPacksPaths() {
    return {BuildSettings::defaultAssetPacksPath};
}

void SaveData::Init() {
    profile.Init();
    settings.Init();
    version = currentVersion;
    time = DateTime::Now();
    timeStr = time.ToText();
    startPlayTime = time;
    startPlayTimeStr = timeStr;
    optedOutAnalytics = false;
    reviewShown = false;
    isGivenConsent = false;
    playerAge = -1;
    firstVersion = BuildSettings::version;
}

void SaveData::Update() {
    time = DateTime::Now();
    timeStr = time.ToText();
    profile.prizeStartStr = profile.prizeStart.ToText();
}

void SaveData::AfterLoad() {
    if (version != currentVersion) {
        Init();
        SaveDataRepair::Apply(*this); // the puzzles stay, so they are checked all the same
        return;
    }
    time = ParseStoredDate(timeStr, "save time");
    startPlayTime = ParseStoredDate(startPlayTimeStr, "start time");
    // A cloud time that cannot be read means the same as none: the next backup is written.
    const auto cloud = DateTime::Parse(lastCloudSaveTimeStr);
    lastCloudSaveTime = cloud ? *cloud : DateTime::MinValue();
    // An empty gift-day text is a missing one: CheckNewDay below starts a new day.
    profile.prizeStart = profile.prizeStartStr.empty() ? DateTime::MinValue()
                                                       : ParseStoredDate(profile.prizeStartStr, "gift day");
    for (GameItem& item : profile.itemsOwned) {
        item.AfterLoad();
    }
    std::erase_if(profile.itemsOwned, [](const GameItem& item) { return !item.IsValid(); });
    SaveDataRepair::Apply(*this);
    CheckNewDay();
}

void SaveData::CheckNewDay() {
    const DateTime now = DateTime::Now();
    if (!profile.prizeStartStr.empty() && profile.prizeStart.Date() == now.Date()) {
        return;
    }
    profile.ClearPrizes();
    profile.prizeStart = now;
    // The text follows at once (not only at the next save), so a second check before that save sees
    // the day as started and does not count it twice.
    profile.prizeStartStr = now.ToText();
    profile.playerStats.DaysPlayed += 1;
}

GameItem* SaveData::GetOwnedItem(std::string_view itemType) {
    return FirstOfType(profile.itemsOwned, itemType);
}

const GameItem* SaveData::GetOwnedItem(std::string_view itemType) const {
    return FirstOfType(profile.itemsOwned, itemType);
}
