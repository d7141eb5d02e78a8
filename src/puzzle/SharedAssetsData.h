// The run-long shared asset: picture price, coin reward table, shared sounds and the asset-pack text.
#pragma once

#include "engine/core/Vector2.h"
#include "tools/KeyValuePairSerializable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class AudioClip;

class SharedAssetsData {
public:
    /// Coins to buy a puzzle picture.
    int puzzleImageCost = 50;
    /// Click of every menu and puzzle button.
    std::shared_ptr<AudioClip> menuButtonClickSound;
    /// Played when sharing.
    std::shared_ptr<AudioClip> shareSound;
    /// Key = a number of pieces, Value = coins; ascending by Key.
    std::vector<KeyValuePairSerializable<int, int>> puzzleSizeCoinsWorth;
    /// Handed to the asset-delivery service when the menu starts the catalogue bundle load.
    std::string jsonCustomAssetPacksData;

    /// Names of the two sounds in assets/sounds/ (without ".ogg"), as the config file gives them.
    std::string menuButtonClickSoundName;
    std::string shareSoundName;

    /// Coins of the last table entry whose Key is not above piecesAmount; 0 when none is.
    int GetPuzzleSizeCoinsWorth(int piecesAmount) const;
    /// The size worth, doubled when the pieces arrive turned.
    int GetPuzzleCoinsWorth(int piecesAmount, bool isRotatablePieces) const;
    /// As above; a piecesAmount of -1 means the custom size, whose pieces are round(x * y).
    int GetPuzzleCoinsWorth(int piecesAmount, bool isRotatablePieces, Vector2 puzzleCustomSize) const;

    /// Reads the config file (assets/config/shared_assets.json). Fields that are missing or malformed
    /// keep their current values and are logged with the file name; false when the file itself cannot
    /// be read. A reward table out of order is sorted by Key (and logged).
    bool LoadFromFile(const std::filesystem::path& file);
    /// The shipped config file under Paths::AssetsPath().
    static std::filesystem::path DefaultFile();
    /// Loads the two clips named by the config from assets/sounds/ (a missing file gives a silent clip).
    void LoadSounds();
};
