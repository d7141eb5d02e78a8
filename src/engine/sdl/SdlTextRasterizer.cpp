// SDL_ttf fonts, metrics and blended run rendering, converted to RGBA bytes for textures.
#include "engine/sdl/SdlTextRasterizer.h"

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstring>
#include <string>

// Turns a font, a pixel size and UTF-8 text into line metrics, a width or a block of RGBA pixels.
// Metrics, MeasureWidth and Rasterize all get their font through Open, which answers from a cache
// and remembers files that would not load. Until the constructor has found or started SDL_ttf,
// Open returns null and the three give zero or empty results. OpenFont owns one TTF_Font, so
// dropping a cache entry closes its font.
struct SdlTextRasterizer::OpenFont {
    TTF_Font* font = nullptr;
    ~OpenFont() {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
};

SdlTextRasterizer::SdlTextRasterizer() {
    // When SDL_ttf is already running, ownsInit_ stays false and the destructor leaves the library
    // up for its other users.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text rendering is unavailable: ") + TTF_GetError());
            return;
        }
        ownsInit_ = true;
    }
    ready_ = true;
}

SdlTextRasterizer::~SdlTextRasterizer() {
    fonts_.clear(); // fonts close before the library does
    if (ownsInit_) {
        TTF_Quit();
    }
}

SdlTextRasterizer::OpenFont* SdlTextRasterizer::Open(const Font& font, int pixelSize) {
    if (!ready_ || pixelSize <= 0) {
        return nullptr;
    }
    const std::string file = font.file().string();
    // A TTF_Font is opened at one size, so the same file at 16 and at 32 pixels makes two entries.
    const auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.get();
    }
    // Failures are kept by file alone: after one, sizes already cached still work, but no new size
    // of that file is tried.
    if (failed_.contains(file)) {
        return nullptr;
    }
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixelSize);
    if (opened == nullptr) {
        Log::Error("Failed to open font " + file + ": " + TTF_GetError());
        failed_.insert(file);
        return nullptr;
    }
    TTF_SetFontKerning(opened, 1);
    auto entry = std::make_unique<OpenFont>();
    entry->font = opened;
    // Taken before the move; the map holds the font by unique_ptr, so this address stays good as
    // other entries are added.
    OpenFont* raw = entry.get();
    fonts_.emplace(key, std::move(entry));
    return raw;
}

FontMetrics SdlTextRasterizer::Metrics(const Font& font, int pixelSize) {
    OpenFont* f = Open(font, pixelSize);
    if (f == nullptr) {
        return {};
    }
    // SDL_ttf gives the descent as a negative offset below the baseline; the sign is flipped, so
    // -5 becomes 5.
    return {static_cast<float>(TTF_FontAscent(f->font)), static_cast<float>(-TTF_FontDescent(f->font)),
            static_cast<float>(TTF_FontLineSkip(f->font))};
}

float SdlTextRasterizer::MeasureWidth(const Font& font, int pixelSize, std::string_view utf8) {
    OpenFont* f = Open(font, pixelSize);
    if (f == nullptr || utf8.empty()) {
        return 0.0f;
    }
    // A string_view need not end in a null character, which SDL_ttf's C string calls rely on.
    const std::string text(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(f->font, text.c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    return static_cast<float>(width);
}

RasterizedRun SdlTextRasterizer::Rasterize(const Font& font, int pixelSize, std::string_view utf8) {
    RasterizedRun run;
    OpenFont* f = Open(font, pixelSize);
    if (f == nullptr || utf8.empty()) {
        return run;
    }
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        Log::Warning(std::string("Failed to render text: ") + TTF_GetError());
        return run;
    }
    // Blended surfaces are ARGB8888 (one 32-bit value per pixel, bytes B, G, R, A in memory here);
    // RGBA32 is the byte order R, G, B, A that textures take (ABGR8888 on little-endian machines).
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        Log::Warning(std::string("Failed to convert text picture: ") + SDL_GetError());
        return run;
    }
    run.width = rgba->w;
    run.height = rgba->h;
    run.rgba.resize(static_cast<std::size_t>(run.width) * static_cast<std::size_t>(run.height) * 4u);
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are copied one at a time because the surface's pitch may include padding: a run 3
    // pixels wide fills 12 bytes per row here even if the pitch is 16.
    for (int y = 0; y < run.height; ++y) {
        std::memcpy(run.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(run.width) * 4u,
                    pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(run.width) * 4u);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return run;
}
