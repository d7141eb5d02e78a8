// The two schemes: a soft paper white and a deep slate for evening play, sharing one calm teal.
#include "look/GameLook.h"

#include "engine/ui/Font.h"
#include "engine/ui/IconFont.h"

namespace {
// Six colours here repeat UITheme's defaults number for number: surfaceMuted is its panelShade,
// border its track, and scrim, text, mutedText and primary carry the same names. Change both
// places together, or stock widgets stop matching these screens.
GameLook MakeLight() {
    GameLook look;
    look.scheme = LookScheme::Light;
    look.background = {0.949f, 0.953f, 0.969f, 1.0f};
    look.surface = {1.0f, 1.0f, 1.0f, 1.0f};
    look.surfaceMuted = {0.918f, 0.929f, 0.949f, 1.0f};
    look.shadow = {0.10f, 0.13f, 0.20f, 0.22f};
    look.scrim = {0.08f, 0.10f, 0.15f, 0.45f};
    look.text = {0.153f, 0.176f, 0.235f, 1.0f};
    look.mutedText = {0.420f, 0.451f, 0.529f, 1.0f};
    look.primary = {0.208f, 0.525f, 0.565f, 1.0f};
    look.onPrimary = {1.0f, 1.0f, 1.0f, 1.0f};
    look.accent = {0.937f, 0.643f, 0.180f, 1.0f};
    look.border = {0.824f, 0.843f, 0.878f, 1.0f};
    look.secondary = {0.878f, 0.933f, 0.937f, 1.0f};
    look.onSecondary = {0.169f, 0.431f, 0.463f, 1.0f};
    return look;
}

// surfaceMuted lies between background and surface here, while in the light scheme it is darker
// than both.
GameLook MakeDark() {
    GameLook look;
    look.scheme = LookScheme::Dark;
    look.background = {0.114f, 0.141f, 0.184f, 1.0f};
    look.surface = {0.180f, 0.215f, 0.270f, 1.0f};
    look.surfaceMuted = {0.145f, 0.173f, 0.220f, 1.0f};
    look.shadow = {0.0f, 0.0f, 0.0f, 0.40f};
    look.scrim = {0.0f, 0.0f, 0.0f, 0.55f};
    look.text = {0.925f, 0.937f, 0.957f, 1.0f};
    look.mutedText = {0.690f, 0.729f, 0.792f, 1.0f};
    look.primary = {0.294f, 0.608f, 0.643f, 1.0f};
    look.onPrimary = {1.0f, 1.0f, 1.0f, 1.0f};
    look.accent = {0.965f, 0.722f, 0.298f, 1.0f};
    look.border = {0.275f, 0.314f, 0.380f, 1.0f};
    look.secondary = {0.239f, 0.286f, 0.345f, 1.0f};
    look.onSecondary = {0.757f, 0.882f, 0.894f, 1.0f};
    return look;
}
} // namespace

// Both schemes are built on the first call and live until the program ends, so widgets may keep
// the returned reference. Switching scheme means calling again with the other value.
const GameLook& GameLook::Of(LookScheme scheme) {
    static const GameLook light = MakeLight();
    static const GameLook dark = MakeDark();
    return scheme == LookScheme::Dark ? dark : light;
}

// Only Black selects the dark scheme; every other background value falls back to Light.
LookScheme GameLook::SchemeFor(PuzzleBGType background) {
    return background == PuzzleBGType::Black ? LookScheme::Dark : LookScheme::Light;
}

const std::shared_ptr<Font>& GameLook::Regular() {
    return Font::Default();
}

const std::shared_ptr<Font>& GameLook::SemiBold() {
    return Font::DefaultBold();
}

const std::shared_ptr<Font>& GameLook::Icons() {
    // Found again when a test points the assets folder elsewhere.
    static std::shared_ptr<Font> font;
    // The font is made on first use and again when the file path differs. The returned reference
    // then shows the new font, while a copied pointer keeps the old one alive.
    if (font == nullptr || font->file() != IconFont::MaterialIconsFontFile()) {
        font = std::make_shared<Font>(IconFont::MaterialIconsFontFile());
    }
    return font;
}
