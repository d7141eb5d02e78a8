// ImageCodec: PNG and JPEG round trips through memory and files, and failures reported, not thrown.
#include "platform/image/ImageCodec.h"

#include "support/ClaimedPictureSize.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

/// A picture with a different colour and alpha in every pixel, so swapped channels or rows show up.
PixelImage Gradient(int w, int h) {
    // Red and green come from the column and row, blue and alpha from mixes of both, so a
    // mirrored, transposed or channel-swapped picture no longer matches.
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            // Red runs from 0 to 255 across the width: at 37 pixels wide, column 18 gets 18 * 255
            // / 36 = 127 after truncation. The max keeps a picture one pixel wide from dividing by
            // zero.
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
            p[2] = static_cast<std::uint8_t>((x + y) % 256);
            // The remainder is 0 to 199, so alpha stays between 56 and 255 and no pixel is fully
            // transparent. In a 37 x 23 picture the last pixel gets 255 - 130 = 125.
            p[3] = static_cast<std::uint8_t>(255 - (x * 3 + y) % 200);
        }
    }
    return image;
}

/// Smooth opaque picture: what JPEG is meant for.
PixelImage SmoothOpaque(int w, int h) {
    PixelImage image = Gradient(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Blue swings between 28 and 228, which fits a byte without wrapping. It replaces the
            // diagonal ramp, whose jump from 255 to 0 on larger pictures would be a hard edge that
            // JPEG reproduces poorly.
            image.pixel(x, y)[2] =
                static_cast<std::uint8_t>(128 + 100 * std::sin(x * 0.1) * std::cos(y * 0.1));
            // JPEG stores no alpha, so only an opaque picture can come back with the alpha it had.
            image.pixel(x, y)[3] = 255;
        }
    }
    return image;
}

// Mean absolute difference per colour channel, in steps of 0 to 255; alpha is left out. Red off by
// 3 in every pixel and nothing else gives 1.0. The loops use the size of a, so b must be at least
// as large, and a must not be empty or the division is 0 / 0.
double MeanColourError(const PixelImage& a, const PixelImage& b) {
    double sum = 0.0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                sum += std::abs(int{a.pixel(x, y)[c]} - int{b.pixel(x, y)[c]});
            }
        }
    }
    return sum / (a.width * a.height * 3.0);
}

// Gives each file test a folder of its own, created before the body and removed after it, even
// when an ASSERT ends the body early.
class ImageCodecFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // processes out of each other's files.
        dir_ = fs::temp_directory_path() / ("imagecodec-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};
} // namespace

TEST(ImageCodec, PngRoundTripInMemoryIsExactWithAlpha) {
    const PixelImage original = Gradient(37, 23); // odd sizes catch stride mistakes
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(ImageCodec::EncodePng(original, png));
    ASSERT_GT(png.size(), 8u);
    // A PNG signature is the byte 0x89 followed by the letters PNG, hence index 1. The size check
    // above must be an ASSERT because this line indexes the buffer.
    EXPECT_EQ(png[1], 'P');

    PixelImage decoded;
    ASSERT_TRUE(ImageCodec::Decode(png, decoded));
    EXPECT_EQ(decoded.width, 37);
    EXPECT_EQ(decoded.height, 23);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(ImageCodec, JpegQualityTradesSizeForFidelity) {
    const PixelImage original = SmoothOpaque(64, 48);
    std::vector<std::uint8_t> best;
    std::vector<std::uint8_t> worst;
    ASSERT_TRUE(ImageCodec::EncodeJpeg(original, 95, best));
    ASSERT_TRUE(ImageCodec::EncodeJpeg(original, 5, worst));
    // A JPEG stream opens with the start-of-image marker, FF D8.
    EXPECT_EQ(best[0], 0xFF);
    EXPECT_EQ(best[1], 0xD8);
    EXPECT_LT(worst.size(), best.size());

    PixelImage fromBest;
    PixelImage fromWorst;
    ASSERT_TRUE(ImageCodec::Decode(best, fromBest));
    ASSERT_TRUE(ImageCodec::Decode(worst, fromWorst));
    // These two stop the test on a mismatch because MeanColourError walks the decoded picture at
    // the original's size.
    ASSERT_EQ(fromBest.width, 64);
    ASSERT_EQ(fromBest.height, 48);
    EXPECT_LT(MeanColourError(original, fromBest), 3.0);
    EXPECT_GT(MeanColourError(original, fromWorst), MeanColourError(original, fromBest));
    EXPECT_EQ(fromBest.pixel(10, 10)[3], 255);
}

TEST_F(ImageCodecFiles, SaveAndLoadBothFormats) {
    const PixelImage original = SmoothOpaque(40, 30);
    ASSERT_TRUE(ImageCodec::SavePng(original, dir_ / "a.png"));
    ASSERT_TRUE(ImageCodec::SaveJpeg(original, dir_ / "a.jpg", 92));

    PixelImage png;
    PixelImage jpeg;
    ASSERT_TRUE(ImageCodec::Load(dir_ / "a.png", png));
    ASSERT_TRUE(ImageCodec::Load(dir_ / "a.jpg", jpeg));
    EXPECT_EQ(png.pixels, original.pixels);
    EXPECT_EQ(jpeg.width, 40);
    EXPECT_EQ(jpeg.height, 30);
    EXPECT_LT(MeanColourError(original, jpeg), 4.0);

    // Saving again replaces the file rather than appending to it.
    const PixelImage small = Gradient(2, 2);
    ASSERT_TRUE(ImageCodec::SavePng(small, dir_ / "a.png"));
    // The same object still holds the 40 x 30 picture, so a width of 2 shows that both the file
    // and the loaded image were replaced.
    ASSERT_TRUE(ImageCodec::Load(dir_ / "a.png", png));
    EXPECT_EQ(png.width, 2);
}

TEST_F(ImageCodecFiles, FailuresComeBackAsMessages) {
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(ImageCodec::EncodePng(Gradient(16, 16), png));
    // The first half keeps the PNG signature, so this input is recognised as a PNG and fails only
    // when its data runs out, unlike the garbage bytes.
    const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    PixelImage mismatched(4, 4);
    // One byte short of the 4 x 4 x 4 = 64 that the width and height call for.
    mismatched.pixels.pop_back();

    struct Case {
        const char* what;
        ImageStatus status;
    };
    PixelImage out;
    std::vector<std::uint8_t> bytes;
    // The calls run in order while the array is built, and all share out and bytes. The two checks
    // at the end therefore see what the whole series of failures left behind.
    const Case cases[] = {
        {"no bytes", ImageCodec::Decode({}, out)},
        {"not an image", ImageCodec::Decode(garbage, out)},
        {"truncated PNG", ImageCodec::Decode(truncated, out)},
        {"missing file", ImageCodec::Load(dir_ / "missing.png", out)},
        {"folder instead of file", ImageCodec::Load(dir_, out)},
        {"empty image to PNG", ImageCodec::EncodePng(PixelImage{}, bytes)},
        {"short pixel buffer to JPEG", ImageCodec::EncodeJpeg(mismatched, 80, bytes)},
        {"PNG into a missing folder", ImageCodec::SavePng(Gradient(2, 2), dir_ / "no" / "such" / "a.png")},
        {"JPEG onto a folder", ImageCodec::SaveJpeg(Gradient(2, 2), dir_)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.status.ok()) << c.what;
        EXPECT_FALSE(c.status.error.empty()) << c.what;
    }
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(bytes.empty());
}

TEST(ImageCodec, SizesComeFromTheHeaderAndAPictureOutsideTheLimitIsRefusedUndecoded) {
    std::vector<std::uint8_t> png;
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(ImageCodec::EncodePng(Gradient(64, 48), png));
    ASSERT_TRUE(ImageCodec::EncodeJpeg(SmoothOpaque(64, 48), 90, jpeg));
    // Real encoded pictures of 64 x 48 whose headers claim far more. Decoded at the claimed size,
    // each would need 16000 * 16000 * 4 = 1,024,000,000 bytes.
    const std::pair<const char*, std::vector<std::uint8_t>> giants[] = {
        {"PNG", claimed_size::Png(png, 16000, 16000)},
        {"JPEG", claimed_size::Jpeg(jpeg, 16000, 16000)},
    };
    for (const auto& [format, giant] : giants) {
        SCOPED_TRACE(format);
        int width = 0;
        int height = 0;
        // ReadSize applies no limit: it reports the size of a picture that Decode then refuses.
        ASSERT_TRUE(ImageCodec::ReadSize(giant, width, height));
        EXPECT_EQ(width, 16000);
        EXPECT_EQ(height, 16000);

        PixelImage out;
        const ImageStatus refused = ImageCodec::Decode(giant, out);
        EXPECT_FALSE(refused.ok());
        // Without a limit argument, Decode falls back to 8192 x 8192.
        EXPECT_EQ(refused.error, "picture is 16000 x 16000, larger than 8192 x 8192");
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(ImageCodec::Decode(giant, out, ImageSizeLimit::Exactly(64, 48)).error,
                  "picture is 16000 x 16000, not 64 x 48");
    }

    // Within the limit, and exactly the size asked for, the pictures decode.
    for (const auto* bytes : {&png, &jpeg}) {
        PixelImage out;
        EXPECT_TRUE(ImageCodec::Decode(*bytes, out, ImageSizeLimit::Exactly(64, 48)));
        EXPECT_EQ(out.width, 64);
        // The width sits right at its limit and the height is one row over, so exceeding one side
        // is enough to be refused.
        EXPECT_EQ(ImageCodec::Decode(*bytes, out, ImageSizeLimit::AtMost(64, 47)).error,
                  "picture is 64 x 48, larger than 64 x 47");
        // Swapped sides have the same 3072 pixels, so comparing areas would wrongly accept this.
        EXPECT_EQ(ImageCodec::Decode(*bytes, out, ImageSizeLimit::Exactly(48, 64)).error,
                  "picture is 64 x 48, not 48 x 64");
    }
}

TEST(ImageCodec, AJpegHuffmanTableOfMoreThan256CodesIsRefusedNotOverrun) {
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(ImageCodec::EncodeJpeg(SmoothOpaque(16, 16), 90, jpeg));
    // Right after the start marker: a table whose code counts add up to 300 symbols.
    std::vector<std::uint8_t> table = {0xFF, 0xC4, 0, 0, 0x00};
    std::vector<std::uint8_t> counts(16, 0);
    // Entry i counts the codes of i + 1 bits, so this is 45 codes of 15 bits and 255 of 16. One
    // count is a single byte and cannot exceed 255, so passing 256 symbols takes at least two
    // entries.
    counts[14] = 45;
    counts[15] = 255;
    table.insert(table.end(), counts.begin(), counts.end());
    // As many symbols as the counts announce, so the segment is consistent in itself and only the
    // total is too large.
    table.insert(table.end(), 300, 0x01);
    // A segment's length includes its own two bytes but not the marker: 321 - 2 = 319, stored high
    // byte first as 0x01, 0x3F.
    const std::size_t length = table.size() - 2;
    table[2] = static_cast<std::uint8_t>(length >> 8);
    table[3] = static_cast<std::uint8_t>(length);
    jpeg.insert(jpeg.begin() + 2, table.begin(), table.end());

    PixelImage out;
    const ImageStatus status = ImageCodec::Decode(jpeg, out);
    EXPECT_FALSE(status.ok());
    // Searching backwards from position 0 makes this a starts-with test; the wording after the
    // prefix is left open.
    EXPECT_EQ(status.error.rfind("cannot decode image: JPEG: ", 0), 0u) << status.error;
    EXPECT_TRUE(out.empty());
}

TEST(PixelImage, FlipRowsSwapsTopAndBottom) {
    PixelImage image = Gradient(3, 3);
    const PixelImage original = image;
    image.FlipRows();
    // Rows 0 and 2 trade places and row 1 maps to itself, so an odd height is covered too.
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(0, std::memcmp(image.pixel(0, y), original.pixel(0, 2 - y), original.rowBytes())) << y;
    }
}
