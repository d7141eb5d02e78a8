// SDL_ttf rasteriser with the shipped fonts: metrics, widths, RGBA pictures, icon glyphs, missing files.
#include "engine/sdl/SdlTextRasterizer.h"

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/IconFont.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Measures and draws text with SDL_ttf and the fonts from the asset folder, and checks the results
// against each other and against loose limits instead of stored pictures. Metrics, MeasureWidth
// and Rasterize take the font and the size with each call, so one rasteriser serves several fonts
// and sizes. A font that can't be opened gives zeros from all three, with a single logged error.
Font ShippedFont(const char* name) {
    return Font(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "fonts" / name);
}

// Alpha is the fourth byte of a pixel, so the scan starts at 3 and steps by 4. A run without
// pixels gives 0.
int MaxAlpha(const RasterizedRun& run) {
    int best = 0;
    for (std::size_t i = 3; i < run.rgba.size(); i += 4) {
        best = std::max(best, static_cast<int>(run.rgba[i]));
    }
    return best;
}
} // namespace

TEST(SdlTextRasterizerTest, MeasuresAndDrawsWhiteTextWithTheShippedFont) {
    SdlTextRasterizer rasterizer;
    ASSERT_TRUE(rasterizer.ready());
    const Font inter = ShippedFont("Inter-Regular.otf");
    const FontMetrics m = rasterizer.Metrics(inter, 32);
    EXPECT_GT(m.ascent, 20.0f);
    EXPECT_GT(m.descent, 3.0f);
    // The 1.0 leaves room for rounding between the three figures.
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1.0f);

    const float one = rasterizer.MeasureWidth(inter, 32, "Jigsaw");
    const float two = rasterizer.MeasureWidth(inter, 32, "Jigsaw Jigsaw");
    EXPECT_GT(one, 50.0f);
    // The longer text holds the word twice and a space, so it must come out at more than double.
    EXPECT_GT(two, 2.0f * one);
    EXPECT_GT(rasterizer.MeasureWidth(inter, 64, "Jigsaw"), 1.8f * one)
        << "twice the size, about twice as wide";

    const RasterizedRun run = rasterizer.Rasterize(inter, 32, "Jigsaw");
    ASSERT_GT(run.width, 0);
    EXPECT_EQ(run.rgba.size(), static_cast<std::size_t>(run.width * run.height * 4));
    EXPECT_NEAR(static_cast<float>(run.width), one, 2.0f);
    // This also backs the loop below, which would check nothing if no pixel were fully covered.
    EXPECT_EQ(MaxAlpha(run), 255);
    // Fully covered pixels are white in RGBA order whatever the surface's own channel order was.
    for (std::size_t i = 0; i < run.rgba.size(); i += 4) {
        if (run.rgba[i + 3] == 255) {
            EXPECT_EQ(run.rgba[i], 255);
            EXPECT_EQ(run.rgba[i + 1], 255);
            EXPECT_EQ(run.rgba[i + 2], 255);
            break;
        }
    }
}

TEST(SdlTextRasterizerTest, IconFontDrawsNamedGlyphsAndMissingFilesAreLoggedOnce) {
    SdlTextRasterizer rasterizer;
    const Font icons = ShippedFont("MaterialIcons-Regular.ttf");
    const IconFont names(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "fonts" /
                         "MaterialIcons-Regular.codepoints");
    const std::string settings = names.Glyph("settings");
    // E8B8 splits into the bits 1110, 100010 and 111000, and with the UTF-8 prefixes these become
    // EE, A2 and B8.
    ASSERT_EQ(settings, "\xEE\xA2\xB8") << "U+E8B8 in UTF-8";
    EXPECT_GT(MaxAlpha(rasterizer.Rasterize(icons, 48, settings)), 200);
    EXPECT_EQ(names.Glyph("no such icon"), "");

    std::vector<std::string> errors;
    Log::SetSink([&errors](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    const Font missing("/nonexistent/font.ttf");
    EXPECT_EQ(rasterizer.MeasureWidth(missing, 20, "abc"), 0.0f);
    EXPECT_EQ(rasterizer.Rasterize(missing, 20, "abc").width, 0);
    EXPECT_EQ(rasterizer.Metrics(missing, 24).lineHeight, 0.0f);
    // The sink refers to the local errors vector, so it has to be removed before the test returns.
    Log::SetSink(nullptr);
    // Three calls at two sizes, 20 and 24, share one error: it goes by the file, not by call or
    // size.
    EXPECT_EQ(errors.size(), 1u);
}
