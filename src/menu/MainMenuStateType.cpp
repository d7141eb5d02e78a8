// Names of the menu states.
#include "menu/MainMenuStateType.h"

// Maps each named state to a fixed text, with the number itself as the fallback.
std::string MainMenuStateName(MainMenuStateType state) {
    switch (state) {
    case MainMenuStateType::Main:
        return "Main";
    case MainMenuStateType::Settings:
        return "Settings";
    case MainMenuStateType::MyPuzzles:
        return "MyPuzzles";
    case MainMenuStateType::DailyGifts:
        return "DailyGifts";
    case MainMenuStateType::PuzzleSettings:
        return "PuzzleSettings";
    case MainMenuStateType::Gallery:
        return "Gallery";
    case MainMenuStateType::InProgress:
        return "InProgress";
    case MainMenuStateType::Customize:
        return "Customize";
    case MainMenuStateType::GenerateImage:
        return "GenerateImage";
    }
    // Reached when the stored integer matches no enumerator: 7, which the enum leaves out, comes
    // back as "7".
    return std::to_string(static_cast<int>(state));
}
