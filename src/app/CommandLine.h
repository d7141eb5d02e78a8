// The game's command-line options and their parser, kept apart from main() so tests can call it.
#pragma once

#include "puzzle/PuzzlePieceConnectorType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct GameOptions {
    std::optional<std::filesystem::path> dataDir;
    /// The local games service's cloud folder; by default "tessellune-cloud" beside the data folder.
    std::optional<std::filesystem::path> cloudDir;
    std::optional<std::filesystem::path> screenshot;
    /// Frames to run before quitting; 0 runs until the player closes the window.
    long frames = 0;
    bool headless = false;
    /// Keeps the log on standard error, which the game otherwise switches off.
    bool log = false;
    int windowWidth = 540;
    int windowHeight = 960;
    bool showHelp = false;
    bool showVersion = false;
    /// A puzzle to open once the game has started: catalogue picture, columns x rows, connector shape,
    /// turned pieces, and the seed of the random generator (connectors, turns and tray order repeat).
    std::optional<std::string> puzzle;
    int puzzleColumns = 4;
    int puzzleRows = 4;
    PuzzlePieceConnectorType connector = PuzzlePieceConnectorType::Rect;
    bool rotate = false;
    std::optional<std::uint32_t> seed;
    /// Resume the save's unfinished puzzle once the game has started.
    bool continuePuzzle = false;
    /// Rewritten with a JSON description of the game whenever its state changes.
    std::optional<std::filesystem::path> stateFile;
};

struct CommandLineResult {
    GameOptions options;
    /// One line for standard error when the command line is wrong; empty when it is fine.
    std::string error;
    bool ok() const { return error.empty(); }
};

class CommandLine {
public:
    /// Exit status for a wrong command line.
    static constexpr int kUsageError = 2;

    /// Parses the arguments after the program name. Paths are checked: the screenshot's folder and
    /// the data folder (or the nearest folder above it that exists) must be writable.
    static CommandLineResult Parse(const std::vector<std::string>& args);
    static CommandLineResult Parse(int argc, const char* const* argv);
    /// Creates the data and cloud folders the options name, and checks that a file can really be made in
    /// each: permission bits do not stop root, yet some folders still refuse (under /proc, on a
    /// read-only disk). Empty when both can be used, otherwise one line for standard error.
    static std::string PrepareFolders(const GameOptions& options);
    /// The text of --help.
    static std::string Usage();
};
