// Registers the effect shaders from the assets' shader folder, once per run, before a material asks for them.
#pragma once

class EffectShaders {
public:
    /// Registers "Custom/HsvEffect", "Custom/QuickMask", "Custom/ShinyEffect", "Custom/AlphaDist",
    /// "UI/RoundedCorners/RoundedCorners", "UI/RoundedCorners/IndependentRoundedCorners" and
    /// "Hidden/SeparableBlur". A source that cannot be read is logged; its materials then draw as sprites.
    static void Register();
};
