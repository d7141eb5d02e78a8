// Localization: locale selection, English fallback, reading assets/locales/ and the shipped tables.
#include "platform/localization/LocalLocalization.h"

#include "platform/localization/FakeLocalization.h"
#include "support/AssetFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// The Shipped tests below read the real assets, so editing a translation or the picture catalogue
// can make them fail without a change in code.
const std::filesystem::path kShippedLocales = std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "locales";

// Writes one locale file named after its code, because the index in locales.json lists locales by
// code. Leaving a key out of mainTable is how a test makes a gap for the fallback to fill.
void WriteLocale(const TempAssetFolder& folder, const std::string& code, const std::string& english,
                 const std::string& native, const nlohmann::json& mainTable) {
    nlohmann::json data{{"code", code},
                        {"englishName", english},
                        {"nativeName", native},
                        {"tables", {{"Main Table", mainTable}}}};
    folder.Write(code + ".json", data.dump());
}

/// Markup tags ("<link=\"terms\">") and placeholders ("{0}") of a text, sorted.
std::vector<std::string> MarkupOf(const std::string& text) {
    std::vector<std::string> marks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The opening character decides which closing one to look for. An opening without its
        // partner is passed over as plain text.
        const char close = text[i] == '<' ? '>' : text[i] == '{' ? '}' : '\0';
        const std::size_t end = close ? text.find(close, i) : std::string::npos;
        if (end != std::string::npos) {
            marks.push_back(text.substr(i, end - i + 1));
            // Continues behind the mark, so a brace inside a tag belongs to the tag and is not
            // listed again.
            i = end;
        }
    }
    // Translations may move marks around within a sentence, so only the set and number of marks
    // count. "<b>{0}</b>" gives "</b>", "<b>", "{0}".
    std::sort(marks.begin(), marks.end());
    return marks;
}

} // namespace

TEST(LocalizationStore, MissingEntriesFallBackToTheDefaultLocale) {
    FakeLocalization fake;
    fake.AddEnglishAndGerman();
    ASSERT_TRUE(fake.SelectLocaleByEnglishName("German"));
    const StringTable* table = fake.GetTable(Localization::kMainTable);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetLocalizedString("Solve Time"), "Lösungszeit");
    // The German table has no such entry, so the English text comes through the same table object.
    EXPECT_EQ(table->GetLocalizedString("Tag/animals"), "Animals");
    // A key that neither locale has is told apart here: GetEntry on the table reports nothing,
    // while the store's GetLocalizedString hands the key back as visible text.
    EXPECT_EQ(table->GetEntry("Tag/unknown"), std::nullopt);
    EXPECT_EQ(fake.GetLocalizedString("Tag/unknown"), "Tag/unknown");
    EXPECT_EQ(fake.GetTable("Other Table"), nullptr);
}

TEST(LocalizationStore, SelectionByIndexNameAndDefault) {
    FakeLocalization fake;
    std::vector<std::string> changes;
    fake.SetLocaleChangedListener([&](const Locale& l) { changes.push_back(l.code); });
    // Before any locale is added, the getters give null and choosing the default reports failure.
    EXPECT_EQ(fake.SelectedLocale(), nullptr);
    EXPECT_EQ(fake.GetTable(Localization::kMainTable), nullptr);
    EXPECT_FALSE(fake.SelectDefaultLocale());

    fake.AddEnglishAndGerman();
    // With two locales the valid indexes are 0 and 1, so 2 is just past the end. Refused
    // selections leave the index at -1, meaning nothing selected.
    EXPECT_FALSE(fake.SelectLocale(2));
    EXPECT_FALSE(fake.SelectLocale(-1));
    EXPECT_FALSE(fake.SelectLocaleByEnglishName("Klingon"));
    EXPECT_EQ(fake.SelectedIndex(), -1);
    EXPECT_TRUE(fake.SelectLocale(1));
    EXPECT_EQ(fake.SelectedLocale()->nativeName, "Deutsch");
    EXPECT_TRUE(fake.SelectDefaultLocale());
    EXPECT_EQ(fake.SelectedIndex(), 0);
    // Only the two successful selections reached the listener; the refused ones did not.
    EXPECT_EQ(changes, (std::vector<std::string>{"de", "en"}));
}

TEST(LocalizationStore, ADefaultChosenAfterTheLocalesAreAddedStillFillsGaps) {
    FakeLocalization fake;
    // German is added while the default is not yet known, so its fallback cannot be settled at
    // this point. Setting the default code later has to reach tables that already exist.
    fake.AddLocale({"de", "German", "Deutsch"}, {{"Main Table", {{"a", "A-de"}}}});
    fake.AddLocale({"en", "English", "English"}, {{"Main Table", {{"a", "A"}, {"b", "B"}}}});
    fake.SetDefaultLocaleCode("en");
    ASSERT_TRUE(fake.SelectLocale(0));
    EXPECT_EQ(fake.GetLocalizedString("b"), "B");
    EXPECT_EQ(fake.GetLocalizedString("a"), "A-de");
}

TEST(FakeLocalization, CanBeToldToFailStartUp) {
    FakeLocalization fake;
    fake.AddEnglishAndGerman();
    EXPECT_TRUE(fake.Initialize());
    fake.failInitialize = true;
    EXPECT_FALSE(fake.Initialize());
    // A failed start also takes back the initialized state of the earlier success, and the call
    // counter includes failed attempts.
    EXPECT_FALSE(fake.IsInitialized());
    EXPECT_EQ(fake.initializeCalls, 2);
}

TEST(LocalLocalization, ReadsTheIndexInOrderAndSkipsBadLocaleFiles) {
    TempAssetFolder folder;
    LogCapture log;
    // Five codes are listed, but three are unusable: "xx" has no file, it.json breaks off in the
    // middle, and nl.json parses but has neither a code nor an English name.
    folder.Write("locales.json", R"({"defaultLocale": "en", "locales": ["fr", "en", "xx", "it", "nl"]})");
    WriteLocale(folder, "fr", "French", "Français", {{"Solve Time", "Temps"}});
    WriteLocale(folder, "en", "English", "English", {{"Solve Time", "Solve Time"}, {"Tag/sea", "Sea"}});
    folder.Write("it.json", R"({"englishName": "Italian", "tables": {"Main Table": {"Solve Time": )");
    folder.Write("nl.json", R"({"nativeName": "Nederlands", "tables": {}})");

    LocalLocalization localization(folder.path());
    ASSERT_TRUE(localization.Initialize());
    // The usable locales keep the order of the index, French before English, and the default comes
    // from defaultLocale and not from the first place.
    ASSERT_EQ(localization.AvailableLocales().size(), 2u);
    EXPECT_EQ(localization.AvailableLocales()[0].englishName, "French");
    EXPECT_EQ(localization.DefaultLocale()->code, "en");
    // Each skipped file is named in the log. The capture was created before Initialize so that it
    // sees these messages.
    EXPECT_TRUE(log.Contains({"xx.json"}));
    EXPECT_TRUE(log.Contains({"it.json"}));
    EXPECT_TRUE(log.Contains({"nl.json"}));

    ASSERT_TRUE(localization.SelectLocale(0));
    EXPECT_EQ(localization.GetLocalizedString("Solve Time"), "Temps");
    EXPECT_EQ(localization.GetLocalizedString("Tag/sea"), "Sea");
}

TEST(LocalLocalization, MissingOrBrokenIndexGivesNoLocales) {
    TempAssetFolder folder;
    LogCapture log;
    LocalLocalization localization(folder.path());
    EXPECT_FALSE(localization.Initialize());
    EXPECT_TRUE(localization.AvailableLocales().empty());
    EXPECT_EQ(localization.GetLocalizedString("Solve Time"), "Solve Time");
    // The same object is started a second time, now with an index that is valid JSON but has a
    // text where the list should be.
    folder.Write("locales.json", R"({"locales": "en"})");
    EXPECT_FALSE(localization.Initialize());
    EXPECT_TRUE(log.Contains({"locales.json"}));
}

TEST(LocalLocalizationShipped, EveryLocaleTranslatesEveryEnglishEntry) {
    LocalLocalization localization(kShippedLocales);
    ASSERT_TRUE(localization.Initialize());
    const auto& locales = localization.AvailableLocales();
    ASSERT_GE(locales.size(), 6u);
    ASSERT_TRUE(localization.SelectDefaultLocale());
    EXPECT_EQ(localization.SelectedLocale()->englishName, "English");
    // Copied because the loop selects other locales, and the comparison must keep using the
    // English entries.
    const StringTable english = *localization.GetTable(Localization::kMainTable);

    std::set<std::string> nativeNames;
    for (int i = 0; i < static_cast<int>(locales.size()); ++i) {
        ASSERT_TRUE(localization.SelectLocale(i));
        const Locale& locale = locales[static_cast<std::size_t>(i)];
        nativeNames.insert(locale.nativeName);
        const StringTable* table = localization.GetTable(Localization::kMainTable);
        ASSERT_NE(table, nullptr) << locale.code;
        for (const auto& [key, text] : english.OwnEntries()) {
            // Looks at the table's own entries: GetLocalizedString would fill a gap with the
            // English text and hide the missing translation.
            const auto own = table->OwnEntries().find(key);
            ASSERT_NE(own, table->OwnEntries().end()) << locale.code << " lacks " << key;
            EXPECT_FALSE(own->second.empty()) << locale.code << " " << key;
            // Links, colours and placeholders must survive translation.
            EXPECT_EQ(MarkupOf(own->second), MarkupOf(text)) << locale.code << " " << key;
        }
        // All English keys were found above, so an equal count rules out further keys.
        EXPECT_EQ(table->OwnEntries().size(), english.OwnEntries().size())
            << locale.code << " has extra keys";
    }
    // The set drops duplicates, so equal sizes mean that no two locales share a native name.
    EXPECT_EQ(nativeNames.size(), locales.size());
    // A name in Cyrillic shows that UTF-8 text comes through unchanged.
    EXPECT_TRUE(nativeNames.count("Русский"));
}

TEST(LocalLocalizationShipped, HoldsTheQuotedKeysAndEveryCatalogueTag) {
    LocalLocalization localization(kShippedLocales);
    ASSERT_TRUE(localization.Initialize());
    ASSERT_TRUE(localization.SelectDefaultLocale());
    const StringTable* table = localization.GetTable(Localization::kMainTable);
    ASSERT_NE(table, nullptr);
    for (const char* key : {"Solve Time", "MainMenu/Pieces Amount"}) {
        EXPECT_TRUE(table->HasEntry(key)) << key;
    }
    std::ifstream in(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "pictures" / "catalogue.json");
    const auto catalogue = nlohmann::json::parse(in);
    for (const auto& entry : catalogue.at("spriteTagsList")) {
        const std::string text = entry.get<std::string>();
        // Keeps what follows the first colon, so "cat:animals,sea" leaves "animals,sea". Without a
        // colon, find gives npos and adding 1 wraps to 0, which keeps the whole text.
        std::string tags = text.substr(text.find(':') + 1);
        for (std::size_t start = 0; start <= tags.size();) {
            // The last tag has no comma after it, so the end of the text stands in. For
            // "animals,sea" the commas are at 7 and then 11, the length; start becomes 12 and the
            // loop ends. An empty list still runs once and looks for "Tag/".
            const std::size_t comma = std::min(tags.find(',', start), tags.size());
            const std::string tag = tags.substr(start, comma - start);
            EXPECT_TRUE(table->HasEntry("Tag/" + tag)) << tag;
            start = comma + 1;
        }
    }
}
