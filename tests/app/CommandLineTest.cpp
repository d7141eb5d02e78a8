// Command-line parsing: accepted forms, and wrong command lines refused with one line and status 2.
#include "app/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// Checks the command line at three levels: Parse on argument lists, PrepareFolders on filled
// options, and the built game run through a shell. The fixture builds a scratch folder holding a
// plain file and a folder without write permission, which serve as the bad paths. Parse judges the
// arguments without creating anything, PrepareFolders then makes the folders and tries them out,
// and the game turns a failure of either into exit status 2 with one line on standard error.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. Tests within one
        // process share the name, so TearDown has to remove the folder before the next SetUp.
        dir_ = fs::temp_directory_path() / ("cmdline-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "locked");
        std::ofstream(dir_ / "file.txt") << "x";
        // Read and execute without write: the folder can be entered and listed, but nothing can be
        // made in it.
        fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    }
    void TearDown() override {
        // Deleting entries from a folder needs write permission on it, so that is given back
        // before the tree is removed.
        fs::permissions(dir_ / "locked", fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    // An empty name gives the scratch folder itself with a trailing slash, which the cases use
    // where a file is expected but a folder is named.
    std::string In(const char* name) const { return (dir_ / name).string(); }
    /// Whether the test runs as root, for whom permission bits do not stop writes.
    static bool IsRoot() { return ::geteuid() == 0; }
    fs::path dir_;
};

/// Runs the built game with a shell-quoted argument string; returns exit status and standard error.
std::pair<int, std::string> RunGame(const std::string& args, const fs::path& errFile) {
    // `args` goes to the shell as it stands, so callers quote their own paths, and a path must not
    // contain a single quote. Standard output is dropped; standard error replaces what an earlier
    // run left in the file.
    const std::string command =
        std::string("'") + TESSELLUNE_GAME_PATH + "' " + args + " >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errFile);
    std::stringstream err;
    err << in.rdbuf();
    // std::system returns a wait status, not the exit code, so the code has to be unpacked; -1
    // stands for a command that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err.str()};
}
} // namespace

TEST_F(CommandLineTest, AcceptsEveryOptionInBothForms) {
    // The list mixes the "--name value" and "--name=value" forms, with switches that take no value
    // in between.
    const CommandLineResult r =
        CommandLine::Parse({"--data-dir", In("new/deeper"), "--screenshot=" + In("shot.png"), "--frames", "5",
                            "--window=768x1024", "--headless", "--cloud-dir=" + In("cloud"), "--log"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.dataDir, fs::path(In("new/deeper")));
    EXPECT_EQ(r.options.screenshot, fs::path(In("shot.png")));
    EXPECT_EQ(r.options.frames, 5);
    EXPECT_EQ(r.options.windowWidth, 768);
    EXPECT_EQ(r.options.windowHeight, 1024);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.cloudDir, fs::path(In("cloud")));
    EXPECT_TRUE(r.options.log);
    EXPECT_FALSE(fs::exists(In("new"))) << "parsing creates nothing";

    const CommandLineResult defaults = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(defaults.ok());
    EXPECT_FALSE(defaults.options.dataDir);
    EXPECT_FALSE(defaults.options.screenshot);
    // An explicit "--frames 0" is refused, so 0 here can only mean that the option was not given.
    EXPECT_EQ(defaults.options.frames, 0);
    EXPECT_EQ(defaults.options.windowWidth, 540);
    EXPECT_EQ(defaults.options.windowHeight, 960);
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_FALSE(defaults.options.cloudDir);
    EXPECT_FALSE(defaults.options.log);
}

TEST_F(CommandLineTest, APuzzleCanBeAskedForWithItsSizeShapeTurnsAndSeed) {
    const CommandLineResult r =
        CommandLine::Parse({"--puzzle", "kitten", "--size", "12x30", "--connector=Circle", "--rotate",
                            "--seed", "4294967295", "--state-file", In("state.json")});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.puzzle, "kitten");
    EXPECT_EQ(r.options.puzzleColumns, 12);
    EXPECT_EQ(r.options.puzzleRows, 30);
    EXPECT_EQ(r.options.connector, PuzzlePieceConnectorType::Circle);
    EXPECT_TRUE(r.options.rotate);
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_EQ(r.options.stateFile, fs::path(In("state.json")));
    // Shape names match without regard to case, as "TRIANGLE" here and "Circle" above show.
    for (const auto& [name, type] : std::vector<std::pair<std::string, PuzzlePieceConnectorType>>{
             {"none", PuzzlePieceConnectorType::NoConnector},
             {"rect", PuzzlePieceConnectorType::Rect},
             {"trapezoid", PuzzlePieceConnectorType::Trapezoid},
             {"TRIANGLE", PuzzlePieceConnectorType::Triangle},
             {"puzzley", PuzzlePieceConnectorType::Puzzley}}) {
        const CommandLineResult shape = CommandLine::Parse({"--puzzle", "kitten", "--connector", name});
        ASSERT_TRUE(shape.ok()) << shape.error;
        EXPECT_EQ(shape.options.connector, type) << name;
    }
    const CommandLineResult plain = CommandLine::Parse({"--puzzle", "kitten"});
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.options.puzzleColumns, 4);
    EXPECT_EQ(plain.options.puzzleRows, 4);
    // The seed stays unset instead of becoming 0, so a missing seed can be told from a chosen one.
    EXPECT_FALSE(plain.options.seed);
    const CommandLineResult resume = CommandLine::Parse({"--continue"});
    ASSERT_TRUE(resume.ok());
    EXPECT_TRUE(resume.options.continuePuzzle);
}

TEST_F(CommandLineTest, WrongCommandLinesGiveOneLineNamingTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string expected; // part of the message
        bool needsPermissions = false;
    };
    // A word starting with two dashes is not taken as a value, so "--screenshot --frames 3" lacks
    // one, while "-3" is taken and then refused as a number. With several mistakes the first from
    // the left is reported: "--bogus" wins over the later "--frames x".
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--screenshot", "--frames", "3"}, "--screenshot needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--frames", "five"}, "--frames expects a whole number"},
        {{"--frames", "5x"}, "got '5x'"},
        {{"--frames", "0"}, "got '0'"},
        {{"--frames", "-3"}, "got '-3'"},
        {{"--frames", "99999999999999999999"}, "--frames expects"},
        {{"--window", "540"}, "--window expects WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "got '10x10'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--screenshot", In("missing/shot.png")}, "no such folder"},
        {{"--screenshot", In("")}, "it is a folder"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--data-dir", In("file.txt")}, "it is not a folder"},
        {{"--data-dir", In("file.txt/sub")}, "cannot create it under"},
        {{"--cloud-dir", In("file.txt")}, "cannot use the cloud folder"},
        {{"--log=1"}, "--log takes no value"},
        {{"--screenshot", In("locked/shot.png")}, "permission denied", true},
        {{"--data-dir", In("locked/sub")}, "permission denied", true},
        {{"--frames", "2", "--bogus", "--frames", "x"}, "unknown option '--bogus'"},
        {{"--puzzle"}, "--puzzle needs a value"},
        {{"--puzzle="}, "--puzzle needs a picture name"},
        {{"--puzzle", "kitten", "--size", "1x4"}, "--size expects COLUMNSxROWS from 2 to 100, got '1x4'"},
        {{"--puzzle", "kitten", "--size", "4x101"}, "got '4x101'"},
        {{"--puzzle", "kitten", "--size", "4"}, "--size expects"},
        {{"--puzzle", "kitten", "--size", "4x4x4"}, "--size expects"},
        {{"--puzzle", "kitten", "--connector", "hexagon"}, "--connector expects none, rect"},
        {{"--puzzle", "kitten", "--seed", "-1"}, "--seed expects a whole number"},
        {{"--puzzle", "kitten", "--seed", "4294967296"}, "--seed expects"},
        {{"--puzzle", "kitten", "--rotate=yes"}, "--rotate takes no value"},
        {{"--size", "4x4"}, "need --puzzle NAME"},
        {{"--rotate"}, "need --puzzle NAME"},
        {{"--seed", "3"}, "need --puzzle NAME"},
        {{"--puzzle", "kitten", "--continue"}, "cannot be used together"},
        {{"--state-file", In("missing/state.json")}, "no such folder"},
        {{"--state-file", In("")}, "cannot write the state file"},
    };
    for (const Case& c : cases) {
        // For root the write into the locked folder would succeed and no error would come back, so
        // these cases are skipped.
        if (c.needsPermissions && IsRoot()) {
            continue;
        }
        const CommandLineResult r = CommandLine::Parse(c.args);
        std::string shown;
        for (const auto& a : c.args) {
            shown += a + " ";
        }
        EXPECT_FALSE(r.ok()) << shown;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << shown << "-> " << r.error;
        // The message holds no line break of its own; the one seen in the game's output comes with
        // printing.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << shown;
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a test for the prefix.
        EXPECT_EQ(r.error.rfind("tessellune: ", 0), 0u) << r.error;
    }
}

TEST_F(CommandLineTest, FoldersAreCreatedAndReallyWrittenBeforeTheGameStarts) {
    GameOptions options;
    options.dataDir = In("new/deeper");
    options.cloudDir = In("cloud");
    // An empty string means success; otherwise the return value is the message to print.
    EXPECT_EQ(CommandLine::PrepareFolders(options), "");
    EXPECT_TRUE(fs::is_directory(In("new/deeper")));
    EXPECT_TRUE(fs::is_empty(In("new/deeper"))) << "the check leaves nothing behind";
    EXPECT_TRUE(fs::is_directory(In("cloud")));

    // Under /proc nothing can be made, whatever the permission bits tell (root passes every access()).
    for (auto folder : {&GameOptions::dataDir, &GameOptions::cloudDir}) {
        // Fresh options each round leave just one folder set, so the error must come from that
        // one.
        GameOptions refused;
        refused.*folder = "/proc/tessellune-cannot-be-here";
        const std::string error = CommandLine::PrepareFolders(refused);
        EXPECT_EQ(error.rfind("tessellune: cannot use the ", 0), 0u) << error;
        EXPECT_NE(error.find("/proc/tessellune-cannot-be-here: "), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }

    const fs::path err = dir_ / "stderr.txt";
    // The same refusal through the real program shows that the folder check is part of its
    // start-up.
    const auto [status, text] =
        RunGame("--headless --frames 1 --data-dir /proc/tessellune-cannot-be-here", err);
    EXPECT_EQ(status, 2) << "the game does not run without a place for its save";
    EXPECT_EQ(text.rfind("tessellune: cannot use the data folder /proc/tessellune-cannot-be-here: ", 0), 0u)
        << text;
    // The first line break is also the last character, so there is exactly one line.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

TEST_F(CommandLineTest, GameExitsWithStatusTwoAndOneLineOnStandardError) {
    const fs::path err = dir_ / "stderr.txt";
    for (const std::string& args :
         std::vector<std::string>{"--frames abc", "--nope", "--screenshot '" + In("missing/x.png") + "'",
                                  "--data-dir '" + In("file.txt") + "'", "--frames"}) {
        const auto [status, text] = RunGame(args, err);
        EXPECT_EQ(status, 2) << args;
        // This has to come before the line check: for empty text size() - 1 wraps round to npos,
        // which is also what find returns, and the comparison would pass.
        ASSERT_FALSE(text.empty()) << args;
        EXPECT_EQ(text.find('\n'), text.size() - 1) << args << ": " << text;
    }
    // A picture the catalogue does not have is a wrong command line too.
    const auto [badPicture, badText] =
        RunGame("--headless --frames 1 --data-dir '" + In("data") + "' --puzzle no_such_picture", err);
    EXPECT_EQ(badPicture, 2);
    EXPECT_EQ(badText, "tessellune: --puzzle: no picture named 'no_such_picture' in the catalogue\n");
    const auto [status, text] = RunGame("--help", err);
    EXPECT_EQ(status, 0);
    // Asking for help is not an error, so standard error stays empty.
    EXPECT_TRUE(text.empty()) << text;
    // A switch given a value it does not take is refused, even one that would otherwise just print
    // and exit.
    EXPECT_EQ(RunGame("--version=2", err).first, 2);
}
