// The games service's achievement identifiers, from the build settings.
#pragma once

#include <BuildSettings.h>
#include <string>

// Gathers the achievement identifiers as constant strings, in the form GameManager's
// UnlockAchievement and IncrementAchievement take by reference, so callers need not read
// BuildSettings themselves.
struct GPGSIds {
    // Static inline lets several source files include this header while the program keeps a single
    // string for each identifier; const stops callers from changing an identifier that others
    // share.
    static inline const std::string achievement_first_puzzle = BuildSettings::achievementFirstPuzzle;
    static inline const std::string achievement_100_pieces_puzzle = BuildSettings::achievement100PiecesPuzzle;
    static inline const std::string achievement_144_pieces_puzzle = BuildSettings::achievement144PiecesPuzzle;
    static inline const std::string achievement_256_pieces_puzzle = BuildSettings::achievement256PiecesPuzzle;
    static inline const std::string achievement_400_pieces_puzzle = BuildSettings::achievement400PiecesPuzzle;
    static inline const std::string achievement_625_pieces_puzzle = BuildSettings::achievement625PiecesPuzzle;
    static inline const std::string achievement_900_pieces_puzzle = BuildSettings::achievement900PiecesPuzzle;
    static inline const std::string achievement_finish_10_puzzles = BuildSettings::achievementFinish10Puzzles;
    static inline const std::string achievement_finish_50_puzzles = BuildSettings::achievementFinish50Puzzles;
    static inline const std::string achievement_finish_100_puzzles =
        BuildSettings::achievementFinish100Puzzles;
};
