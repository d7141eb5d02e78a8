// What a finished puzzle reports to the game manager; never stored.
#pragma once

#include <string>

class SessionStats {
public:
    /// Seconds of play, pauses excluded.
    float puzzleSolveTime = 0.0f;
    int hintsUsed = 0;
    /// "black" when the background button shows black at completion (the white scheme), else "white".
    std::string bgType;
};
