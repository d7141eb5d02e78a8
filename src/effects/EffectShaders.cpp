// The effect shaders: their source files, blending, and the values each takes in its vertices.
#include "effects/EffectShaders.h"

#include "engine/render/Shader.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {
// Builds the record that load passes on for registration. Each string in slots becomes one vertex
// property slot, pushed in the order given, so the order of a list decides which slot a property
// lands in. An empty list leaves vertexProperties as it was in a new Shader.
Shader Describe(std::string_view name, BlendMode blend, bool colorInVertices,
                std::initializer_list<std::string_view> slots) {
    Shader shader;
    shader.name = std::string(name);
    shader.blend = blend;
    shader.colorInVertices = colorInVertices;
    for (const std::string_view slot : slots) {
        shader.vertexProperties.push_back(VertexPropertySlot::Parse(slot));
    }
    return shader;
}
} // namespace

void EffectShaders::Register() {
    // Effect components call this from their own Awake, so repeated calls are normal; after a pass
    // in which every load succeeded, the call ends here.
    static bool registered = false;
    if (registered) {
        return;
    }
    // Tried again next time when a file was missing (the assets folder may be set later).
    registered = true;
    // Needs no capture because registered is static. A failed load only clears the flag: the
    // shaders after it are still registered, and the next call goes through the whole list again.
    const auto load = [](Shader shader, const char* vertexFile, const char* fragmentFile) {
        if (Shader::RegisterFromFiles(std::move(shader), vertexFile, fragmentFile) == nullptr) {
            registered = false;
        }
    };
    // Names within one string share a slot: the x, y and z of _targetHsv and the single
    // _targetRange make four floats. The w of _targetHsv is left out.
    load(Describe("Custom/HsvEffect", BlendMode::Alpha, true,
                  {"_targetHsv.xyz _targetRange", "_hue _saturation _value"}),
         "hsv_effect.vert", "hsv_effect.frag");
    load(Describe("Custom/QuickMask", BlendMode::Alpha, true,
                  {"_maskRect", "_maskAtlasRect", "_maskRotation.zw _maskPivot.xy",
                   "_maskScaleSign.xy _flipMask", "_targetHsv.xyz _targetRange", "_hue _saturation _value"}),
         "quick_mask.vert", "quick_mask.frag");
    load(Describe("Custom/ShinyEffect", BlendMode::Alpha, true,
                  {"_posMatrix.xyz _location", "_width _soft _brightness _gloss", "_atlasRect"}),
         "shiny_effect.vert", "shiny_effect.frag");
    // Drawn by blits into a fresh texture: it replaces what is there.
    load(Describe("Custom/AlphaDist", BlendMode::Opaque, false, {}), "textured.vert", "alpha_dist.frag");
    load(Describe("UI/RoundedCorners/RoundedCorners", BlendMode::Alpha, true, {"_WidthHeightRadius"}),
         "rounded_corners.vert", "rounded_corners.frag");
    load(Describe("UI/RoundedCorners/IndependentRoundedCorners", BlendMode::Alpha, true,
                  {"_halfSize", "_r", "_rect2props"}),
         "rounded_corners.vert", "independent_rounded_corners.frag");
    load(Describe("Hidden/SeparableBlur", BlendMode::Opaque, false, {}), "textured.vert",
         "separable_blur.frag");
}
