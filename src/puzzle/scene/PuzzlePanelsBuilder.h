// Lays out the puzzle scene's play controls beyond the board: the tool buttons, the pause panel, the
// finish screen with its reward panel and finish buttons, the no-advert panel and the share card.
#pragma once

struct PuzzleSceneObjects;
class Localization;
class RectTransform;

class PuzzlePanelsBuilder {
public:
    /// bar is the scene's button bar (hidden while a panel or the finish screen is up); canvas its canvas.
    static void Build(PuzzleSceneObjects& objects, RectTransform* canvas, RectTransform* bar,
                      Localization* localization);
};
