// Credits read from the tables: every shipped asset is credited; bad rows and tables are logged.
#include "menu/AssetCredits.h"

#include "support/AssetFixture.h"

#include <gtest/gtest.h>

// Checks the credit tables, first in a small folder written for the test and then in the shipped
// assets. Load() still returns true when a row is skipped or a table is absent, so the first test
// also reads the log. The shipped test goes both ways: from each credit to its file, and from each
// file in the listed folders back to a credit.
TEST(AssetCredits, ReadsRowsByColumnNameAndSkipsIncompleteOnes) {
    TempAssetFolder folder;
    // Line ends are mixed: a carriage return left in place would spoil the last column's name and
    // Owl's address. Fox has no author, and the last row stops before its address column.
    const auto table = folder.Write(
        "pictures/catalogue.tsv", "set\tfile\ttitle\tauthor\tlicence\tsource_url\r\n"
                                  "builtin\tcatalogue/owl.jpg\tOwl\tAnn\tCC0-1.0\thttps://example.org/owl\r\n"
                                  "builtin\tcatalogue/fox.jpg\tFox\t\tCC0-1.0\t\n"
                                  "\n"
                                  "bundle\tbundle/B/pd.jpg\tOld map\tUnknown\tpublic-domain\n");
    LogCapture log;
    AssetCredits credits;
    EXPECT_TRUE(credits.Load(folder.path()));
    ASSERT_EQ(credits.Entries().size(), 2u);
    // The table's folder is put in front, so the path is relative to the asset root.
    EXPECT_EQ(credits.Entries()[0].file, "pictures/catalogue/owl.jpg");
    EXPECT_EQ(credits.ForPicture("owl")->Line(), "Owl by Ann (CC0-1.0), https://example.org/owl");
    EXPECT_EQ(credits.ForPicture("pd")->Line(), "Old map by Unknown (public domain)");
    EXPECT_FALSE(credits.ForPicture("fox"));
    EXPECT_TRUE(log.Contains({"catalogue.tsv", "line 3"}));
    // The sound and font tables are missing here.
    EXPECT_TRUE(log.Contains({"sounds.tsv"}));
    EXPECT_TRUE(log.Contains({"fonts.tsv"}));

    folder.Write("other.tsv", "file\ttitle\n");
    // A missing required column fails the whole table, unlike a bad row.
    EXPECT_FALSE(credits.LoadTable(folder.path() / "other.tsv", ""));
    EXPECT_TRUE(log.Contains({"other.tsv", "author"}));
}

TEST(AssetCreditsShipped, EveryPictureSoundAndFontFileIsCreditedAndExists) {
    const std::filesystem::path assets(TESSELLUNE_ASSETS_DIR);
    LogCapture log;
    AssetCredits credits;
    ASSERT_TRUE(credits.Load(assets));
    EXPECT_TRUE(log.lines.empty());
    std::size_t pictures = 0;
    for (const auto& credit : credits.Entries()) {
        EXPECT_TRUE(std::filesystem::exists(assets / credit.file)) << credit.file;
        // Every licence but the public domain has its text shipped.
        if (credit.licence != "public-domain") {
            EXPECT_TRUE(std::filesystem::exists(assets / "LICENSES" / (credit.licence + ".txt")))
                << credit.licence;
        }
        pictures += credit.file.starts_with("pictures/") ? 1 : 0;
    }
    // 42 built-in pictures and 30 from the bundle.
    EXPECT_EQ(pictures, 72u);
    for (const auto& dir : {"pictures/catalogue", "pictures/bundle/PuzzleBundle1", "sounds", "fonts"}) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / dir)) {
            if (entry.path().extension() == ".tsv") {
                continue;
            }
            // generic_string() uses forward slashes on every platform, which is the form
            // credit.file has.
            const std::string relative = std::filesystem::relative(entry.path(), assets).generic_string();
            bool found = false;
            for (const auto& credit : credits.Entries()) {
                found = found || credit.file == relative;
            }
            EXPECT_TRUE(found) << relative << " has no credit";
        }
    }
    EXPECT_NE(credits.CreditsText().find("Red panda by Mathias Appel (CC0-1.0)"), std::string::npos);
}
