// Textures and materials: pixel layout, size checks, versions, unknown shaders and keywords.
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

TEST(TextureTest, TopDownPixelsAreStoredBottomUpAndComeBackTheSame) {
    // Two rows: a red top row and a blue bottom row, as an image file lists them.
    const std::vector<std::uint8_t> topDown{255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    auto texture = Texture::FromTopDownPixels(2, 2, topDown);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(texture->GetPixel(1, 1), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(texture->TopDownPixels(), topDown);
}

TEST(TextureTest, WrongSizesAreRefusedAndChangesMoveTheVersion) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
    EXPECT_EQ(Texture::FromTopDownPixels(0, 2, {}), nullptr);
    Texture texture(2, 1, Color::white());
    const std::uint64_t before = texture.version();
    EXPECT_FALSE(texture.SetPixels(std::vector<std::uint8_t>(4)));
    EXPECT_EQ(texture.version(), before);
    Log::SetSink(nullptr);
    EXPECT_EQ(errors.size(), 3U);

    texture.SetPixel(1, 0, Color::black());
    texture.SetPixel(5, 0, Color::black()); // outside: ignored
    texture.Apply();
    EXPECT_GT(texture.version(), before);
    EXPECT_EQ(texture.GetPixel(1, 0), Color::black());
    EXPECT_EQ(texture.GetPixel(0, 0), Color::white());
    const std::uint64_t applied = texture.version();
    texture.SetFilterMode(FilterMode::Point);
    EXPECT_GT(texture.version(), applied) << "sampling changes must reach the device copy too";
    EXPECT_NE(Texture(1, 1).id(), Texture(1, 1).id());
}

TEST(MaterialTest, UnknownShaderFallsBackToTheSpriteShaderAndKeywordsAreASet) {
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    Material material("Custom/DoesNotExist");
    Log::SetSink(nullptr);
    EXPECT_EQ(material.shader().name, "Sprites/Default");
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("Custom/DoesNotExist"), std::string::npos);

    material.EnableKeyword("SUPPORT_HSV_EFFECT");
    material.EnableKeyword("A_FIRST");
    material.EnableKeyword("SUPPORT_HSV_EFFECT");
    EXPECT_EQ(material.keywords(), (std::vector<std::string>{"A_FIRST", "SUPPORT_HSV_EFFECT"}));
    material.DisableKeyword("A_FIRST");
    EXPECT_TRUE(material.IsKeywordEnabled("SUPPORT_HSV_EFFECT"));
    EXPECT_FALSE(material.IsKeywordEnabled("A_FIRST"));

    EXPECT_EQ(material.GetColor("_Color"), Color::white()) << "an unset colour is white";
    EXPECT_EQ(material.renderQueue(), 3000);
    material.SetRenderQueue(2000);
    EXPECT_EQ(material.renderQueue(), 2000);
}
