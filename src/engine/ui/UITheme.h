// The soft colours and sizes the stock widgets are built with: the game's light scheme (its calm teal
// on paper white), so cards built from stock widgets match the screens built from the game's look.
#pragma once

#include "engine/core/Color.h"

struct UITheme {
    Color panel{1.0f, 1.0f, 1.0f, 0.98f};
    Color panelShade{0.918f, 0.929f, 0.949f, 1.0f};
    Color primary{0.208f, 0.525f, 0.565f, 1.0f};
    Color primaryText{1.0f, 1.0f, 1.0f, 1.0f};
    Color text{0.153f, 0.176f, 0.235f, 1.0f};
    Color mutedText{0.420f, 0.451f, 0.529f, 1.0f};
    Color track{0.824f, 0.843f, 0.878f, 1.0f};
    Color knob{1.0f, 1.0f, 1.0f, 1.0f};
    Color selection{0.208f, 0.525f, 0.565f, 0.16f};
    Color scrim{0.08f, 0.10f, 0.15f, 0.45f};
    /// Corner radius of panels and buttons in canvas units.
    float cornerRadius = 24.0f;
    float fontSize = 40.0f;
    float controlHeight = 110.0f;

    static const UITheme& Default();
};
