// The portrait GL screen with an orthographic world camera, flat-colour sprites and catalogue pictures,
// for effect tests that read pixels back through the real renderer.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/GlScreenFixture.h"

#include <initializer_list>

class EffectGlTest : public GlScreenFixture {
protected:
    /// The camera shows 5.4 x 9.6 world units: one unit is 100 pixels.
    static constexpr float kPixelsPerUnit = 100.0f;

    void SetUp() override {
        GlScreenFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        Renderer::SetCurrent(renderer_.get());
        RenderTexture::ClearTemporaryPool();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(kHeight / kPixelsPerUnit / 2.0f);
        camera->SetBackgroundColor(Color::black());
        camera->SetMain(true);
    }
    void TearDown() override {
        Renderer::SetCurrent(nullptr);
        RenderTexture::ClearTemporaryPool();
        GlScreenFixture::TearDown();
    }

    /// A texture of vertical stripes, one per colour, each stripeWidth pixels wide, height pixels tall.
    static std::shared_ptr<Texture> Stripes(std::initializer_list<Color> colours, int stripeWidth,
                                            int height) {
        const int width = stripeWidth * static_cast<int>(colours.size());
        auto texture = std::make_shared<Texture>(width, height);
        int x0 = 0;
        for (const Color c : colours) {
            for (int y = 0; y < height; ++y) {
                for (int x = x0; x < x0 + stripeWidth; ++x) {
                    texture->SetPixel(x, y, c);
                }
            }
            x0 += stripeWidth;
        }
        texture->SetFilterMode(FilterMode::Point);
        texture->Apply();
        return texture;
    }

    /// A sprite object centred at world (x, y), one texture pixel per screen pixel.
    static SpriteRenderer* SpriteAt(const std::string& name, const std::shared_ptr<Texture>& texture, float x,
                                    float y, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetPosition({x, y, 0});
        return object->AddComponent<SpriteRenderer>(Sprite::Create(texture, kPixelsPerUnit));
    }

    /// A catalogue picture as a texture (null, with a failure, when it cannot be read).
    static std::shared_ptr<Texture> Picture(const std::string& name) {
        PixelImage image;
        const auto status = ImageCodec::Load(
            std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "pictures" / "catalogue" / name, image);
        EXPECT_TRUE(status.ok()) << name;
        return status.ok() ? Texture::FromTopDownPixels(image.width, image.height, image.pixels) : nullptr;
    }

    /// The colour at screen pixel (x, y), y counted up from the bottom.
    static Color PixelAt(const PixelImage& image, int x, int y) {
        const std::uint8_t* p = image.pixel(x, kHeight - 1 - y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    /// Screen pixel of world point (x, y).
    static int ScreenX(float x) { return static_cast<int>(kWidth / 2 + x * kPixelsPerUnit); }
    static int ScreenY(float y) { return static_cast<int>(kHeight / 2 + y * kPixelsPerUnit); }

    Camera* camera = nullptr;
};

/// Colours equal to within a rounding step or two of 8-bit channels.
inline ::testing::AssertionResult ColourNear(Color actual, Color expected, float tolerance = 0.03f) {
    const bool close = std::abs(actual.r - expected.r) <= tolerance &&
                       std::abs(actual.g - expected.g) <= tolerance &&
                       std::abs(actual.b - expected.b) <= tolerance;
    if (close) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}
