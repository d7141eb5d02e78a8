// Resizing pictures for drawing at their size on screen: sizes, flat areas, fine detail on reduction
// and edges on enlargement.
#include "platform/image/ImageResampler.h"

#include <gtest/gtest.h>

namespace {

PixelImage Filled(int w, int h, std::uint8_t (*shade)(int x, int y)) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = p[1] = p[2] = shade(x, y);
            p[3] = 255;
        }
    }
    return image;
}

TEST(ImageResampler, KeepsFlatAreasFlatAndTheSizeAsked) {
    const PixelImage flat = Filled(64, 48, [](int, int) -> std::uint8_t { return 180; });
    for (const auto& [w, h] : {std::pair{200, 150}, std::pair{17, 9}, std::pair{64, 48}, std::pair{1, 1}}) {
        const PixelImage out = ImageResampler::Resize(flat, w, h);
        ASSERT_TRUE(out.isValid());
        EXPECT_EQ(out.width, w);
        EXPECT_EQ(out.height, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(out.pixel(x, y)[0], 180) << w << "x" << h << " at " << x << "," << y;
                ASSERT_EQ(out.pixel(x, y)[3], 255);
            }
        }
    }
    EXPECT_FALSE(ImageResampler::Resize(PixelImage{}, 10, 10).isValid());
    EXPECT_FALSE(ImageResampler::Resize(flat, 0, 10).isValid());
}

TEST(ImageResampler, AReductionAveragesDetailInsteadOfPickingPixels) {
    // One-pixel stripes reduced to a third: point or bilinear sampling would keep stripes.
    const PixelImage stripes = Filled(96, 8, [](int x, int) -> std::uint8_t { return x % 2 == 0 ? 0 : 240; });
    const PixelImage out = ImageResampler::Resize(stripes, 32, 8);
    for (int x = 2; x < 30; ++x) {
        EXPECT_NEAR(out.pixel(x, 4)[0], 120, 12) << x;
    }
}

TEST(ImageResampler, AnEnlargementKeepsBothSidesOfAnEdgeAndRisesAcrossIt) {
    const PixelImage edge = Filled(8, 4, [](int x, int) -> std::uint8_t { return x < 4 ? 20 : 220; });
    const PixelImage out = ImageResampler::Resize(edge, 32, 16);
    EXPECT_EQ(out.pixel(0, 8)[0], 20);
    EXPECT_EQ(out.pixel(31, 8)[0], 220);
    // Sharp: the step is crossed within a few output pixels around the middle.
    EXPECT_LT(out.pixel(12, 8)[0], 40);
    EXPECT_GT(out.pixel(19, 8)[0], 200);
    for (int x = 13; x < 19; ++x) {
        EXPECT_LE(out.pixel(x, 8)[0], out.pixel(x + 1, 8)[0]) << x;
    }
}

} // namespace
