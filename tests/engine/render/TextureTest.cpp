// Textures: pixel layout, size checks and the version backends watch.
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

// Checks the CPU side of textures and the pool of temporary render textures. The texture tests
// follow pixels from the caller's byte list into storage and back, then check that refused input
// leaves the version alone while accepted changes raise it. The log sink and the pool are global,
// so the tests that use them put them back before they end.
TEST(TextureTest, TopDownPixelsAreStoredBottomUpAndComeBackTheSame) {
    // Two rows: a red top row and a blue bottom row, as an image file lists them.
    const std::vector<std::uint8_t> topDown{255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    auto texture = Texture::FromTopDownPixels(2, 2, topDown);
    ASSERT_NE(texture, nullptr);
    // Row 0 is the bottom one, so the blue pixels that came last in the list are found at y = 0.
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(texture->GetPixel(1, 1), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(texture->TopDownPixels(), topDown);
}

TEST(TextureTest, WrongSizesAreRefusedAndChangesMoveTheVersion) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    // A 2 x 2 RGBA picture needs 16 bytes, so 15 is one too few.
    EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
    // No bytes would match a width of 0, so this is refused for the size itself.
    EXPECT_EQ(Texture::FromTopDownPixels(0, 2, {}), nullptr);
    Texture texture(2, 1, Color::white());
    const std::uint64_t before = texture.version();
    // 2 x 1 pixels need 8 bytes. The refused call must leave the version as it was, or backends
    // would upload again for nothing.
    EXPECT_FALSE(texture.SetPixels(std::vector<std::uint8_t>(4)));
    EXPECT_EQ(texture.version(), before);
    // The sink holds a reference to the local vector, so it is removed before that vector goes
    // away. The three lines come from FromPixels, FromTopDownPixels and SetPixels.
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
    // Both temporaries live until the end of the full expression, so these are the ids of two
    // textures that exist at the same time.
    EXPECT_NE(Texture(1, 1).id(), Texture(1, 1).id());
}

TEST(RenderTexturePool, KeepsAFewRecentTemporariesNotOneForEverySizeSeen) {
    RenderTexture::ClearTemporaryPool();
    std::shared_ptr<RenderTexture> newest;
    for (int i = 0; i < 50; ++i) { // a window dragged through fifty sizes
        newest = RenderTexture::GetTemporary(540 + i, 960);
        RenderTexture::ReleaseTemporary(newest);
    }
    EXPECT_LE(RenderTexture::temporaryPoolSize(), 8u) << "enough for a blurred camera's textures, no more";
    // The last round had i = 49, which gives a width of 540 + 49 = 589.
    EXPECT_EQ(RenderTexture::GetTemporary(589, 960), newest) << "the latest size is still reused";
    RenderTexture::ClearTemporaryPool();
}
