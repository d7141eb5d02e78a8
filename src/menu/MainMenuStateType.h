// Which panel of the main menu has the input; stored as its integer value.
#pragma once

#include <string>

enum class MainMenuStateType : int {
    Main = 0,
    Settings = 1,
    MyPuzzles = 2,
    DailyGifts = 3,
    /// The puzzle-settings panel; also held while the scene is being left for a puzzle.
    PuzzleSettings = 4,
    Gallery = 5,
    InProgress = 6,
    Customize = 8,
    GenerateImage = 9,
};

/// The state's name as analytics events carry it.
std::string MainMenuStateName(MainMenuStateType state);
