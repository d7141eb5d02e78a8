// The game's look in one place: the two colour schemes, the spacing grid, corner radii, type sizes
// and fonts that the menu and the puzzle scene build their screens with.
#pragma once

#include "engine/core/Color.h"
#include "puzzle/PuzzleBGType.h"

#include <memory>

class Font;

/// Light follows the white board background, Dark the black one.
enum class LookScheme { Light, Dark };

struct GameLook {
    LookScheme scheme = LookScheme::Light;
    Color background;
    /// Cards and panels.
    Color surface;
    /// Quiet areas inside a card (slots, tracks, chips).
    Color surfaceMuted;
    Color shadow;
    /// Dims what lies behind a popup.
    Color scrim;
    Color text;
    Color mutedText;
    /// The one primary action per screen.
    Color primary;
    Color onPrimary;
    /// Coins, the selected frame and other small highlights.
    Color accent;
    Color border;
    /// Secondary buttons: a tinted round disc behind an icon.
    Color secondary;
    Color onSecondary;

    // Sizes in reference units of the 1080 x 1920 canvas, on an 8-unit grid.
    static constexpr float kGrid = 8.0f;
    static constexpr float kMargin = 48.0f;
    static constexpr float kGap = 32.0f;
    static constexpr float kCardRadius = 40.0f;
    static constexpr float kChipRadius = 28.0f;
    static constexpr float kPillHeight = 152.0f;
    static constexpr float kIconButton = 136.0f;
    static constexpr float kTitleSize = 104.0f;
    static constexpr float kHeadingSize = 56.0f;
    static constexpr float kBodySize = 44.0f;
    static constexpr float kCaptionSize = 34.0f;
    /// No text is drawn smaller than this.
    static constexpr float kMinTextSize = 28.0f;
    /// A pressed button shrinks to this share of its size.
    static constexpr float kPressedScale = 0.95f;

    static const GameLook& Of(LookScheme scheme);
    static LookScheme SchemeFor(PuzzleBGType background);

    /// Inter Regular, Inter SemiBold and the Material Icons font, loaded once.
    static const std::shared_ptr<Font>& Regular();
    static const std::shared_ptr<Font>& SemiBold();
    static const std::shared_ptr<Font>& Icons();
};
