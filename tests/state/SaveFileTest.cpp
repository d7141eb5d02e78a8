// The save file on disk: first launch, round trips, the log lines, the backup and the files kept aside,
// interrupted writes, the after-load step through the file, and a decode with an independent tool.
#include "state/SaveFile.h"

#include "state/EncryptedContainer.h"
#include "state/SaveDataJson.h"
#include "state/SaveKeys.h"
#include "state/StateTestSupport.h"

#include <BuildSettings.h>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

using state_test::ClockAt;
using state_test::MakeSampleSaveData;
using state_test::ReadBytes;
using state_test::WriteBytes;

namespace {

// The clock is pinned here because the expected names and texts below spell the moment out, as in
// "20261222-180000" and "2026-12-22 18:00:00". Changing it means changing those literals, and the
// sample's item that ends in January must still be running.
const DateTime kToday = DateTime::FromParts(2026, 12, 22, 18, 0, 0);

// GoogleTest builds this fixture anew for each test, so every test begins with a directory, log
// and clock of its own. Within a test the log keeps growing, which is why several tests clear it
// before the phase they want to check.
class SaveFileTest : public ::testing::Test {
protected:
    TempDir dir;
    LogCapture log;
    ClockAt clock{kToday};
    // The path is built from dir, and members are initialised in the order of their declaration,
    // so dir has to stay above this line.
    SaveFile file{dir / "save.bin", SaveKeys::SaveFileKey()};

    // Opens the container without going through Load, so a test sees the exact payload, its
    // closing line feed included, before any parsing or repair.
    std::string Decrypt(const std::filesystem::path& path) const {
        const crypto::Bytes payload = EncryptedContainer::Open(ReadBytes(path), SaveKeys::SaveFileKey());
        return {payload.begin(), payload.end()};
    }
    // Seals any text with the real key. The container itself is then valid, and whether a load
    // succeeds depends on the text alone.
    void WriteContainer(const std::filesystem::path& path, std::string_view payload) const {
        WriteBytes(path, EncryptedContainer::Seal(
                             {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()},
                             SaveKeys::SaveFileKey()));
    }
    /// A held save data that a failed load must reset, to tell "reset" from "untouched".
    static SaveData Held() {
        // 999 and true differ from the fresh values 0 and false, and 999 also differs from the
        // coins the tests save (1520, 1600, 1400, 5), so a leftover value can't pass for a loaded
        // one.
        SaveData held;
        held.profile.coins = 999;
        held.isGivenConsent = true;
        return held;
    }
};

} // namespace

TEST_F(SaveFileTest, FirstLaunchWithoutAFileGivesAFreshSave) {
    SaveData held = Held();
    // False means that nothing was loaded from disk. The argument is usable all the same, since
    // Load has replaced what it held with a fresh save.
    EXPECT_FALSE(file.Load(held));
    EXPECT_EQ(log.lines.front(), "Load");
    // A missing file takes the same logging path as an unreadable one; the first launch has no
    // message of its own here.
    EXPECT_TRUE(log.HasLineStartingWith("Failed to load. "));
    EXPECT_FALSE(log.HasLineStartingWith("Loaded successfully"));
    EXPECT_EQ(held.profile.coins, 0);
    EXPECT_FALSE(held.isGivenConsent);
    EXPECT_EQ(held.playerAge, -1);
    EXPECT_EQ(held.version, 0);
    EXPECT_EQ(held.firstVersion, BuildSettings::version);
    // The fresh save is stamped with the current moment of the test clock, not left with an empty
    // time.
    EXPECT_EQ(held.timeStr, kToday.ToText());
    EXPECT_TRUE(dir.Files().empty()) << "loading writes nothing";
}

TEST_F(SaveFileTest, SavedDataLoadsBackWithTheLogLinesInOrder) {
    SaveData original = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(original));
    EXPECT_EQ(original.timeStr, kToday.ToText()) << "saving refreshes the save moment";
    const std::vector<std::string> saveLines = log.lines;
    ASSERT_EQ(saveLines.size(), 3u);
    EXPECT_EQ(saveLines[0], "Save");
    // The expected text is built from original after Save has refreshed it, so the logged JSON has
    // to carry the new save moment as well.
    EXPECT_EQ(saveLines[1], "Saving: " + SaveDataJson::Write(original));
    EXPECT_EQ(saveLines[2], "Saved successfully");

    log.lines.clear();
    // Starting from the held values shows that Load overwrites them; an untouched argument would
    // still have 999 coins.
    SaveData loaded = Held();
    ASSERT_TRUE(file.Load(loaded));
    EXPECT_EQ(SaveDataJson::Write(loaded), SaveDataJson::Write(original));
    // The JSON has a timeStr key but none for time, so equal texts prove nothing about this parsed
    // field and it needs a check of its own.
    EXPECT_EQ(loaded.time, kToday);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "Load");
    // The logged message is the whole decrypted payload, and that ends in a line feed which
    // SaveDataJson::Write does not add.
    EXPECT_EQ(log.lines[1], "The decrypted message: " + SaveDataJson::Write(original) + "\n");
    EXPECT_EQ(log.lines[2], "Loaded successfully");
}

TEST_F(SaveFileTest, PayloadIsTheJsonTextFollowedByOneLineFeed) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    const std::string payload = Decrypt(dir / "save.bin");
    // With fewer than two bytes the unsigned subtraction below would wrap round and substr would
    // throw, so the test stops here first.
    ASSERT_GE(payload.size(), 2u);
    EXPECT_EQ(payload.substr(payload.size() - 2), "}\n");
    EXPECT_EQ(payload.front(), '{');
    EXPECT_EQ(payload, SaveDataJson::Write(save) + "\n");
    // These three bytes are the UTF-8 byte order mark. Loading accepts one, but saving must not
    // write it.
    EXPECT_FALSE(payload.starts_with("\xEF\xBB\xBF"));
}

TEST_F(SaveFileTest, TwoSavesOfTheSameDataDifferButBothLoad) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    const crypto::Bytes first = ReadBytes(dir / "save.bin");
    ASSERT_TRUE(file.Save(save));
    const crypto::Bytes second = ReadBytes(dir / "save.bin");
    // The clock stands still, so both payloads are the same text. The difference can come only
    // from the sealing, which must not give equal output for equal input.
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadBytes(dir / "save.bin.bak"), first) << "the previous file is kept as the backup";

    // Either file must load by itself: what differs between two sealings travels inside the file,
    // not in the SaveFile object.
    for (const auto& bytes : {first, second}) {
        WriteBytes(dir / "save.bin", bytes);
        SaveData loaded;
        ASSERT_TRUE(file.Load(loaded));
        EXPECT_EQ(SaveDataJson::Write(loaded), SaveDataJson::Write(save));
    }
}

TEST_F(SaveFileTest, FilesWithoutAChecksumLoadAndTheReaderIsTolerant) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    crypto::Bytes bytes = ReadBytes(dir / "save.bin");
    // The first four bytes hold the checksum. If they were zero already, the fill below would
    // change nothing and the test would prove nothing.
    ASSERT_NE(crypto::Bytes(bytes.begin(), bytes.begin() + 4), crypto::Bytes(4, 0));
    // Four zero bytes stand for "no checksum", so the load has to go on without comparing one.
    std::fill(bytes.begin(), bytes.begin() + 4, 0); // as written by older builds
    WriteBytes(dir / "save.bin", bytes);
    SaveData loaded;
    // There has been one save so far and hence no backup, so this success has to come from the
    // altered file itself.
    EXPECT_TRUE(file.Load(loaded));
    EXPECT_EQ(loaded.profile.coins, 1520);

    // In front of the JSON come a byte order mark, a space and a line break; behind it line feeds,
    // a tab and a space. None of these may make the parse fail.
    WriteContainer(dir / "save.bin", "\xEF\xBB\xBF \r\n" + SaveDataJson::Write(save) + "\n\n\t ");
    SaveData tolerant;
    EXPECT_TRUE(file.Load(tolerant));
    EXPECT_EQ(tolerant.profile.coins, 1520);
}

TEST_F(SaveFileTest, UnreadableSaveFallsBackToTheBackupAndIsKeptAside) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    save.profile.coins = 1600;
    // The second save moves the first file to the backup name. The two differ in their coins, so
    // the loaded number tells which file was read.
    ASSERT_TRUE(file.Save(save)); // save.bin holds 1600, the backup 1520

    const crypto::Bytes good = ReadBytes(dir / "save.bin");
    crypto::Bytes altered = good;
    // The text is encrypted in blocks of 16 bytes, and size - 20 falls in the last but one, which
    // runs from size - 32 to size - 17. In CBC mode one flipped bit there garbles that block and
    // changes one bit of the last block.
    altered[altered.size() - 20] ^= 0x10;
    // A well-formed container under another key: 64 hex digits give 32 key bytes, the length
    // AES-256 takes. Its form is right, so it can be refused only for what the key has to do with
    // it.
    crypto::Bytes wrongKey = EncryptedContainer::Seal(std::vector<std::uint8_t>(good.begin(), good.end()),
                                                      *SaveKeys::ParseHex(std::string(64, 'b')));
    // Each entry fails for a different reason. 19 bytes are one fewer than the 20-byte header.
    // Cutting 16 bytes removes exactly one cipher block, so the length still looks plausible. "[]"
    // opens with the right key and is valid JSON, but it is an array where an object is needed.
    const std::pair<const char*, crypto::Bytes> damages[] = {
        {"empty", {}},
        {"shorter than the header", crypto::Bytes(good.begin(), good.begin() + 19)},
        {"cut short", crypto::Bytes(good.begin(), good.end() - 16)},
        {"altered", altered},
        {"other key", wrongKey},
        {"not a save",
         EncryptedContainer::Seal(std::vector<std::uint8_t>{'[', ']'}, SaveKeys::SaveFileKey())},
    };
    for (const auto& [name, damaged] : damages) {
        SCOPED_TRACE(name);
        const crypto::Bytes backup = ReadBytes(dir / "save.bin.bak");
        WriteBytes(dir / "save.bin", damaged);
        log.lines.clear();
        SaveData held = Held();
        // Load returns true when the backup could be read, although the main file failed; the log
        // is what tells the two cases apart.
        ASSERT_TRUE(file.Load(held));
        EXPECT_EQ(held.profile.coins, 1520) << "the backup's data";
        EXPECT_TRUE(log.HasLineStartingWith("Failed to load. "));
        // One call writes both lines: first the failure of save.bin, then the success of the
        // backup.
        EXPECT_LT(log.IndexOf("Failed to load. "), log.IndexOf("Loaded successfully"));

        // The damaged file is kept under another name; the backup stays as it was.
        const std::vector<std::string> files = dir.Files();
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0], "save.bin.bak");
        // The name carries the clock's date and time. A prefix is compared because a number may
        // follow when the name is already taken.
        EXPECT_TRUE(files[1].starts_with("save.bin.unreadable-20261222-180000")) << files[1];
        EXPECT_EQ(ReadBytes(dir / files[1]), damaged);
        EXPECT_EQ(ReadBytes(dir / "save.bin.bak"), backup);
        // The clock does not move, so without this the next pass would find three files and a
        // numbered name.
        std::filesystem::remove(dir / files[1]);

        // The next save does not replace the good backup with the damaged file.
        ASSERT_TRUE(file.Save(held));
        // Load moved the damaged file away, so this save found no save.bin to turn into a backup,
        // and the earlier backup was left alone.
        EXPECT_EQ(ReadBytes(dir / "save.bin.bak"), backup);
        WriteBytes(dir / "save.bin", good);
    }
}

TEST_F(SaveFileTest, EveryFlippedBitOfTheVectorIsCaughtAndTheBackupLoads) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    save.profile.coins = 1600;
    ASSERT_TRUE(file.Save(save)); // save.bin holds 1600, the backup 1520
    const crypto::Bytes good = ReadBytes(dir / "save.bin");
    // The backup is read once, as nothing in the loop saves; each pass compares the file with
    // these same bytes.
    const crypto::Bytes backup = ReadBytes(dir / "save.bin.bak");

    // A changed vector changes only the first 16 bytes of the text, '{"profile":{"gem': without a check
    // the profile's key is skipped as unknown and the load "succeeds" with a new profile.
    for (std::size_t bit = 0; bit < 128; ++bit) {
        SCOPED_TRACE("bit " + std::to_string(bit));
        crypto::Bytes damaged = good;
        // The vector follows the four checksum bytes, at offsets 4 to 19. Bit 13, for example,
        // gives byte 4 + 1 = 5 and mask 1 << 5 = 0x20; bit 127 gives byte 19 and mask 0x80.
        damaged[4 + bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        WriteBytes(dir / "save.bin", damaged);
        SaveData held = Held();
        ASSERT_TRUE(file.Load(held));
        // 1600 here would mean that the damaged file had been accepted. The padding at the end of
        // the text is intact after such a change, so decryption alone reports no error, and the
        // checksum has to cover the vector too.
        EXPECT_EQ(held.profile.coins, 1520) << "the backup's data";
        EXPECT_TRUE(log.HasLineStartingWith("Failed to load. The file is damaged"));
        const std::vector<std::string> files = dir.Files();
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(ReadBytes(dir / files[1]), damaged) << "kept aside as " << files[1];
        EXPECT_EQ(ReadBytes(dir / "save.bin.bak"), backup);
        std::filesystem::remove(dir / files[1]);
        WriteBytes(dir / "save.bin", good);
    }
}

TEST_F(SaveFileTest, WhenNeitherFileLoadsBothAreKeptAsideAndTheGameStartsAfresh) {
    // After the 20-byte header 30 bytes remain, which is no whole number of 16-byte blocks, so
    // this can't be a container.
    WriteBytes(dir / "save.bin", crypto::Bytes(50, 0x11));
    WriteContainer(dir / "save.bin.bak", "{\"version\":0}\n"); // readable JSON, but its dates are missing
    SaveData held = Held();
    // With both files refused, the result is the same as at a first launch: false, and a fresh
    // save in place of the held one.
    EXPECT_FALSE(file.Load(held));
    EXPECT_EQ(held.profile.coins, 0);
    EXPECT_FALSE(held.isGivenConsent);

    const std::vector<std::string> files = dir.Files();
    ASSERT_EQ(files.size(), 2u);
    // The backup keeps its own name in front of the suffix, so the two files kept in the same
    // second don't collide.
    EXPECT_EQ(files[0], "save.bin.bak.unreadable-20261222-180000");
    EXPECT_EQ(files[1], "save.bin.unreadable-20261222-180000");
    EXPECT_EQ(ReadBytes(dir / files[1]), crypto::Bytes(50, 0x11));

    ASSERT_TRUE(file.Save(held)); // the fresh save replaces nothing that was kept
    // Two files kept aside and the new save.bin. There is no backup yet, because this save had no
    // earlier file to rotate.
    EXPECT_EQ(dir.Files().size(), 3u);
    SaveData again;
    EXPECT_TRUE(file.Load(again));

    // A second unreadable file on the same second gets a name of its own.
    WriteBytes(dir / "save.bin", crypto::Bytes(30, 0x22));
    // No backup may step in for the file just spoilt. If none exists, remove returns false and
    // does no harm.
    std::filesystem::remove(dir / "save.bin.bak");
    SaveData third;
    EXPECT_FALSE(file.Load(third));
    // The name without a number still belongs to the 50 bytes kept earlier, so "-1" is added and
    // the older file is not overwritten.
    EXPECT_EQ(ReadBytes(dir / "save.bin.unreadable-20261222-180000-1"), crypto::Bytes(30, 0x22));
}

TEST_F(SaveFileTest, WriteFailingPartWayLeavesTheOldFileAndTheDataInMemory) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    const crypto::Bytes before = ReadBytes(dir / "save.bin");

    // Same path and key as file, but with a write function that puts half the bytes on disk and
    // then fails as a full disk would. This leaves a partial temporary file for the writer to deal
    // with.
    const SaveFile failing(dir / "save.bin", SaveKeys::SaveFileKey(),
                           AtomicFileWriter([](int fd, std::span<const std::uint8_t> bytes) {
                               AtomicFileWriter::WriteAll(fd, bytes.first(bytes.size() / 2));
                               throw std::system_error(ENOSPC, std::generic_category(),
                                                       "Cannot write the file");
                           }));
    // Without moving the clock, a refreshed save moment would equal the old one and the check of
    // timeStr below could not fail.
    clock.Set(kToday.AddSeconds(90));
    save.profile.coins = 5;
    const std::string timeStr = save.timeStr;
    log.lines.clear();
    // The exception from the write function does not leave Save; it becomes false and a log line
    // that begins with the exception's own message.
    EXPECT_FALSE(failing.Save(save));
    EXPECT_TRUE(log.HasLineStartingWith("Failed to save. Cannot write the file"));
    EXPECT_FALSE(log.HasLineStartingWith("Saved successfully"));
    EXPECT_EQ(save.timeStr, timeStr) << "a failed save leaves the save data as it was";
    EXPECT_EQ(save.profile.coins, 5);
    EXPECT_EQ(ReadBytes(dir / "save.bin"), before);
    // That save.bin.bak is missing shows the order of work: the old file is moved to the backup
    // name only after the new content has been written in full.
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"save.bin"})) << "no temporary file and no rotation";

    SaveData loaded;
    // The old file still loads with 1520 coins, not the 5 that exist in memory alone.
    ASSERT_TRUE(file.Load(loaded));
    EXPECT_EQ(loaded.profile.coins, 1520);
}

TEST_F(SaveFileTest, ASaveStoppedAtAnyStepLeavesTheLastGoodSaveForTheNextStart) {
    using Step = AtomicFileWriter::Step;
    SaveData save = MakeSampleSaveData();
    save.profile.coins = 1400;
    ASSERT_TRUE(file.Save(save));
    save.profile.coins = 1520;
    // The backup differs on purpose: 1400 after a load would mean that the next start had fallen
    // back further than it had to.
    ASSERT_TRUE(file.Save(save)); // the last good save: 1520; its backup: 1400

    // The two ways differ in what runs afterwards. _exit ends the process with no destructors or
    // handlers, so leftovers stay on disk; the exception unwinds through the writer, which can
    // tidy up.
    const std::pair<const char*, std::function<void(Step)>> stops[] = {
        {"crash", [](Step) { ::_exit(0); }},
        {"failure", [](Step) { throw std::system_error(EIO, std::generic_category(), "Stopped"); }},
    };
    // The places where a save can be stopped, each taken just before the step is done. Before the
    // last one the old save.bin already has the backup name, so for a moment there is no save.bin
    // at all.
    const std::pair<const char*, Step> steps[] = {
        {"write", Step::Write},
        {"flush", Step::Flush},
        {"rename of the backup", Step::KeepBackup},
        {"rename of the new file", Step::Replace},
    };
    for (const auto& [how, stop] : stops) {
        for (const auto& [stepName, step] : steps) {
            SCOPED_TRACE(std::string(how) + " before the " + stepName);
            // The empty first argument leaves the writing itself as it is; the second is called
            // with each step and acts on the chosen one.
            const SaveFile stopping(dir / "save.bin", SaveKeys::SaveFileKey(),
                                    AtomicFileWriter({}, [&, at = step](Step now) {
                                        if (now == at) {
                                            stop(now);
                                        }
                                    }));
            SaveData changed = save;
            // 5 coins mark the save that is stopped. Finding them after a restart would mean that
            // an unfinished save had become visible.
            changed.profile.coins = 5;
            if (std::string(how) == "crash") {
                // The process ends at that step, as a killed game would: nothing is cleaned up.
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                // The child must leave through _exit on both paths. Returning would let it run the
                // rest of the test and delete the shared temporary directory.
                if (child == 0) {
                    stopping.Save(changed);
                    ::_exit(1); // the step was never reached
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                // Code 0 comes from the stop function and 1 from a Save that ran to its end. A
                // child ended by a signal fails WIFEXITED, so a real crash is not taken for the
                // planned one.
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "stopped at the step";
            } else {
                EXPECT_FALSE(stopping.Save(changed));
                EXPECT_TRUE(log.HasLineStartingWith("Failed to save. Stopped"));
                EXPECT_EQ(changed.profile.coins, 5) << "the data in memory stays";
            }

            // The next start reads the last good save, and its first save works.
            SaveData next = Held();
            // For a crash before the last rename this reads the backup, which by then is the 1520
            // file; before the earlier steps save.bin is still in place.
            ASSERT_TRUE(file.Load(next));
            EXPECT_EQ(next.profile.coins, 1520);
            // Besides proving that a leftover temporary file is no obstacle, this save puts both
            // files back in place for the next pass of the loops.
            ASSERT_TRUE(file.Save(next));
            SaveData after;
            ASSERT_TRUE(file.Load(after));
            EXPECT_EQ(after.profile.coins, 1520);
            EXPECT_FALSE(std::filesystem::exists(dir / "save.bin.tmp"));
            // Exactly two files: a missing save.bin is no damaged file, so nothing may have been
            // kept under an "unreadable" name.
            EXPECT_EQ(dir.Files(), (std::vector<std::string>{"save.bin", "save.bin.bak"}))
                << "nothing was unreadable";
        }
    }
}

TEST_F(SaveFileTest, FilesLeftByACrashMidSaveStillLoad) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    const crypto::Bytes good = ReadBytes(dir / "save.bin");

    // Killed while writing the temporary file: the half-written file is not read.
    WriteBytes(dir / "save.bin.tmp", crypto::Bytes(good.begin(), good.begin() + good.size() / 2));
    SaveData loaded;
    ASSERT_TRUE(file.Load(loaded));
    EXPECT_EQ(loaded.profile.coins, 1520);
    // The half-written file still lies under the temporary name; the save has to replace it rather
    // than fail on it or add to it.
    ASSERT_TRUE(file.Save(loaded));
    EXPECT_FALSE(std::filesystem::exists(dir / "save.bin.tmp"));

    // Killed between the two renames: only the backup is there.
    std::filesystem::rename(dir / "save.bin", dir / "save.bin.bak");
    SaveData fromBackup;
    // A missing save.bin with a readable backup counts as a successful load, unlike the first
    // launch, where neither exists.
    ASSERT_TRUE(file.Load(fromBackup));
    EXPECT_EQ(fromBackup.profile.coins, 1520);
}

TEST_F(SaveFileTest, LoadingRunsTheAfterLoadStep) {
    SaveData save = MakeSampleSaveData();
    GameItem expiring("weekend", GameItemCategory::ShareSprayImage, false);
    expiring.endTime = kToday.AddDays(1);
    // The text is derived from endTime, so both forms of the date in the item agree when it is
    // written.
    expiring.endTimeStr = expiring.endTime.ToText();
    save.profile.itemsOwned.push_back(expiring);
    ASSERT_TRUE(file.Save(save));

    // The clock now shows 24 December, 18:00, while the item ended on the 23rd at the same hour.
    clock.Set(kToday.AddDays(2)); // the item ended while the app was closed; a new day began
    SaveData loaded;
    ASSERT_TRUE(file.Load(loaded));
    // Four items were saved and one has ended. The three others must keep their order, as the
    // checks by index below rely on it.
    ASSERT_EQ(loaded.profile.itemsOwned.size(), 3u);
    EXPECT_EQ(loaded.profile.itemsOwned[0].type, "Lighthouse \"North\" \\ café");
    // Quotes, a backslash and an accented letter also check that JSON escaping and UTF-8 survive
    // the way to disk and back.
    EXPECT_EQ(loaded.profile.itemsOwned[1].type, "confetti") << "ends in January, still owned";
    EXPECT_EQ(loaded.profile.itemsOwned[2].type, "/CreatedPuzzles/GeneratedPuzzle_3.bin");
    EXPECT_EQ(loaded.GetOwnedItem("weekend"), nullptr);
    EXPECT_EQ(loaded.profile.playerStats.DaysPlayed, 15);
    EXPECT_EQ(loaded.profile.prizeOpened, (std::vector<bool>{false, false, false}));

    // Saving renews the stored save moment, so the next load happens on the same day as the save
    // and must not count that day twice.
    ASSERT_TRUE(file.Save(loaded));
    SaveData sameDay;
    ASSERT_TRUE(file.Load(sameDay));
    EXPECT_EQ(sameDay.profile.playerStats.DaysPlayed, 15) << "loading again on the same day";
}

TEST_F(SaveFileTest, ValuesNoRuleAllowsAreBroughtIntoRangeAndUnplayablePuzzlesDroppedTheRestKept) {
    using Json = nlohmann::ordered_json;
    SaveData sample =
        MakeSampleSaveData(); // current puzzle 3 x 4 "Harbour"; then 2 x 2 "Meadow", 5 x 3 "Dunes"
    ASSERT_TRUE(file.Save(sample));
    // The base for all cases is what a real save wrote, so each case differs from a valid file in
    // just the fields it changes.
    const Json original = Json::parse(Decrypt(dir / "save.bin"));

    // One row of the table: change edits the JSON, check looks at the loaded result, and logged is
    // the start of a line that Load must write.
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        std::function<void(const SaveData&)> check;
        const char* logged;
    };
    // A dropped current puzzle leaves an empty one of 4 x 4 that counts as completed, so the game
    // finds nothing to resume. The two previous puzzles must not go with it.
    const auto currentDropped = [](const SaveData& s) {
        EXPECT_TRUE(s.puzzleSave.isPuzzleCompleted) << "nothing to continue";
        EXPECT_TRUE(s.puzzleSave.puzzlePiecesArr.empty());
        EXPECT_EQ(s.puzzleSave.puzzleSettings.puzzleSize, (Vector2{4.0f, 4.0f}));
        EXPECT_EQ(s.prevPuzzleSaves.size(), 2u);
    };
    // The sample's current puzzle is 3 x 4, hence 12 pieces.
    const auto currentKept = [](const SaveData& s) {
        EXPECT_FALSE(s.puzzleSave.isPuzzleCompleted);
        EXPECT_EQ(s.puzzleSave.puzzlePiecesArr.size(), 12u);
    };
    // ASSERT_EQ leaves just this lambda, which is enough to keep the index below from reading an
    // empty list.
    const auto onlyDunesLeft = [](const SaveData& s) {
        ASSERT_EQ(s.prevPuzzleSaves.size(), 1u);
        EXPECT_EQ(s.prevPuzzleSaves[0].puzzleSettings.puzzleImageName, "Dunes");
    };
    const auto onlyMeadowLeft = [](const SaveData& s) {
        ASSERT_EQ(s.prevPuzzleSaves.size(), 1u);
        EXPECT_EQ(s.prevPuzzleSaves[0].puzzleSettings.puzzleImageName, "Meadow");
    };
    // Three outcomes are covered: a plain value is set into its range, a bad item or gift is
    // removed or emptied, and a puzzle that can't be played is dropped whole. The piece cases sit
    // on the borders: 11 pieces for a size of 12, turn 4 where 0 to 3 exist, and group 15 in a 5 x
    // 3 puzzle whose pieces are numbered 0 to 14.
    const Case cases[] = {
        {"negative coins", [](Json& j) { j["profile"]["coins"] = -5; },
         [](const SaveData& s) { EXPECT_EQ(s.profile.coins, 0); },
         "The saved coins -5 are below 0; set to 0"},
        {"negative hints and gems",
         [](Json& j) {
             j["profile"]["hints"] = -1;
             // The lowest 32-bit int. Written as one literal, 2147483648 would not fit an int
             // before the minus sign was applied.
             j["profile"]["gems"] = -2147483647 - 1;
         },
         [](const SaveData& s) {
             EXPECT_EQ(s.profile.hints, 0);
             EXPECT_EQ(s.profile.gems, 0);
             EXPECT_EQ(s.profile.coins, 1520);
         },
         "The saved hints -1 are below 0; set to 0"},
        {"volumes and quality outside 0..1",
         [](Json& j) {
             // One value too high and one too low, each to be moved to its nearer end: 3 becomes 1
             // and -0.5 becomes 0.
             j["settings"]["bgmVolume"] = 3;
             j["settings"]["sfxVolume"] = -0.5;
             j["settings"]["quality"] = 1.5;
         },
         [](const SaveData& s) {
             EXPECT_EQ(s.settings.bgmVolume, 1.0f);
             EXPECT_EQ(s.settings.sfxVolume, 0.0f);
             EXPECT_EQ(s.settings.quality, 1.0f);
         },
         "The saved music volume 3 is outside 0..1; set to 1"},
        {"an item of a category that does not exist",
         [](Json& j) { j["profile"]["itemsOwned"][0]["category"] = 2; },
         [](const SaveData& s) {
             ASSERT_EQ(s.profile.itemsOwned.size(), 2u);
             EXPECT_EQ(s.profile.itemsOwned[0].type, "confetti");
         },
         "Dropped the owned item \"Lighthouse"},
        {"a gift of a kind that does not exist",
         [](Json& j) { j["profile"]["prizeRewards"][0]["giftType"] = 7; },
         [](const SaveData& s) {
             EXPECT_EQ(s.profile.prizeRewards[0], GiftReward{});
             EXPECT_EQ(s.profile.prizeRewards[2].amount, 2);
         },
         "The saved daily gift of the unknown kind 7"},
        {"a board background that does not exist", [](Json& j) { j["puzzleSave"]["puzzleBGType"] = 9; },
         [&](const SaveData& s) {
             currentKept(s);
             EXPECT_EQ(s.puzzleSave.puzzleBGType, PuzzleBGType::White);
         },
         "The saved puzzle \"Harbour\" (2) has the unknown background 9; set to white"},
        {"current size -3 x 4",
         [](Json& j) {
             j["puzzleSave"]["puzzleSettings"]["puzzleSize"] = {{"x", -3}, {"y", 4}};
         },
         currentDropped, "Dropped the saved puzzle \"Harbour\" (2): its size -3 x 4 cannot be played"},
        {"current size 2.5 x 4", [](Json& j) { j["puzzleSave"]["puzzleSettings"]["puzzleSize"]["x"] = 2.5; },
         currentDropped, "Dropped the saved puzzle \"Harbour\" (2): its size 2.5 x 4 cannot be played"},
        {"a finished current puzzle of size 1 x 1",
         [](Json& j) {
             // Being finished does not spare a puzzle the size check; it is dropped like an
             // unfinished one.
             j["puzzleSave"]["isPuzzleCompleted"] = true;
             j["puzzleSave"]["puzzleSettings"]["puzzleSize"] = {{"x", 1}, {"y", 1}};
         },
         currentDropped, "Dropped the saved puzzle \"Harbour\" (2): its size 1 x 1 cannot be played"},
        {"previous size 0 x 0",
         [](Json& j) {
             j["prevPuzzleSaves"][0]["puzzleSettings"]["puzzleSize"] = {{"x", 0}, {"y", 0}};
         },
         onlyDunesLeft, "Dropped the saved puzzle \"Meadow\" (0): its size 0 x 0 cannot be played"},
        {"previous size 100000 x 100000",
         [](Json& j) {
             // The product is 10,000,000,000, more than a 32-bit int holds, so a check that
             // multiplied in int first would overflow.
             j["prevPuzzleSaves"][1]["puzzleSettings"]["puzzleSize"] = {{"x", 100000}, {"y", 100000}};
         },
         onlyMeadowLeft, "Dropped the saved puzzle \"Dunes\" (1): its size 100000 x 100000 cannot be played"},
        {"a connector shape that does not exist",
         [](Json& j) { j["puzzleSave"]["puzzleSettings"]["connectorType"] = 17; }, currentDropped,
         "Dropped the saved puzzle \"Harbour\" (2): its connector shape 17 is unknown"},
        {"a picture kind that does not exist",
         [](Json& j) { j["prevPuzzleSaves"][0]["preChosenPuzzleType"] = -2; }, onlyDunesLeft,
         "Dropped the saved puzzle \"Meadow\" (0): its picture kind -2 is unknown"},
        {"a piece too few", [](Json& j) { j["puzzleSave"]["puzzlePiecesArr"].erase(11); }, currentDropped,
         "Dropped the saved puzzle \"Harbour\" (2): it has 11 pieces for a size of 12"},
        {"a piece turned a fifth way",
         [](Json& j) { j["puzzleSave"]["puzzlePiecesArr"][5]["currentRotation"] = 4; }, currentDropped,
         "Dropped the saved puzzle \"Harbour\" (2): piece 5 has the unknown turn 4"},
        {"a piece in the group of a piece that does not exist",
         [](Json& j) { j["prevPuzzleSaves"][1]["puzzlePiecesArr"][3]["connectedMainPieceIndex"] = 15; },
         onlyMeadowLeft, "Dropped the saved puzzle \"Dunes\" (1): piece 3 joins the group of piece 15"},
        {"a piece in group -2",
         [](Json& j) { j["puzzleSave"]["puzzlePiecesArr"][0]["connectedMainPieceIndex"] = -2; },
         currentDropped, "Dropped the saved puzzle \"Harbour\" (2): piece 0 joins the group of piece -2"},
        {"custom size 0 x 3",
         [](Json& j) {
             j["puzzleCustomSize"] = {{"x", 0}, {"y", 3}};
         },
         [](const SaveData& s) {
             EXPECT_EQ(s.puzzleCustomSize, (Vector2{4.0f, 4.0f}));
         },
         "The saved custom size 0 x 3 cannot be played; set to 4 x 4"},
        {"custom size 101 x 2",
         [](Json& j) {
             j["puzzleCustomSize"] = {{"x", 101}, {"y", 2}};
         },
         [](const SaveData& s) {
             EXPECT_EQ(s.puzzleCustomSize, (Vector2{4.0f, 4.0f}));
         },
         "The saved custom size 101 x 2 cannot be played; set to 4 x 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on a copy, so changes do not add up from one row to the next.
        Json changed = original;
        c.change(changed);
        WriteContainer(dir / "save.bin", changed.dump());
        log.lines.clear();
        SaveData loaded = Held();
        // No backup exists at this point in any pass, so success means that the changed file
        // itself was accepted and repaired.
        ASSERT_TRUE(file.Load(loaded)) << "the save itself is kept";
        EXPECT_TRUE(log.HasLineStartingWith(c.logged));
        c.check(loaded);
        // Neither this value nor the picture list is touched by any case, so a difference would
        // mean that a repair had reached too far.
        EXPECT_EQ(loaded.profile.playerStats.coinsCollected, 340) << "the rest of the save is kept";
        EXPECT_EQ(loaded.lastPuzzleImages, sample.lastPuzzleImages);

        // What the next save writes loads without a change.
        ASSERT_TRUE(file.Save(loaded));
        log.lines.clear();
        SaveData again;
        ASSERT_TRUE(file.Load(again));
        EXPECT_FALSE(log.HasLineStartingWith("Dropped"));
        // Repairing must come to rest after one load: what was repaired and saved is read back
        // with nothing left to drop or change.
        EXPECT_EQ(SaveDataJson::Write(again), SaveDataJson::Write(loaded));
        // The save above may have left a backup, and in the next pass that could stand in for a
        // file that should load by itself.
        for (const std::string& name : dir.Files()) {
            std::filesystem::remove(dir / name);
        }
    }

    // The untouched sample is played as it is.
    ASSERT_TRUE(file.Save(sample));
    SaveData loaded;
    log.lines.clear();
    ASSERT_TRUE(file.Load(loaded));
    EXPECT_EQ(SaveDataJson::Write(loaded), SaveDataJson::Write(sample));
    // The log was cleared before this load, so the absence of such a line shows that valid values
    // are not adjusted at all.
    EXPECT_FALSE(log.Contains({"; set to"}));
    EXPECT_FALSE(log.HasLineStartingWith("Dropped"));
}

TEST_F(SaveFileTest, AnotherVersionResetsProfileAndSettingsButKeepsPuzzles) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    std::string text = Decrypt(dir / "save.bin");
    // The opening quote keeps the search from matching inside "firstVersion", and the comma
    // ensures that the whole number is replaced.
    const std::string from = "\"version\":0,";
    text.replace(text.find(from), from.size(), "\"version\":3,");
    WriteContainer(dir / "save.bin", text);

    // Read back from disk, because sealing the same text again would give different bytes and
    // could not serve for the comparison below.
    const crypto::Bytes otherVersion = ReadBytes(dir / "save.bin");

    SaveData loaded;
    ASSERT_TRUE(file.Load(loaded));
    EXPECT_TRUE(log.HasLineStartingWith("The save is of version 3, not 0; kept it as "));
    // The loaded data takes the current version number, so after the next save the file is no
    // longer treated as foreign.
    EXPECT_EQ(loaded.version, 0);
    EXPECT_EQ(loaded.profile.coins, 0);
    EXPECT_TRUE(loaded.profile.itemsOwned.empty());
    EXPECT_EQ(loaded.settings.sfxVolume, 1.0f);
    EXPECT_FALSE(loaded.isGivenConsent);
    // Puzzles, the counter for created puzzles and the like survive the change of version; coins,
    // items, settings and consent return to their defaults.
    EXPECT_EQ(loaded.prevPuzzleSaves.size(), 2u);
    EXPECT_EQ(loaded.puzzleSave.puzzleSettings.puzzleImageName, "Harbour");
    EXPECT_EQ(loaded.nextCreatedPuzzleIndex, 4);

    // The file itself is kept byte for byte, and the saves that follow do not push it out.
    ASSERT_TRUE(file.Save(loaded));
    // There is one backup slot, so a second save is needed: an old file that lay only there would
    // be gone by now.
    ASSERT_TRUE(file.Save(loaded));
    // The number in the name is the version found in the file, followed by the moment of loading.
    const auto kept = dir / "save.bin.version3-20261222-180000";
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"save.bin", "save.bin.bak", kept.filename().string()}));
    EXPECT_EQ(ReadBytes(kept), otherVersion);
    EXPECT_NE(ReadBytes(dir / "save.bin.bak"), otherVersion);
}

TEST_F(SaveFileTest, TheTemporaryFileIsNeitherALinkNorAnOldFile) {
    // A second directory stands for a place that saving has no business writing to.
    TempDir outside;
    const auto precious = outside / "precious.txt";
    const std::pair<const char*, void (*)(const std::filesystem::path&, const std::filesystem::path&)>
        plants[] = {
            {"symbolic link",
             [](const auto& to, const auto& at) { std::filesystem::create_symlink(to, at); }},
            {"hard link", [](const auto& to, const auto& at) { std::filesystem::create_hard_link(to, at); }},
        };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        WriteBytes(precious, {'k', 'e', 'e', 'p'});
        // The link sits where the temporary file will be made. Opening that name and writing
        // through it would overwrite precious.txt.
        plant(precious, dir / "save.bin.tmp");
        SaveData save = MakeSampleSaveData();
        ASSERT_TRUE(file.Save(save));
        // For the hard link this is the telling check, since such a link looks like an ordinary
        // file and the next check can't notice it.
        EXPECT_EQ(ReadBytes(precious), (crypto::Bytes{'k', 'e', 'e', 'p'}));
        // If the planted link had been kept and renamed, save.bin itself would now point out of
        // the directory.
        EXPECT_FALSE(std::filesystem::is_symlink(dir / "save.bin"));
        EXPECT_FALSE(std::filesystem::exists(dir / "save.bin.tmp"));
        SaveData loaded;
        ASSERT_TRUE(file.Load(loaded));
        EXPECT_EQ(loaded.profile.coins, 1520);
    }
}

TEST_F(SaveFileTest, NumbersBeyondTheFloatRangeAreRefusedHoweverLarge) {
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    const std::string text = Decrypt(dir / "save.bin");
    const std::string field = "\"timePlayed\":9876.5";
    ASSERT_NE(text.find(field), std::string::npos);
    // Swaps the number as text, as values such as 1e999 could not pass through a double on their
    // way into the JSON.
    const auto withTimePlayed = [&](const std::string& number) {
        std::string changed = text;
        changed.replace(changed.find(field), field.size(), "\"timePlayed\":" + number);
        return changed;
    };

    // 1e39 fits a double but not a float, whose limit is about 3.4e38, while 1e309 and 1e999 fit
    // neither. One entry has an exponent too long for a 64-bit integer, and the last is 2^128
    // times 1000 written out without an exponent.
    for (const char* tooLarge : {"1e39", "-1e39", "1e999", "-1e999", "1e309", "1.5e99999999999999999999",
                                 "340282366920938463463374607431768211456000"}) {
        SCOPED_TRACE(tooLarge);
        WriteContainer(dir / "save.bin", withTimePlayed(tooLarge));
        SaveData held = Held();
        // The file is the only one in the directory, so its refusal leads to a fresh save and not
        // to a backup.
        EXPECT_FALSE(file.Load(held));
        EXPECT_TRUE(
            log.HasLineStartingWith("Failed to load. The value of \"save.profile.playerStats.timePlayed\""));
        EXPECT_EQ(held.profile.coins, 0) << "a fresh start, as for 1e39";
        for (const std::string& kept : dir.Files()) {
            std::filesystem::remove(dir / kept);
        }
    }
    // Numbers too close to zero are no error: they become zero. 1e-40 lies below the smallest
    // normal float, about 1.2e-38, but still exists as a subnormal one and must not be lost.
    const std::pair<const char*, float> tooSmall[] = {
        {"1e-999", 0.0f},
        {"-1e-400", -0.0f},
        {"1e-40", 1e-40f},
        {"0.0000000000000000000000000000000000000000000001", 0.0f},
    };
    for (const auto& [number, expected] : tooSmall) {
        SCOPED_TRACE(number);
        WriteContainer(dir / "save.bin", withTimePlayed(number));
        SaveData loaded;
        ASSERT_TRUE(file.Load(loaded));
        EXPECT_FLOAT_EQ(loaded.profile.playerStats.timePlayed, expected);
    }
}

TEST_F(SaveFileTest, AnIndependentToolDecryptsTheFileToTheJsonWithItsKeysInOrder) {
    if (std::system("openssl version > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "the openssl command is not installed";
    }
    SaveData save = MakeSampleSaveData();
    ASSERT_TRUE(file.Save(save));
    const crypto::Bytes bytes = ReadBytes(dir / "save.bin");
    ASSERT_GT(bytes.size(), 20u);
    // Splits the file by hand: 4 checksum bytes and 16 vector bytes make the 20 that are skipped,
    // and the rest is what the tool decrypts.
    WriteBytes(dir / "cipher.bin", crypto::Bytes(bytes.begin() + 20, bytes.end()));
    std::string iv;
    for (std::size_t i = 4; i < 20; ++i) {
        // Two digits and the closing zero; a byte prints as at most "ff".
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        iv += hex;
    }
    // The tool takes key and vector as hex digits, so encKey is passed on as the text it is. The
    // quotes round the paths allow for spaces in the name of the temporary directory.
    const std::string command = "openssl enc -d -aes-256-cbc -K " + std::string(BuildSettings::encKey) +
                                " -iv " + iv + " -in '" + (dir / "cipher.bin").string() + "' -out '" +
                                (dir / "plain.json").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const crypto::Bytes plain = ReadBytes(dir / "plain.json");
    const std::string text(plain.begin(), plain.end());
    ASSERT_TRUE(text.ends_with("}\n"));
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "exactly one line feed, at the end";
    // An ordered_json keeps the keys as they stand in the file. The plain json type would sort
    // them, and the comparison below would fail.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    // This list fixes both the names and the order of the top-level keys, so adding, renaming or
    // moving a saved field has to be matched here.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"profile", "settings", "version", "timeStr", "startPlayTimeStr",
                                        "lastCloudSaveTimeStr", "optedOutAnalytics", "reviewShown",
                                        "isGivenConsent", "playerAge", "puzzleSave", "lastPuzzleImages",
                                        "isCheckedAttribution", "nextCreatedPuzzleIndex", "prevPuzzleSaves",
                                        "assetPacksPaths", "puzzleCustomSize", "firstVersion"}));
    EXPECT_EQ(json["profile"]["coins"], 1520);
    EXPECT_EQ(json["timeStr"], "2026-12-22 18:00:00");
    // The array order counts too: Dunes is the second of the previous puzzles.
    EXPECT_EQ(json["prevPuzzleSaves"][1]["puzzleSettings"]["puzzleImageName"], "Dunes");
    EXPECT_EQ(json["settings"]["locale"], "German");
}
