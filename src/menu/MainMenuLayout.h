// Builds the main menu scene in code: its controller, sounds, canvas, the main screen (title, coin
// and hint counters, continue card, the large "Play" button, a row of buttons for the panels the
// scene has), the puzzle-settings panel and the no-advert popup.
#pragma once

class AssetDelivery;
class Localization;
class MainMenuManager;
class PuzzlePresetsData;
class SharedAssetsData;
class SpriteListData;
class SpriteTagsData;

class MainMenuLayout {
public:
    static constexpr const char* kSceneName = "MainMenu";

    /// What the scene is built from; everything must outlive the scene.
    struct Inputs {
        Localization& localization;
        AssetDelivery& assetDelivery;
        SpriteListData& catalogue;
        SpriteTagsData& tags;
        SharedAssetsData& sharedAssets;
        const PuzzlePresetsData& presets;
    };

    /// Builds the scene's objects in the active scene; the controller starts with the first frame.
    static MainMenuManager* Build(const Inputs& in);
};
