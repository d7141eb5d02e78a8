// Colours, layers and sizes shared by the demo scene's parts.
#pragma once

#include "engine/core/Color.h"

namespace DemoStyle {
inline constexpr Color kBackground{0.114f, 0.141f, 0.184f, 1.0f}; // deep slate
inline constexpr Color kPanel{0.180f, 0.215f, 0.270f, 1.0f};
inline constexpr Color kBoardBackdrop{0.137f, 0.165f, 0.212f, 1.0f};
inline constexpr Color kText{0.925f, 0.937f, 0.957f, 1.0f};
inline constexpr Color kSubtleText{0.690f, 0.729f, 0.792f, 1.0f};
inline constexpr Color kAccent{0.294f, 0.608f, 0.643f, 1.0f}; // calm teal

inline constexpr int kBackgroundLayer = 2;
inline constexpr int kBoardLayer = 0;
inline constexpr int kTrayLayer = 1;

/// The picture is cut into kGrid x kGrid tiles; kMissing of them start in the tray.
inline constexpr int kGrid = 16;
inline constexpr int kMissing = 16;
/// Pictures are 512 pixels at 100 pixels per world unit.
inline constexpr float kPictureSize = 5.12f;
inline constexpr float kTileSize = kPictureSize / kGrid;
inline constexpr float kTrayTileScale = 1.6f;
inline constexpr float kTrayPitch = kTileSize * kTrayTileScale * 1.25f;
} // namespace DemoStyle
