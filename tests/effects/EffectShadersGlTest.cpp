// Every effect shader builds and draws on both paths the game runs on: OpenGL ES 3 and desktop GL 3.3
// core (the same sources with another version line).
#include "effects/EffectShaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/GlOffscreenContext.h"
#include "engine/sdl/GlRenderer.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Draws a white square with each effect shader into a small off-screen frame and reads the centre
// pixel back, so a shader that is missing or draws too dark is reported by name. The test repeats
// this on an ES and a desktop context, and a context that cannot be created is logged and skipped
// instead of failing the test. Contexts are kept for the whole process, while the renderer and the
// scene are made anew for each pass.
constexpr int kSize = 32;

/// Draws a white square through a material of each effect shader (values that leave white white) and
/// returns the shaders whose square did not come out.
std::vector<std::string> ShadersThatDidNotDraw(GlRenderer& renderer) {
    EffectShaders::Register();
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(1.0f);
    camera->SetBackgroundColor(Color::black());
    auto white = std::make_shared<Texture>(4, 4, Color::white());
    GameObject* square = GameObject::Create("Square");
    auto* sprite = square->AddComponent<SpriteRenderer>(Sprite::Create(white, 2.0f));
    std::vector<std::string> failed;
    for (const char* name : {"Custom/HsvEffect", "Custom/QuickMask", "Custom/ShinyEffect", "Custom/AlphaDist",
                             "UI/RoundedCorners/RoundedCorners",
                             "UI/RoundedCorners/IndependentRoundedCorners", "Hidden/SeparableBlur"}) {
        auto material = Material::Create(name);
        material->SetColor("_Color", Color::white());
        material->SetFloat("_MaxDistance", 1.0f);
        material->SetVector("_atlasRect", {0, 0, 1, 1});
        material->SetFloat("_flipMask", 1.0f); // no mask placed: show everything outside it
        material->SetVector("_maskScaleSign", {1, 1, 0, 0});
        material->SetVector("_WidthHeightRadius", {100, 100, 0, 0});
        material->SetVector("_halfSize", {50, 50, 0, 0});
        // A material that ended up with some other shader could still draw a white square, so the
        // shader's name is compared before any pixel is trusted.
        if (material->shader().name != name) {
            failed.emplace_back(name);
            continue;
        }
        sprite->SetSharedMaterial(material);
        renderer.RenderFrame(kSize, kSize);
        const std::vector<std::uint8_t> pixels = renderer.ReadPixels(nullptr);
        // Four bytes per pixel in one flat array: row 16, column 16 of a 32-wide frame is pixel
        // 528, so its red byte is at index 2112.
        const std::size_t centre = (static_cast<std::size_t>(kSize / 2) * kSize + kSize / 2) * 4;
        if (pixels[centre] < 200) {
            failed.emplace_back(name);
        }
    }
    return failed;
}

TEST(EffectShadersGlTest, EveryEffectShaderDrawsOnGlEsAndDesktopGl) {
    GameHarness harness;
    Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
    for (const bool desktopOnly : {false, true}) {
        std::string error;
        static GlOffscreenContext* contexts[2] = {nullptr, nullptr};
        // A reference to the array slot, so that the assignment below stores the new context for a
        // later run of the test in the same process.
        GlOffscreenContext*& context = contexts[desktopOnly ? 1 : 0];
        if (context == nullptr) {
            context = GlOffscreenContext::Create(kSize, kSize, error, desktopOnly).release();
        }
        if (context == nullptr) {
            Log::Info("Effect shader check skipped: " + error);
            continue;
        }
        context->MakeCurrent();
        {
            // The renderer lives in its own block: it is built after its context became current
            // and is gone before the next context takes over.
            GlRenderer renderer;
            ASSERT_TRUE(renderer.ok());
            EXPECT_EQ(ShadersThatDidNotDraw(renderer), std::vector<std::string>{})
                << renderer.versionString();
            // The drawing helper leaves its camera and square behind, so the engine state is reset
            // between the two passes, while the renderer still exists.
            GameHarness::ResetEngineState();
        }
    }
}

} // namespace
