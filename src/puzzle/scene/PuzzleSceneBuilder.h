// Lays out the puzzle scene's objects (cameras, board, tray, button bar, tutorial) and adds the
// controller; kept apart from the controller's logic.
#pragma once

class Localization;
class Scene;

class PuzzleSceneBuilder {
public:
    /// localization may be null (labels then show their keys).
    static void Build(Scene& scene, Localization* localization);
};
