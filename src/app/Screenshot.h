// Writes what the renderer draws for the current scene as a PNG file.
#pragma once

#include "platform/image/ImageCodec.h"

#include <filesystem>

class Renderer;

class Screenshot {
public:
    /// Renders the scene once more at the screen's size (nothing is stepped, so it is the frame
    /// just shown), reads it back and saves it.
    static ImageStatus Save(Renderer& renderer, const std::filesystem::path& file);
};
