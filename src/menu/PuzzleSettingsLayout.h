// Builds the puzzle-settings panel in code and wires its PuzzleSettingsManager: header with the back
// button, the picture card (three random slots with the replace button, or the pre-chosen picture),
// the size presets, the connector shapes drawn from the piece mesh builder, the turned-pieces switch,
// the reward line, the start button with its advert badge, and the custom-size popup.
#pragma once

class AudioSource;
class GameObject;
class MainMenuManager;
class PuzzlePresetsData;
class PuzzleSettingsManager;
class RectTransform;
class SharedAssetsData;
class SpriteListData;
struct GameLook;

class PuzzleSettingsLayout {
public:
    struct Inputs {
        RectTransform* canvas;
        const GameLook& look;
        MainMenuManager& menu;
        SpriteListData& catalogue;
        SharedAssetsData& sharedAssets;
        const PuzzlePresetsData& presets;
        AudioSource* sfx;
        /// Shown when an advert is required but none is there; the menu's own.
        GameObject* noAdPanel;
    };

    /// The panel's object (inactive) carries the manager.
    static PuzzleSettingsManager* Build(const Inputs& in);
};
