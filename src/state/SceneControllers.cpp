// The scene controllers currently loaded.
#include "state/MenuController.h"
#include "state/PuzzleController.h"

PuzzleController* PuzzleController::Instance = nullptr;
MenuController* MenuController::Instance = nullptr;
