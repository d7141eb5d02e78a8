// The save data's JSON text: round trip, stored key order, number forms and a tolerant but strict reader.
#include "state/SaveDataJson.h"

#include "state/SaveFormatError.h"
#include "state/StateTestSupport.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

using state_test::MakeSampleSaveData;
using Ordered = nlohmann::ordered_json;

namespace {

// Writes save trees to JSON text and reads them back, checking both directions against each other
// and against fixed expectations. Most round trips start from the shared sample save, while edge
// cases build a small SaveData or hand-written JSON. Written text is also parsed with nlohmann's
// ordered_json, which keeps keys in document order where the library's default type sorts them;
// KeysOf relies on that to expose the stored order. Refused input must surface as SaveFormatError,
// whose message gives the path to the faulty value.
std::vector<std::string> KeysOf(const Ordered& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

using Keys = std::vector<std::string>;

} // namespace

TEST(SaveDataJson, WrittenTextReadsBackToTheSameTree) {
    const SaveData original = MakeSampleSaveData();
    const std::string text = SaveDataJson::Write(original);
    const SaveData read = SaveDataJson::Read(text);

    // Equal texts cannot reveal a field that the writer leaves out, since it would be absent from
    // both. The direct comparisons below cover that gap for the fields they name.
    EXPECT_EQ(SaveDataJson::Write(read), text);
    // Spot checks that do not go through the writer.
    EXPECT_EQ(read.profile.coins, 1520);
    EXPECT_EQ(read.profile.prizeOpened, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(read.profile.prizeRewards[2], (GiftReward{GiftRewardType::Hints, 2}));
    ASSERT_EQ(read.profile.itemsOwned.size(), 3u);
    // Quotes, a backslash and a non-ASCII letter in one name take it through both escaping and
    // UTF-8 handling.
    EXPECT_EQ(read.profile.itemsOwned[0].type, "Lighthouse \"North\" \\ café");
    EXPECT_EQ(read.profile.itemsOwned[1].endTimeStr, "2027-01-05 18:00:00");
    EXPECT_EQ(read.profile.itemsOwned[2].category, GameItemCategory::GeneratedPuzzle);
    EXPECT_EQ(read.profile.playerStats, original.profile.playerStats);
    EXPECT_EQ(read.profile.firstTimeUserExperience, original.profile.firstTimeUserExperience);
    EXPECT_EQ(read.settings, original.settings);
    EXPECT_EQ(read.lastPuzzleImages, original.lastPuzzleImages);
    EXPECT_EQ(read.puzzleCustomSize, (Vector2{7.0f, 11.0f}));
    // Stops the test here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(read.prevPuzzleSaves.size(), 2u);
    const PuzzleSave& dunes = read.prevPuzzleSaves[1];
    const PuzzleSave& dunesBefore = original.prevPuzzleSaves[1];
    EXPECT_EQ(dunes.puzzleSettings.puzzleImageName, "Dunes");
    EXPECT_EQ(dunes.puzzleSettings.puzzleSize, (Vector2{5.0f, 3.0f}));
    // One piece for each cell of the 5 by 3 board.
    ASSERT_EQ(dunes.puzzlePiecesArr.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        const auto& piece = dunes.puzzlePiecesArr[i];
        const auto& before = dunesBefore.puzzlePiecesArr[i];
        EXPECT_EQ(piece.connectors, before.connectors) << i;
        EXPECT_EQ(piece.position, before.position) << i; // bit-exact floats
        EXPECT_EQ(piece.connectedMainPieceIndex, before.connectedMainPieceIndex) << i;
        EXPECT_EQ(piece.currentRotation, before.currentRotation) << i;
        EXPECT_EQ(piece.isInPlace, before.isInPlace) << i;
        EXPECT_EQ(piece.isInsideBoard, before.isInsideBoard) << i;
    }
    EXPECT_EQ(dunes.puzzleSolveTime, dunesBefore.puzzleSolveTime);
    EXPECT_EQ(dunes.progressSaveIndex, 1);
    EXPECT_EQ(dunes.preChosenPuzzleType, PreChosenPuzzleType::CreatedPuzzle);
    EXPECT_EQ(dunes.puzzleBGType, PuzzleBGType::Black);
}

// Key order is part of the stored format. Adding, renaming or moving a field in the writer has to
// be matched in these lists.
TEST(SaveDataJson, EveryRecordKeepsItsKeysInStoredOrder) {
    const Ordered json = Ordered::parse(SaveDataJson::Write(MakeSampleSaveData()));
    EXPECT_EQ(KeysOf(json),
              (Keys{"profile", "settings", "version", "timeStr", "startPlayTimeStr", "lastCloudSaveTimeStr",
                    "optedOutAnalytics", "reviewShown", "isGivenConsent", "playerAge", "puzzleSave",
                    "lastPuzzleImages", "isCheckedAttribution", "nextCreatedPuzzleIndex", "prevPuzzleSaves",
                    "assetPacksPaths", "puzzleCustomSize", "firstVersion"}));
    const Ordered& profile = json["profile"];
    EXPECT_EQ(KeysOf(profile),
              (Keys{"gems", "coins", "hints", "imageBgHints", "magicalZoomHints", "prizeStartStr",
                    "prizeOpened", "prizeRewards", "itemsOwned", "playerStats", "firstTimeUserExperience",
                    "equippedFinishEffect", "equippedShareSprayImage"}));
    EXPECT_EQ(KeysOf(profile["prizeRewards"][0]), (Keys{"giftType", "amount"}));
    EXPECT_EQ(KeysOf(profile["itemsOwned"][1]), (Keys{"type", "category", "isPermanent", "endTimeStr"}));
    EXPECT_EQ(KeysOf(profile["playerStats"]),
              (Keys{"gemsCollected", "coinsCollected", "hintsUsed", "timePlayed", "DaysPlayed",
                    "prizesCollected", "rewardAdsTried", "rewardAdsWatched", "adsClicked", "puzzlesCompleted",
                    "piecesPlacedCorrectly", "puzzlesStarted"}));
    EXPECT_EQ(KeysOf(profile["firstTimeUserExperience"]), (Keys{"firstAppOpen",
                                                                "firstPuzzlePieceMoved",
                                                                "firstPuzzlePiecePlaced",
                                                                "firstPuzzlePiecePlacedCorrectly",
                                                                "first5PuzzlePiecesPlacedCorrectly",
                                                                "first10PuzzlePiecesPlacedCorrectly",
                                                                "firstPiecesAreaScroll",
                                                                "firstZoom",
                                                                "firstZoomScroll",
                                                                "firstPuzzlePieceRotated",
                                                                "firstBGChange",
                                                                "firstPiecesTypeChange",
                                                                "firstShowFinalImage",
                                                                "firstPieceConnection",
                                                                "firstReturnPieces",
                                                                "firstPuzzleCreated",
                                                                "firstGalleryOpen",
                                                                "firstRandomPuzzleOpen",
                                                                "firstPuzzleSettingsOpen",
                                                                "firstDailyGiftClose"}));
    EXPECT_EQ(KeysOf(json["settings"]), (Keys{"bgmVolume", "sfxVolume", "quality", "isNotificationsEnabled",
                                              "isCloudSaveEnabled", "locale"}));
    // The current puzzle and a listed one must share the same layout. Pointers let the loop visit
    // both without copying the JSON trees.
    for (const Ordered* puzzle : {&json["puzzleSave"], &json["prevPuzzleSaves"][1]}) {
        EXPECT_EQ(KeysOf(*puzzle),
                  (Keys{"puzzleSettings", "puzzlePiecesArr", "isPuzzleCompleted", "nextZ", "puzzleSolveTime",
                        "hintsUsed", "puzzleBGType", "imageBgHintActivated", "preChosenPuzzleType",
                        "progressSaveIndex"}));
        EXPECT_EQ(KeysOf((*puzzle)["puzzleSettings"]),
                  (Keys{"connectorType", "puzzleSize", "puzzleImageName", "isRotatablePieces"}));
        EXPECT_EQ(KeysOf((*puzzle)["puzzleSettings"]["puzzleSize"]), (Keys{"x", "y"}));
        // Uses the second piece, so both sample puzzles need at least two.
        const Ordered& piece = (*puzzle)["puzzlePiecesArr"][1];
        EXPECT_EQ(KeysOf(piece), (Keys{"connectors", "isInPlace", "isInsideBoard", "position",
                                       "connectedMainPieceIndex", "currentRotation"}));
        EXPECT_EQ(KeysOf(piece["connectors"]), (Keys{"x", "y", "z", "w"}));
        EXPECT_EQ(KeysOf(piece["position"]), (Keys{"x", "y", "z"}));
    }
    EXPECT_EQ(KeysOf(json["puzzleCustomSize"]), (Keys{"x", "y"}));
}

// Enumerations are stored as plain numbers, so changing the numeric value of an enumerator would
// change the meaning of existing saves.
TEST(SaveDataJson, ValuesHaveTheirStoredKinds) {
    const std::string text = SaveDataJson::Write(MakeSampleSaveData());
    const Ordered json = Ordered::parse(text);
    EXPECT_EQ(json["puzzleSave"]["puzzleSettings"]["connectorType"], 4);
    EXPECT_EQ(json["puzzleSave"]["puzzleBGType"], 1);
    EXPECT_EQ(json["puzzleSave"]["puzzlePiecesArr"][3]["currentRotation"], 3);
    EXPECT_EQ(json["profile"]["itemsOwned"][1]["category"], 3);
    EXPECT_EQ(json["profile"]["prizeRewards"][0]["giftType"], 1);
    // Checks the JSON kind itself, so a connector written as 0 or 1 would fail.
    EXPECT_TRUE(json["puzzleSave"]["puzzlePiecesArr"][0]["connectors"]["x"].is_boolean());
    EXPECT_EQ(json["profile"]["itemsOwned"][0]["endTimeStr"], "") << "a permanent item has no end text";
    // A float widened to double before printing would give 0.10000000149011612 here instead of
    // 0.1.
    EXPECT_EQ(json["settings"]["quality"].dump(), "0.1");
    // Had the writer produced 7, the parser would have stored an integer and dumped it without the
    // point.
    EXPECT_EQ(json["puzzleCustomSize"]["x"].dump(), "7.0") << "floats keep a point";

    SaveData fresh;
    const Ordered blank = Ordered::parse(SaveDataJson::Write(fresh));
    EXPECT_EQ(blank["settings"]["locale"], "") << "an absent string is written as empty";
    // A puzzle without pieces still gets its key, with an empty array and not null.
    EXPECT_EQ(blank["puzzleSave"]["puzzlePiecesArr"], Ordered::array());
}

TEST(SaveDataJson, TextHasNoWhitespaceOutsideStrings) {
    const std::string text = SaveDataJson::Write(MakeSampleSaveData());
    // Tracks whether the scan is inside a string, because spaces are legitimate there, as in the
    // sample's time texts.
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character. Without this, the \" before North in the
                // sample would seem to end the string, and the rest would be judged with inside
                // and outside swapped.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else {
            ASSERT_EQ(std::string(" \n\t\r").find(c), std::string::npos) << "whitespace at " << i;
        }
    }
}

TEST(SaveDataJson, FloatsAreWrittenInTheirShortestRoundTripForm) {
    struct Case {
        float value;
        const char* text;
    };
    // 16777216 is 2 to the power 24 and must appear without an exponent. Negative zero must keep
    // both its sign and its point, because a bare -0 would be parsed as the integer 0.
    const Case cases[] = {{0.1f, "0.1"},         {1.0f, "1.0"},           {0.35f, "0.35"},
                          {-0.0123f, "-0.0123"}, {1234.567f, "1234.567"}, {16777216.0f, "16777216.0"},
                          {-0.0f, "-0.0"}};
    for (const Case& c : cases) {
        SaveData save;
        save.settings.bgmVolume = c.value;
        // Parsing and dumping again isolates the one number from the surrounding text.
        const Ordered json = Ordered::parse(SaveDataJson::Write(save));
        EXPECT_EQ(json["settings"]["bgmVolume"].dump(), c.text) << c.text;
    }
    // Extremes and values whose nearest double lies close to a midpoint between two floats.
    std::vector<float> hard = {FLT_MAX, -FLT_MAX, FLT_MIN,     std::numeric_limits<float>::denorm_min(),
                               1e-30f,  3.4e38f,  8.589973e9f, 1.0e23f};
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    // Without arguments the distribution covers the full 32-bit range, so any float bit pattern
    // can come up, including very small and very large magnitudes.
    std::uniform_int_distribution<std::uint32_t> bits;
    while (hard.size() < 2000) {
        std::uint32_t word = bits(random);
        float value = 0.0f;
        // Copying the bytes reinterprets the bits as a float without breaking the aliasing rules.
        std::memcpy(&value, &word, sizeof value);
        // Infinities and NaN are left out because the writer replaces them with 0. Rejected
        // patterns do not count, so the loop ends with exactly 2000 values: 8 fixed and 1992
        // random.
        if (std::isfinite(value)) {
            hard.push_back(value);
        }
    }
    SaveData save;
    PuzzleSave puzzle;
    for (const float value : hard) {
        PuzzlePieceSerialized piece;
        // Each value also tests its negative and a third of itself, which usually has a different
        // bit pattern; 2000 pieces therefore check 6000 floats.
        piece.position = {value, -value, value / 3.0f};
        puzzle.puzzlePiecesArr.push_back(piece);
    }
    save.prevPuzzleSaves.push_back(puzzle);
    const SaveData read = SaveDataJson::Read(SaveDataJson::Write(save));
    const auto& pieces = read.prevPuzzleSaves.at(0).puzzlePiecesArr;
    for (std::size_t i = 0; i < hard.size(); ++i) {
        const Vector3& before = puzzle.puzzlePiecesArr[i].position;
        // Comparing bytes tells -0.0 from 0.0, which == treats as equal. It relies on Vector3
        // holding nothing but its floats, without padding.
        EXPECT_EQ(std::memcmp(&pieces[i].position, &before, sizeof before), 0) << "float " << hard[i];
    }
}

TEST(SaveDataJson, NotFiniteFloatsAreWrittenAsZeroAndLogged) {
    // Has to exist before Write runs, or the log lines would be missed.
    LogCapture log;
    SaveData save;
    save.settings.sfxVolume = std::numeric_limits<float>::quiet_NaN();
    save.puzzleSave.nextZ = std::numeric_limits<float>::infinity();
    save.profile.playerStats.timePlayed = -std::numeric_limits<float>::infinity();
    const std::string text = SaveDataJson::Write(save);
    // These searches cover the whole text, keys included. A future key such as "info" would
    // contain "inf" and fail the test without any bad number.
    EXPECT_EQ(text.find("null"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    const SaveData read = SaveDataJson::Read(text);
    EXPECT_EQ(read.settings.sfxVolume, 0.0f);
    EXPECT_EQ(read.puzzleSave.nextZ, 0.0f);
    EXPECT_EQ(read.profile.playerStats.timePlayed, 0.0f);
    // The log line names the JSON key, which lets a maintainer find the field whose value was
    // lost.
    EXPECT_TRUE(log.HasLineStartingWith("A number that is not finite was written as 0: sfxVolume"));
    EXPECT_TRUE(log.HasLineStartingWith("A number that is not finite was written as 0: nextZ"));
}

TEST(SaveDataJson, StringsAreEscapedAndRepairedToValidUtf8) {
    SaveData save;
    // The first two strings are valid and must survive unchanged: control characters, a quote and
    // a backslash, then UTF-8 sequences of two, three and four bytes. The other three contain
    // broken sequences that the writer has to repair.
    save.lastPuzzleImages = {
        std::string("tab\tnew\nline\x01quote\"back\\slash"), "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA7\xA9",
        std::string("bad\xC3(\xFF end\xE2\x82"), "\xED\xA0\x80 surrogate", "\xC0\xAF overlong"};
    const std::string text = SaveDataJson::Write(save);
    const SaveData read = SaveDataJson::Read(text); // the text is valid JSON and UTF-8
    ASSERT_EQ(read.lastPuzzleImages.size(), 5u);
    EXPECT_EQ(read.lastPuzzleImages[0], save.lastPuzzleImages[0]);
    EXPECT_EQ(read.lastPuzzleImages[1], save.lastPuzzleImages[1]);
    // EF BF BD is the replacement character U+FFFD. C3 is replaced alone and the bracket after it
    // is kept, since it is not a continuation byte; FF gives one more. The cut-off pair E2 82
    // gives two, one for each byte.
    EXPECT_EQ(read.lastPuzzleImages[2], "bad\xEF\xBF\xBD(\xEF\xBF\xBD end\xEF\xBF\xBD\xEF\xBF\xBD");
    // ED A0 80 would encode a surrogate, which UTF-8 forbids. Only the first replacement is
    // checked, not how many follow.
    EXPECT_TRUE(read.lastPuzzleImages[3].starts_with("\xEF\xBF\xBD"));
    // C0 AF is a two-byte spelling of the slash, which fits in one byte, so both bytes are
    // replaced.
    EXPECT_TRUE(read.lastPuzzleImages[4].starts_with("\xEF\xBF\xBD\xEF\xBF\xBD overlong"));
    // JSON does not allow raw control characters in strings, so byte 1 must appear as an escape.
    EXPECT_NE(text.find("\\u0001"), std::string::npos);
}

TEST(SaveDataJson, ReaderSkipsUnknownKeysAndKeepsDefaultsForMissingOnes) {
    // Mixes unknown keys at several depths with records that are only partly filled. An empty
    // object is a valid record, and null is accepted for locale.
    const std::string text =
        R"({"futureField":{"deep":[1,2,{"x":null}]},"profile":{"coins":42,"newCurrency":9,
        "playerStats":{"DaysPlayed":3},"itemsOwned":[{"type":"sunset","extra":true}]},
        "puzzleSave":{"puzzlePiecesArr":[{"isInPlace":true},{}],"isPuzzleCompleted":false},
        "prevPuzzleSaves":[{}],"settings":{"locale":null},"version":0})";
    const SaveData read = SaveDataJson::Read(text);
    // Comparing with a fresh object follows the defaults if they change, while the literal values
    // below pin particular ones.
    const SaveData fresh;
    EXPECT_EQ(read.profile.coins, 42);
    EXPECT_EQ(read.profile.hints, fresh.profile.hints);
    EXPECT_EQ(read.profile.imageBgHints, 2);
    EXPECT_EQ(read.profile.playerStats.DaysPlayed, 3);
    EXPECT_EQ(read.profile.playerStats.coinsCollected, 0);
    ASSERT_EQ(read.profile.itemsOwned.size(), 1u);
    EXPECT_EQ(read.profile.itemsOwned[0].type, "sunset");
    EXPECT_FALSE(read.profile.itemsOwned[0].isPermanent);
    // A missing list stays empty; the reader does not create the three gifts that ClearPrizes
    // would.
    EXPECT_TRUE(read.profile.prizeOpened.empty());
    // Covers the null locale as well, which must leave the setting as a fresh save has it.
    EXPECT_EQ(read.settings, fresh.settings);
    EXPECT_EQ(read.assetPacksPaths, fresh.assetPacksPaths);
    EXPECT_EQ(read.firstVersion, "1.32");
    EXPECT_EQ(read.playerAge, -1);
    EXPECT_EQ(read.puzzleCustomSize, (Vector2{4.0f, 4.0f}));
    ASSERT_EQ(read.puzzleSave.puzzlePiecesArr.size(), 2u);
    EXPECT_TRUE(read.puzzleSave.puzzlePiecesArr[0].isInPlace);
    EXPECT_EQ(read.puzzleSave.puzzlePiecesArr[1].connectedMainPieceIndex, -1);
    // An explicit false has to override the default, which is true, as the empty record in
    // prevPuzzleSaves shows below.
    EXPECT_FALSE(read.puzzleSave.isPuzzleCompleted);
    EXPECT_EQ(read.puzzleSave.puzzleSettings.puzzleSize, (Vector2{4.0f, 4.0f}));
    ASSERT_EQ(read.prevPuzzleSaves.size(), 1u);
    EXPECT_TRUE(read.prevPuzzleSaves[0].isPuzzleCompleted);
    EXPECT_EQ(read.prevPuzzleSaves[0].progressSaveIndex, -1);
}

TEST(SaveDataJson, ReaderAcceptsByteOrderMarkAndSurroundingWhitespace) {
    const std::string json = SaveDataJson::Write(MakeSampleSaveData());
    // EF BB BF is the UTF-8 byte order mark. The second text has whitespace on both sides, and the
    // third puts a line break between the mark and the object.
    for (const std::string& text :
         {"\xEF\xBB\xBF" + json, " \r\n\t" + json + "\n\n  ", "\xEF\xBB\xBF\n" + json + "\n"}) {
        EXPECT_EQ(SaveDataJson::Write(SaveDataJson::Read(text)), json);
    }
}

TEST(SaveDataJson, ReaderRefusesTextThatIsNotASave) {
    // Values are never converted between kinds, so 1 is no boolean and 1.5 no integer. 4294967296
    // is 2 to the power 32 and would become 0 if cut to 32 bits. 1e39 fits a double but not a
    // float, whose limit is about 3.4e38. Content under unknown keys still has to be valid JSON,
    // even though its value is dropped.
    const char* texts[] = {
        "",
        "not json",
        "[]",
        "\"save\"",
        "{\"profile\":{\"coins\":1}",           // cut short
        "{} trailing",                          // more after the object
        "{\"profile\":[]}",                     // record of the wrong kind
        "{\"profile\":{\"coins\":\"many\"}}",   // integer field holding a string
        "{\"profile\":{\"coins\":1.5}}",        // integer field holding a fraction
        "{\"profile\":{\"coins\":4294967296}}", // out of int range
        "{\"settings\":{\"quality\":true}}",
        "{\"settings\":{\"quality\":1e39}}", // out of float range
        "{\"reviewShown\":1}",
        "{\"lastPuzzleImages\":\"one\"}",
        "{\"lastPuzzleImages\":[1]}",
        "{\"profile\":{\"prizeOpened\":[true,0]}}",
        "{\"firstVersion\":\"\xFF\"}",    // not UTF-8
        "{\"firstVersion\":\"a\tb\"}",    // raw control character
        "{\"firstVersion\":\"\\x41\"}",   // unknown escape
        "{\"firstVersion\":\"\\ud800\"}", // lone surrogate
        "{\"playerAge\":01}",
        "{\"playerAge\":+1}",
        "{\"settings\":{\"quality\":.5}}",
        "{\"settings\":{\"quality\":1.}}",
        "{\"unknown\":[1,2,}", // broken JSON inside a key the game does not know
        "{\"unknown\":tru}",
        "{\"version\":0,}",
        "{\"version\" 0}",
    };
    for (const char* text : texts) {
        // Another exception type would fail as well, so parser errors must reach the caller as
        // SaveFormatError.
        EXPECT_THROW(SaveDataJson::Read(text), SaveFormatError) << text;
    }
}

TEST(SaveDataJson, RefusalNamesTheField) {
    try {
        // The empty records before each faulty one are valid, which puts the error at index 1 in
        // both lists and shows that positions count from 0.
        SaveDataJson::Read(R"({"prevPuzzleSaves":[{},{"puzzlePiecesArr":[{},{"position":{"y":"up"}}]}]})");
        // Reached only if Read accepts the text; without it, the test would pass when nothing is
        // thrown.
        FAIL() << "expected a refusal";
    } catch (const SaveFormatError& error) {
        // Compares the complete message, so any change to its wording or path format has to be
        // made here too.
        EXPECT_STREQ(
            error.what(),
            "The value of \"save.prevPuzzleSaves[1].puzzlePiecesArr[1].position.y\" is not a number");
    }
}

TEST(SaveDataJson, ReaderDecodesEscapesAndSkipsDeeplyNestedUnknownValues) {
    // The raw literal passes the backslashes to the reader undecoded. Hex digits appear in both
    // cases, and the last two escapes form a surrogate pair: d83e and dde9 combine to U+1F9E9,
    // four bytes in UTF-8.
    const std::string escaped = R"({"firstVersion":"\"\\\/\b\f\n\r\t\u0041\u00e9\u20AC\ud83e\udde9"})";
    EXPECT_EQ(SaveDataJson::Read(escaped).firstVersion,
              "\"\\/\b\f\n\r\t\x41\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA7\xA9");

    // A reader that called itself once per level could exhaust the stack at this depth, so
    // skipping must not recurse. The playerAge that follows shows that reading resumes right after
    // the skipped value.
    const std::size_t depth = 200000;
    const std::string deep =
        "{\"unknown\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"playerAge\":18}";
    EXPECT_EQ(SaveDataJson::Read(deep).playerAge, 18);

    const std::string duplicate =
        R"({"playerAge":3,"lastPuzzleImages":["a"],"playerAge":5,"lastPuzzleImages":["b","c"]})";
    const SaveData read = SaveDataJson::Read(duplicate);
    EXPECT_EQ(read.playerAge, 5) << "the last of two equal keys wins";
    // The second list replaces the first; appending would have given a, b, c.
    EXPECT_EQ(read.lastPuzzleImages, (std::vector<std::string>{"b", "c"}));
}
