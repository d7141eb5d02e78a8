// A scripted localization service for tests: locales are added in code, start-up can be made to fail.
#pragma once

#include "platform/localization/LocalizationStore.h"

class FakeLocalization : public LocalizationStore {
public:
    /// Initialize() then reports failure (the menu's guarded language step is tested with this).
    bool failInitialize = false;
    int initializeCalls = 0;

    bool Initialize() override {
        ++initializeCalls;
        SetInitialized(!failInitialize && !AvailableLocales().empty());
        return IsInitialized();
    }

    /// English and German with a few Main Table entries, English as the default.
    void AddEnglishAndGerman();
};
