// Text rasterising with SDL_ttf: fonts opened once per file and pixel size, runs rendered to RGBA.
#pragma once

#include "engine/ui/TextRasterizer.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class SdlTextRasterizer : public TextRasterizer {
public:
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    /// False when SDL_ttf could not start (every call then measures and draws nothing).
    bool ready() const { return ready_; }

    FontMetrics Metrics(const Font& font, int pixelSize) override;
    float MeasureWidth(const Font& font, int pixelSize, std::string_view utf8) override;
    RasterizedRun Rasterize(const Font& font, int pixelSize, std::string_view utf8) override;

private:
    struct OpenFont;
    /// The open font, or null (logged once per file) when the file cannot be opened.
    OpenFont* Open(const Font& font, int pixelSize);

    bool ready_ = false;
    bool ownsInit_ = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<OpenFont>> fonts_;
    std::set<std::string> failed_;
};
