// Entry point of the game.
#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "engine/core/Application.h"

#include <cstdio>

// Parses the command line, then leaves by the first path that applies: usage error, help, version,
// folder error or the game itself, whose result becomes the exit code.
int main(int argc, char** argv) {
    const CommandLineResult parsed = CommandLine::Parse(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return CommandLine::kUsageError;
    }
    if (parsed.options.showHelp) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.showVersion) {
        std::printf("%s %s\n", Application::productName().c_str(), Application::version().c_str());
        return 0;
    }
    // Help and version have already returned, so neither depends on the folders.
    if (const std::string error = CommandLine::PrepareFolders(parsed.options); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return CommandLine::kUsageError;
    }
    return GameRunner::Run(parsed.options, argc > 0 ? argv[0] : nullptr);
}
