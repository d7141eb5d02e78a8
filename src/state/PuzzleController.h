// What the game manager needs of the puzzle scene's controller while that scene is loaded.
#pragma once

class PuzzleController {
public:
    /// The controller of the loaded puzzle scene, or null.
    static PuzzleController* Instance;

    virtual ~PuzzleController() = default;
    /// Writes the board's state into the current puzzle save.
    virtual void SavePuzzle() = 0;
    virtual bool IsPaused() const = 0;
};
