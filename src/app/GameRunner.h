// Starts the game from parsed options: folders, backend, sound, scenes, the loop, the screenshot.
#pragma once

#include "app/CommandLine.h"

class GameRunner {
public:
    /// Runs until the player quits or the frame count is reached; returns the exit status.
    static int Run(const GameOptions& options, const char* argv0);
};
