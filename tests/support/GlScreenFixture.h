// A portrait 540 x 960 screen drawn by the real GL renderer with SDL_ttf text, for tests that check
// where a screen's parts land. TESSELLUNE_SCREENSHOT_DIR=folder keeps each rendered picture as PNG.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Paths.h"
#include "engine/sdl/GlOffscreenContext.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/ui/UITestScene.h"
#include "platform/image/ImageCodec.h"
#include "support/GameHarness.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class GlScreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        if (Context() == nullptr) {
            GTEST_SKIP() << contextError_;
        }
        Context()->MakeCurrent();
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        TextRasterizer::SetCurrent(std::make_shared<SdlTextRasterizer>());
        renderer_ = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer_->ok());
    }
    void RunFor(float seconds) { harness_.StepFor(seconds); }

    PixelImage Render(const char* name) {
        renderer_->RenderFrame(kWidth, kHeight);
        PixelImage image;
        image.width = kWidth;
        image.height = kHeight;
        image.pixels = renderer_->ReadPixels(nullptr);
        if (const char* dir = std::getenv("TESSELLUNE_SCREENSHOT_DIR")) {
            EXPECT_TRUE(ImageCodec::SavePng(image, std::filesystem::path(dir) / name).ok());
        }
        return image;
    }

    /// Whether the pixel at screen (x, y), y up from the bottom, has the colour.
    static bool Near(const PixelImage& image, int x, int y, Color c) {
        const std::uint8_t* p = image.pixel(x, kHeight - 1 - y);
        return std::abs(p[0] - c.r * 255.0f) < 8.0f && std::abs(p[1] - c.g * 255.0f) < 8.0f &&
               std::abs(p[2] - c.b * 255.0f) < 8.0f;
    }
    /// Pixels of the screen rectangle that are neither of the two colours (text drawn on a panel).
    static int Others(const PixelImage& image, int x0, int y0, int x1, int y1, Color a, Color b) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += Near(image, x, y, a) || Near(image, x, y, b) ? 0 : 1;
            }
        }
        return count;
    }

    static GlOffscreenContext* Context() {
        // One context for the run, never closed (closing unloads the driver mid-run).
        static GlOffscreenContext* context =
            GlOffscreenContext::Create(kWidth, kHeight, contextError_).release();
        return context;
    }
    static inline std::string contextError_;

    std::unique_ptr<GlRenderer> renderer_;
    GameHarness harness_{kWidth, kHeight}; // after the renderer: the scene's textures go first
};
