// Option parsing with one-line error messages. Values may follow as the next argument or after '='.
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <functional>
#include <map>
#include <system_error>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

constexpr long kMaxFrames = 100'000'000;
constexpr int kMaxWindowSide = 16384;
constexpr int kMinWindowSide = 64;
// Usage() spells these puzzle limits out as text, so a change here needs one there.
constexpr int kMinPuzzleSide = 2;
constexpr int kMaxPuzzleSide = 100;

// Accepts the text only when the number fills it: for "12abc" from_chars stops at the "a", ptr
// differs from end and the result is nullopt. Overflow comes back through ec, and both limits are
// inclusive. from_chars takes no leading spaces or plus sign, so " 5" and "+5" are refused too.
std::optional<long> ParseWhole(const std::string& text, long min, long max) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// Adding a file to a folder takes both write and search permission on it, hence the two flags.
bool IsWritableFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

/// Why a file cannot be written there, or empty when it can.
std::string WhyNotWritableFile(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        return "it is a folder";
    }
    if (fs::exists(file, ec)) {
        // Overwriting depends on the permission of the file itself, so its folder is not looked at
        // here.
        return ::access(file.c_str(), W_OK) == 0 ? "" : "permission denied";
    }
    // A bare name such as "shot.png" has no parent path; "." makes the check run on the working
    // directory.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        return "no such folder " + folder.string();
    }
    return IsWritableFolder(folder) ? "" : "permission denied";
}

/// Why the data folder cannot be used (it is created later), or empty when it can.
std::string WhyNotUsableFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::exists(folder, ec)) {
        if (!fs::is_directory(folder, ec)) {
            return "it is not a folder";
        }
        return IsWritableFolder(folder) ? "" : "permission denied";
    }
    // The nearest existing folder above must let us create the missing ones.
    fs::path existing = fs::absolute(folder, ec).parent_path();
    // With only /home/a existing, /home/a/b/c starts at /home/a/b and stops at /home/a. The path
    // is absolute, so the climb ends at the root at the latest; the empty test ends it if no
    // absolute path could be formed.
    while (!existing.empty() && !fs::exists(existing, ec)) {
        existing = existing.parent_path();
    }
    // The nearest existing entry may be a plain file, under which no folder can be created.
    if (!fs::is_directory(existing, ec)) {
        return "cannot create it under " + existing.string();
    }
    return IsWritableFolder(existing) ? "" : "permission denied in " + existing.string();
}

// Collects the outcome of one Parse call. The option handlers share one signature so that Parse
// can keep them in a table; each checks its value first and writes to result.options only when it
// is good, otherwise it returns false through Fail.
struct Parser {
    CommandLineResult result;
    bool Fail(std::string message) {
        // The first message wins, which keeps the error to one line. The constant false lets a
        // handler report and leave in a single return statement.
        if (result.error.empty()) {
            result.error = "tessellune: " + std::move(message);
        }
        return false;
    }

    bool Frames(const std::string& value) {
        auto n = ParseWhole(value, 1, kMaxFrames);
        if (!n) {
            return Fail("--frames expects a whole number from 1, got '" + value + "'");
        }
        result.options.frames = *n;
        return true;
    }
    bool Window(const std::string& value) {
        const auto x = value.find('x');
        // Without an "x" both sides stay empty, so the test below covers a missing separator as
        // well as a bad number.
        auto w = x == std::string::npos ? std::nullopt
                                        : ParseWhole(value.substr(0, x), kMinWindowSide, kMaxWindowSide);
        auto h = x == std::string::npos ? std::nullopt
                                        : ParseWhole(value.substr(x + 1), kMinWindowSide, kMaxWindowSide);
        if (!w || !h) {
            return Fail("--window expects WIDTHxHEIGHT from " + std::to_string(kMinWindowSide) + " to " +
                        std::to_string(kMaxWindowSide) + " pixels, got '" + value + "'");
        }
        result.options.windowWidth = static_cast<int>(*w);
        result.options.windowHeight = static_cast<int>(*h);
        return true;
    }
    bool Screenshot(const std::string& value) {
        if (value.empty()) {
            return Fail("--screenshot needs a file name");
        }
        // Checked while parsing, so a bad path is reported before the game runs rather than when
        // the last frame is saved.
        if (std::string why = WhyNotWritableFile(value); !why.empty()) {
            return Fail("cannot write the screenshot to " + value + ": " + why);
        }
        result.options.screenshot = fs::path(value);
        return true;
    }
    // Shared by both folder options: "what" only words the message, and "into" is the option field
    // that receives the path. Nothing is created here; PrepareFolders does that.
    bool Folder(const std::string& option, const std::string& what, const std::string& value,
                std::optional<fs::path>& into) {
        if (value.empty()) {
            return Fail(option + " needs a folder");
        }
        if (std::string why = WhyNotUsableFolder(value); !why.empty()) {
            return Fail("cannot use the " + what + " " + value + ": " + why);
        }
        into = fs::path(value);
        return true;
    }
    bool Puzzle(const std::string& value) {
        if (value.empty()) {
            return Fail("--puzzle needs a picture name");
        }
        result.options.puzzle = value;
        return true;
    }
    bool Size(const std::string& value) {
        // Splits at the first "x": "6x4" gives 6 columns and 4 rows, while "6x4x2" leaves "4x2"
        // for the rows, which ParseWhole refuses.
        const auto x = value.find('x');
        auto c = x == std::string::npos ? std::nullopt
                                        : ParseWhole(value.substr(0, x), kMinPuzzleSide, kMaxPuzzleSide);
        auto r = x == std::string::npos ? std::nullopt
                                        : ParseWhole(value.substr(x + 1), kMinPuzzleSide, kMaxPuzzleSide);
        if (!c || !r) {
            return Fail("--size expects COLUMNSxROWS from " + std::to_string(kMinPuzzleSide) + " to " +
                        std::to_string(kMaxPuzzleSide) + ", got '" + value + "'");
        }
        result.options.puzzleColumns = static_cast<int>(*c);
        result.options.puzzleRows = static_cast<int>(*r);
        // The columns and rows have defaults, so their values cannot tell whether the option was
        // given; CheckCombinations needs this flag.
        sizeGiven = true;
        return true;
    }
    bool Connector(const std::string& value) {
        static const std::map<std::string, PuzzlePieceConnectorType> names = {
            {"none", PuzzlePieceConnectorType::NoConnector},
            {"noconnector", PuzzlePieceConnectorType::NoConnector},
            {"rect", PuzzlePieceConnectorType::Rect},
            {"trapezoid", PuzzlePieceConnectorType::Trapezoid},
            {"triangle", PuzzlePieceConnectorType::Triangle},
            {"circle", PuzzlePieceConnectorType::Circle},
            {"puzzley", PuzzlePieceConnectorType::Puzzley}};
        // Matching ignores case through a lowered copy; the message below still quotes what was
        // typed.
        std::string lower = value;
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        const auto it = names.find(lower);
        if (it == names.end()) {
            return Fail("--connector expects none, rect, trapezoid, triangle, circle or puzzley, got '" +
                        value + "'");
        }
        result.options.connector = it->second;
        return true;
    }
    bool Seed(const std::string& value) {
        // The upper limit is the largest 32-bit unsigned value, so the cast below loses nothing.
        auto n = ParseWhole(value, 0, 4294967295L);
        if (!n) {
            return Fail("--seed expects a whole number from 0 to 4294967295, got '" + value + "'");
        }
        result.options.seed = static_cast<std::uint32_t>(*n);
        return true;
    }
    bool StateFile(const std::string& value) {
        if (value.empty()) {
            return Fail("--state-file needs a file name");
        }
        if (std::string why = WhyNotWritableFile(value); !why.empty()) {
            return Fail("cannot write the state file " + value + ": " + why);
        }
        result.options.stateFile = fs::path(value);
        return true;
    }
    /// Options that only make sense together.
    void CheckCombinations(bool rotateGiven) {
        // The puzzle and the seed are optionals and show by themselves whether they were given;
        // size, connector and rotation need the flags.
        const GameOptions& o = result.options;
        if (!o.puzzle && (sizeGiven || connectorGiven || rotateGiven || o.seed)) {
            Fail("--size, --connector, --rotate and --seed need --puzzle NAME");
        } else if (o.puzzle && o.continuePuzzle) {
            Fail("--puzzle and --continue cannot be used together");
        }
    }
    bool sizeGiven = false;
    bool connectorGiven = false;

    bool DataDir(const std::string& value) {
        return Folder("--data-dir", "data folder", value, result.options.dataDir);
    }
    bool CloudDir(const std::string& value) {
        return Folder("--cloud-dir", "cloud folder", value, result.options.cloudDir);
    }
};
} // namespace

namespace {
/// Why no file can be made in the folder, after creating it when missing; empty when one can.
std::string WhyNotWritableFolder(const fs::path& folder) {
    std::error_code ec;
    // A folder that already exists is not an error here, so running this again is harmless.
    fs::create_directories(folder, ec);
    if (ec) {
        return ec.message();
    }
    // The process id keeps two games started at the same time from using the same probe name.
    const fs::path probe = folder / (".tessellune-write-check-" + std::to_string(::getpid()));
    // O_EXCL makes the call fail if the name is already taken, so an existing file is never opened
    // or changed by the probe.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // errno is read straight away, before another call can overwrite it.
        return std::generic_category().message(errno);
    }
    ::close(fd);
    // The result of the removal is ignored: making the file already proved the folder usable.
    fs::remove(probe, ec);
    return {};
}
} // namespace

std::string CommandLine::PrepareFolders(const GameOptions& options) {
    // Holds pointers to the optionals, so no path is copied; options must outlive the loop, which
    // a reference parameter does.
    const std::pair<const char*, const std::optional<fs::path>*> folders[] = {
        {"data folder", &options.dataDir},
        {"cloud folder", &options.cloudDir},
    };
    for (const auto& [what, folder] : folders) {
        if (!*folder) {
            continue;
        }
        // Stops at the first failure, so a bad data folder leaves the cloud folder uncreated.
        if (std::string why = WhyNotWritableFolder(**folder); !why.empty()) {
            return "tessellune: cannot use the " + std::string(what) + " " + (*folder)->string() + ": " + why;
        }
    }
    return {};
}

CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program name, which the other overload does not expect.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Parse(args);
}

// Walks the arguments once and stops at the first error. A repeated option overwrites the earlier
// value: "--frames 5 --frames 9" runs 9 frames. On failure the result still holds the options read
// so far, so callers must look at ok() first.
CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
    Parser parser;
    using Handler = bool (Parser::*)(const std::string&);
    // An option that takes a value needs only a handler and an entry here; the loop finds it by
    // name and calls it on the parser.
    const std::map<std::string, Handler> withValue = {
        {"--data-dir", &Parser::DataDir},
        {"--cloud-dir", &Parser::CloudDir},
        {"--screenshot", &Parser::Screenshot},
        {"--frames", &Parser::Frames},
        {"--window", &Parser::Window},
        {"--puzzle", &Parser::Puzzle},
        {"--size", &Parser::Size},
        {"--connector", &Parser::Connector},
        {"--seed", &Parser::Seed},
        {"--state-file", &Parser::StateFile},
    };
    bool rotateGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Cuts at the first "=", so "--data-dir=/a=b" yields the value "/a=b". Arguments without
        // the leading "--" are left whole.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (auto it = withValue.find(name); it != withValue.end()) {
            std::string value;
            // An inline value counts even when empty: "--puzzle=" reaches the handler, which has
            // its own message for that. A following argument is taken unless it begins with "--",
            // so "--puzzle --log" lacks a value, while "--frames -5" passes -5 on to the range
            // check.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                // Moves the index on, so the loop does not read the value again as an argument.
                value = args[++i];
            } else {
                parser.Fail(name + " needs a value");
                break;
            }
            if (name == "--connector") {
                parser.connectorGiven = true;
            }
            // The handler has already stored the message, so leaving the loop is enough.
            if (!std::invoke(it->second, parser, value)) {
                break;
            }
        } else if ((name == "--headless" || name == "--log" || name == "--help" || name == "-h" ||
                    name == "--version" || name == "--rotate" || name == "--continue") &&
                   inlineValue) {
            // The name was cut at "=" above; without this branch "--log=1" would pass as "--log"
            // and its value would vanish.
            parser.Fail(name + " takes no value");
            break;
        } else if (name == "--rotate") {
            parser.result.options.rotate = true;
            rotateGiven = true;
        } else if (name == "--continue") {
            parser.result.options.continuePuzzle = true;
        } else if (name == "--headless") {
            parser.result.options.headless = true;
        } else if (name == "--log") {
            parser.result.options.log = true;
        } else if (name == "--help" || name == "-h") {
            // Parsing goes on after this, so a wrong argument later in the line still gives an
            // error.
            parser.result.options.showHelp = true;
        } else if (name == "--version") {
            parser.result.options.showVersion = true;
        } else if (name.rfind("-", 0) == 0) {
            // Quotes the whole argument, since name may have lost its "=value" part.
            parser.Fail("unknown option '" + args[i] + "' (see --help)");
            break;
        } else {
            parser.Fail("unexpected argument '" + name + "' (see --help)");
            break;
        }
    }
    if (parser.result.ok()) {
        // Runs after the loop because options may come in any order: "--size 6x4 --puzzle NAME" is
        // as good as the reverse.
        parser.CheckCombinations(rotateGiven);
    }
    return parser.result;
}

// The defaults and ranges are typed into the text, so they must be kept in step with GameOptions
// and the limits at the top.
std::string CommandLine::Usage() {
    return "Usage: tessellune [options]\n"
           "  --data-dir DIR     keep the save and the player's pictures in DIR\n"
           "  --cloud-dir DIR    keep the local cloud copy in DIR (default: tessellune-cloud\n"
           "                     beside the data folder)\n"
           "  --screenshot FILE  write the last frame to FILE as PNG\n"
           "  --frames N         quit after N frames\n"
           "  --window WxH       window size in pixels (default 540x960)\n"
           "  --headless         run without a window\n"
           "  --puzzle NAME      open a puzzle of that catalogue picture after start-up\n"
           "  --size CxR         its columns and rows, 2 to 100 each (default 4x4)\n"
           "  --connector TYPE   none, rect, trapezoid, triangle, circle or puzzley (default rect)\n"
           "  --rotate           pieces arrive turned\n"
           "  --seed N           seed the random generator (connectors, turns, tray order)\n"
           "  --continue         resume the save's unfinished puzzle after start-up\n"
           "  --state-file FILE  keep FILE rewritten with a JSON description of the game\n"
           "  --log              keep the log on standard error\n"
           "  --version          print the version\n"
           "  --help             show this text\n";
}
