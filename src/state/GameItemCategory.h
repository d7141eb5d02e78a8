// What kind of thing an owned item is; stored as its integer value.
#pragma once

enum class GameItemCategory : int {
    /// A catalogue picture bought with coins; the item's type is the picture's name.
    PuzzleImage = 0,
    /// A puzzle made from the player's own photo; the type is the picture file's path in the data folder.
    CreatedPuzzle = 1,
    // 2 is reserved.
    /// The effect played when a puzzle is finished.
    PuzzleFinishEffect = 3,
    /// The picture laid over shared puzzle images.
    ShareSprayImage = 4,
    /// A generated picture; the type is its encrypted file's path.
    GeneratedPuzzle = 5,
};
