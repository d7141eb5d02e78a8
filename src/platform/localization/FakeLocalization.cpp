// The fake's ready-made two-language set-up.
#include "platform/localization/FakeLocalization.h"

// Builds a two-locale set-up with a deliberate gap: German has no Tag/animals entry, so that key
// still reads "Animals" there.
void FakeLocalization::AddEnglishAndGerman() {
    AddLocale({"en", "English", "English"},
              {{"Main Table", {{"Solve Time", "Solve Time"}, {"Tag/animals", "Animals"}}}});
    AddLocale({"de", "German", "Deutsch"}, {{"Main Table", {{"Solve Time", "Lösungszeit"}}}});
    SetDefaultLocaleCode("en");
}
