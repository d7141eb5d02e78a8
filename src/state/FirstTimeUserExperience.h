// First-time flags: each is set once, the first time the player does the thing, and never cleared.
#pragma once

// Holds plain booleans that start false and travel with the player's profile in the save data;
// GameManager tests firstAppOpen to tell a first launch from a later one and sets it in Init after
// sending the device facts.
class FirstTimeUserExperience {
public:
    bool firstAppOpen = false;
    bool firstPuzzlePieceMoved = false;
    bool firstPuzzlePiecePlaced = false;
    bool firstPuzzlePiecePlacedCorrectly = false;
    bool first5PuzzlePiecesPlacedCorrectly = false;
    bool first10PuzzlePiecesPlacedCorrectly = false;
    bool firstPiecesAreaScroll = false;
    bool firstZoom = false;
    bool firstZoomScroll = false;
    bool firstPuzzlePieceRotated = false;
    bool firstBGChange = false;
    bool firstPiecesTypeChange = false;
    bool firstShowFinalImage = false;
    bool firstPieceConnection = false;
    bool firstReturnPieces = false;
    bool firstPuzzleCreated = false;
    bool firstGalleryOpen = false;
    bool firstRandomPuzzleOpen = false;
    bool firstPuzzleSettingsOpen = false;
    bool firstDailyGiftClose = false;

    // Compares member by member, so a new flag is included automatically.
    bool operator==(const FirstTimeUserExperience&) const = default;
};
