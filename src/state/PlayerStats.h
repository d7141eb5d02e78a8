// Lifetime counters of the player; nothing resets them.
#pragma once

class PlayerStats {
public:
    /// Stays 0: no part of the game collects gems.
    int gemsCollected = 0;
    /// Sum of every positive amount added to the coins.
    int coinsCollected = 0;
    /// Hints used in finished puzzles.
    int hintsUsed = 0;
    /// Seconds: the solve times of finished puzzles.
    float timePlayed = 0.0f;
    /// One per new calendar day of play.
    int DaysPlayed = 0;
    /// Stays 0.
    int prizesCollected = 0;
    /// Rewarded adverts the game asked a network to show.
    int rewardAdsTried = 0;
    /// Stays 0.
    int rewardAdsWatched = 0;
    int adsClicked = 0;
    int puzzlesCompleted = 0;
    /// Piece counts of finished puzzles.
    int piecesPlacedCorrectly = 0;
    int puzzlesStarted = 0;

    bool operator==(const PlayerStats&) const = default;
};
