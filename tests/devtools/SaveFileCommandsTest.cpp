// tessellune-tool save-decode and save-encode: runs the built tool on files the game writes and on bad input.
#include "state/EncryptedContainer.h"
#include "state/SaveFile.h"
#include "state/SaveKeys.h"
#include "state/StateTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

using state_test::ReadBytes;
using state_test::WriteBytes;

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Each test gets a fresh fixture with its own temporary folder, which holds both the input files
// and the captured output.
class SaveFileCommandsTest : public ::testing::Test {
protected:
    TempDir dir;

    ToolRun Run(const std::string& args) const {
        // Every run overwrites the out and err files of the one before, so both are read into the
        // result before Run returns. The quotes let the folder's path contain spaces.
        const std::string command = std::string(TESSELLUNE_TOOL_PATH) + " " + args + " >'" +
                                    (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const int raw = std::system(command.c_str());
        ToolRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // Read as bytes, so that comparisons also cover a byte order mark and line ends.
        const auto out = ReadBytes(dir / "out");
        const auto err = ReadBytes(dir / "err");
        run.out.assign(out.begin(), out.end());
        run.err.assign(err.begin(), err.end());
        return run;
    }
    // Makes a shell argument for a file in the test's folder; the name itself must not contain a
    // single quote.
    std::string Quoted(const std::string& name) const { return "'" + (dir / name).string() + "'"; }
    void WriteText(const std::string& name, const std::string& text) const {
        WriteBytes(dir / name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

// 64 hexadecimal digits, which is the length --key-hex demands.
const std::string kOtherKeyHex = std::string(32, '0') + std::string(32, 'f');

} // namespace

TEST_F(SaveFileCommandsTest, DecodePrintsThePayloadOfTheGamesFile) {
    LogCapture quiet;
    SaveData save = state_test::MakeSampleSaveData();
    const SaveFile file(dir / "save.bin", SaveKeys::SaveFileKey());
    ASSERT_TRUE(file.Save(save));

    const ToolRun run = Run("save-decode " + Quoted("save.bin"));
    EXPECT_EQ(run.status, 0) << run.err;
    // The tool's output must match the game's own payload text exactly, with no extra line end.
    EXPECT_EQ(run.out, SaveFile::PayloadText(save));
    EXPECT_TRUE(run.err.empty());
}

TEST_F(SaveFileCommandsTest, EncodeThenDecodeKeepsTheBytesAndNormalizeShowsWhatTheGameReads) {
    // The byte order mark, the uneven spacing, the unknown key and the final newline would all be
    // lost if the tool parsed and reprinted the text. The dates are there because --normalize
    // refuses a save whose dates do not parse.
    const std::string json =
        "\xEF\xBB\xBF { \"profile\": {\"coins\": 12, \"unknownThing\": [1]},\n \"playerAge\": 18,"
        " \"timeStr\": \"2026-12-22 10:00:00\", \"startPlayTimeStr\": \"2026-11-02 09:15:42\" }\n";
    WriteText("in.json", json);
    ASSERT_EQ(Run("save-encode " + Quoted("in.json") + " " + Quoted("made.bin")).status, 0);

    const ToolRun raw = Run("save-decode " + Quoted("made.bin"));
    EXPECT_EQ(raw.status, 0) << raw.err;
    // Without --normalize the payload is passed through byte for byte.
    EXPECT_EQ(raw.out, json);

    const ToolRun normalized = Run("save-decode --normalize " + Quoted("made.bin"));
    ASSERT_EQ(normalized.status, 0) << normalized.err;
    ASSERT_TRUE(normalized.out.ends_with("}\n"));
    const auto understood = nlohmann::ordered_json::parse(normalized.out);
    // Normalizing goes through the save record: coins keep the file's 12, the unknown key
    // disappears and hints, absent from the input, take their starting value.
    EXPECT_EQ(understood["profile"]["coins"], 12);
    EXPECT_FALSE(understood["profile"].contains("unknownThing"));
    EXPECT_EQ(understood["profile"]["hints"], 3) << "missing keys show the new record's values";
    EXPECT_EQ(understood["playerAge"], 18);
}

TEST_F(SaveFileCommandsTest, NormalizeRefusesWhatTheGameRefusesAndShowsWhatTheGameHolds) {
    LogCapture quiet;
    SaveData save = state_test::MakeSampleSaveData();
    // Two values the game does not accept are put into the file. Saving writes them as they are;
    // it is loading that drops the puzzle and sets the coins to 0.
    save.prevPuzzleSaves[0].puzzleSettings.puzzleSize = {-3.0f, 4.0f};
    save.profile.coins = -20;
    save.profile.prizeStart = DateTime::Now(); // today's gifts: the tool's load starts no new day
    // The text form is set along with the date, so that the two agree in the saved file.
    save.profile.prizeStartStr = save.profile.prizeStart.ToText();
    ASSERT_TRUE(SaveFile(dir / "save.bin", SaveKeys::SaveFileKey()).Save(save));
    SaveData loaded;
    // Loaded in this process to get the expected result, which the tool's normalized output has to
    // equal.
    ASSERT_TRUE(SaveFile(dir / "save.bin", SaveKeys::SaveFileKey()).Load(loaded));

    const ToolRun run = Run("save-decode --normalize " + Quoted("save.bin"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, SaveFile::PayloadText(loaded)) << "what the game holds after loading the file";
    EXPECT_NE(run.err.find("Dropped the saved puzzle \"Meadow\" (0): its size -3 x 4 cannot be played"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("The saved coins -20 are below 0; set to 0"), std::string::npos) << run.err;

    // A file whose dates do not parse: the tool refuses it, as the game does (which moves it aside).
    WriteText("nodates.json", "{\"profile\": {\"coins\": 12}}");
    // Encoding succeeds without the dates, because save-encode does not check them; the refusal
    // comes when the save is read.
    ASSERT_EQ(Run("save-encode " + Quoted("nodates.json") + " " + Quoted("nodates.bin")).status, 0);
    const ToolRun refused = Run("save-decode --normalize " + Quoted("nodates.bin"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("holds a save the game refuses: The save time \"\" is not a date"),
              std::string::npos)
        << refused.err;
    EXPECT_TRUE(refused.out.empty());
    EXPECT_EQ(Run("save-decode " + Quoted("nodates.bin")).status, 0) << "the plain text is still shown";
    SaveData held;
    LogCapture log;
    // This check comes last because a refused load moves the file aside, and the tool runs above
    // still need it in place.
    EXPECT_FALSE(SaveFile(dir / "nodates.bin", SaveKeys::SaveFileKey()).Load(held));
    EXPECT_TRUE(log.HasLineStartingWith("Failed to load. The save time \"\" is not a date"));
}

TEST_F(SaveFileCommandsTest, AnotherKeyCanBeChosen) {
    WriteText("in.json", "{\"version\":0}");
    ASSERT_EQ(
        Run("save-encode --key-hex " + kOtherKeyHex + " " + Quoted("in.json") + " " + Quoted("other.bin"))
            .status,
        0);
    const crypto::Bytes container = ReadBytes(dir / "other.bin");
    // Opened directly with the chosen key, not through the tool: if both commands ignored
    // --key-hex, encoding and decoding would still agree with each other.
    EXPECT_EQ(EncryptedContainer::Open(container, *SaveKeys::ParseHex(kOtherKeyHex)),
              (crypto::Bytes{'{', '"', 'v', 'e', 'r', 's', 'i', 'o', 'n', '"', ':', '0', '}'}));
    // Here the option follows the file name, while the encode call above puts it first; both
    // orders must work.
    EXPECT_EQ(Run("save-decode " + Quoted("other.bin") + " --key-hex " + kOtherKeyHex).out,
              "{\"version\":0}");
}

TEST_F(SaveFileCommandsTest, BadInputGivesAMessageAndStatusTwo) {
    WriteText("in.json", "{\"version\":0}");
    ASSERT_EQ(Run("save-encode " + Quoted("in.json") + " " + Quoted("good.bin")).status, 0);
    crypto::Bytes damaged = ReadBytes(dir / "good.bin");
    // Changing a single bit of the last byte is enough for the container to be refused.
    damaged.back() ^= 0x01;
    WriteBytes(dir / "damaged.bin", damaged);
    // 12 bytes cannot hold the 20-byte header, so this fails on length before anything is
    // decrypted.
    WriteBytes(dir / "short.bin", crypto::Bytes(12, 0));
    WriteText("text.json", "not a save at all");
    // save-encode accepts text that is not JSON, which gives a sound container with useless
    // contents. Decoding it must therefore fail on the payload, not on the key.
    ASSERT_EQ(Run("save-encode " + Quoted("text.json") + " " + Quoted("notsave.bin")).status, 0);

    struct Case {
        std::string args;
        std::string message;
    };
    // The damaged file and the wrong key use different cases but must both end in a refusal; for
    // the wrong key the message has to name the file.
    const Case cases[] = {
        {"save-decode " + Quoted("missing.bin"), "cannot open"},
        {"save-decode " + Quoted("short.bin"), "shorter than the 20-byte header"},
        {"save-decode " + Quoted("damaged.bin"), "is not a save container for this key"},
        {"save-decode --key-hex " + kOtherKeyHex + " " + Quoted("good.bin"), "good.bin"},
        {"save-decode " + Quoted("notsave.bin"), "does not hold a save"},
        {"save-decode", "save-decode takes one FILE"},
        {"save-decode --key-hex 1234 " + Quoted("good.bin"), "64 hexadecimal digits"},
        {"save-decode --bogus " + Quoted("good.bin"), "unknown option --bogus"},
        {"save-encode " + Quoted("missing.json") + " " + Quoted("x.bin"), "cannot open"},
        {"save-encode " + Quoted("in.json"), "save-encode takes JSONFILE and OUT"},
        {"save-encode " + Quoted("in.json") + " " + Quoted("no/such/dir/x.bin"), "cannot write"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.args);
        // All of these share status 2, so the message is what tells one cause from another.
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_TRUE(run.out.empty()) << c.args;
    }
}
