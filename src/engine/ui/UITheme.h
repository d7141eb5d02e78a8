// The soft colours and sizes the stock widgets are built with.
#pragma once

#include "engine/core/Color.h"

struct UITheme {
    Color panel{0.98f, 0.97f, 0.99f, 0.97f};
    Color panelShade{0.93f, 0.93f, 0.97f, 1.0f};
    Color primary{0.46f, 0.55f, 0.96f, 1.0f};
    Color primaryText{1.0f, 1.0f, 1.0f, 1.0f};
    Color text{0.22f, 0.24f, 0.33f, 1.0f};
    Color mutedText{0.50f, 0.52f, 0.60f, 1.0f};
    Color track{0.86f, 0.88f, 0.93f, 1.0f};
    Color knob{1.0f, 1.0f, 1.0f, 1.0f};
    Color selection{0.46f, 0.55f, 0.96f, 0.16f};
    Color scrim{0.10f, 0.11f, 0.18f, 0.35f};
    /// Corner radius of panels and buttons in canvas units.
    float cornerRadius = 24.0f;
    float fontSize = 40.0f;
    float controlHeight = 110.0f;

    static const UITheme& Default();
};
