// What the game manager needs of the puzzle scene's controller while that scene is loaded.
#pragma once

#include "engine/core/SceneInstance.h"

class PuzzleController : public SceneInstance<PuzzleController> {
public:
    virtual ~PuzzleController() = default;
    /// Writes the board's state into the current puzzle save.
    virtual void SavePuzzle() = 0;
    virtual bool IsPaused() const = 0;
};
