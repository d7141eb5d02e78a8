// The puzzle scene's proportions, layers and colours, and the plain pictures it draws its surfaces with.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <memory>

class Sprite;

namespace PuzzleSceneStyle {
// World layout on the reference 16:9 portrait screen. The board camera sits at the world origin and
// shows kBoardViewSize above and below it; the tray camera sits far below, in a region of its own, and
// shows the same number of world units per pixel, so a piece keeps its size when it crosses the edge.
inline constexpr float kTrayViewportHeight = 0.16f;
inline constexpr float kBoardViewSize = 37.5f;
inline constexpr float kTrayViewSize = 7.14f;
inline constexpr Vector3 kBoardCameraPosition{0.0f, 0.0f, -10.0f};
inline constexpr Vector3 kTrayCameraPosition{0.0f, -300.0f, -10.0f};
/// The board: a square this wide, its top this far below the top of the board camera's view (room for
/// the button bar).
inline constexpr float kBoardSide = 45.0f;
inline constexpr float kBoardTopGap = 10.5f;
/// Depths: the surfaces lie behind every piece (pieces lie at 0 and in front).
inline constexpr float kBoardDepth = 2.0f;
inline constexpr float kImageBgDepth = 1.0f;
inline constexpr float kBackgroundDepth = 50.0f;
/// How much wider than the board its faint outline is, as a share of the board.
inline constexpr float kOutlineMargin = 0.012f;

// Layers: pieces on the default layer are seen by both cameras (each shows its own region); the
// surfaces are seen by one camera only.
inline constexpr int kPiecesLayer = 0;
inline constexpr int kBoardLayer = 8;
inline constexpr int kTrayLayer = 9;

// Canvas units (reference 1080 x 1920).
inline constexpr float kMargin = 48.0f;
inline constexpr float kIconButton = 132.0f;
inline constexpr float kTopBarHeight = kMargin + kIconButton + 32.0f;

// Colours.
inline constexpr Color kShadeOnBoth{0.45f, 0.46f, 0.52f, 0.07f};
inline constexpr Color kTrayEdge{0.45f, 0.46f, 0.52f, 0.28f};
inline constexpr Color kBarButton{1.0f, 1.0f, 1.0f, 0.92f};
inline constexpr Color kBarIcon{0.24f, 0.26f, 0.33f, 1.0f};
inline constexpr Color kBarButtonActive{0.46f, 0.55f, 0.96f, 1.0f};
inline constexpr Color kBarIconActive{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kShadow{0.05f, 0.06f, 0.10f, 0.34f};

/// The white scheme's background: a soft warm grey, lighter at the top.
std::shared_ptr<Sprite> WhiteBackground();
/// The black scheme's background: deep blue-grey, darker at the bottom.
std::shared_ptr<Sprite> BlackBackground();
/// The board's surface: one world unit square, light, with slightly rounded corners (it is tinted
/// per scheme).
std::shared_ptr<Sprite> BoardSurface();
/// A thin soft frame one world unit square, transparent inside (tinted per scheme).
std::shared_ptr<Sprite> BoardOutline();
/// A plain white square of one world unit.
std::shared_ptr<Sprite> Plain();
} // namespace PuzzleSceneStyle
