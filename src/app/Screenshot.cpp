// Screenshots: a fresh render read back before any buffer swap, since the contents of a swapped
// buffer are undefined.
#include "app/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

ImageStatus Screenshot::Save(Renderer& renderer, const std::filesystem::path& file) {
    renderer.RenderFrame(Screen::width(), Screen::height());
    PixelImage image;
    image.width = renderer.framebufferWidth();
    image.height = renderer.framebufferHeight();
    image.pixels = renderer.ReadPixels(nullptr);
    if (!image.isValid()) {
        return ImageStatus::Fail("the frame could not be read back");
    }
    // The screen is opaque whatever alpha blending left in the frame buffer.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;
    }
    return ImageCodec::SavePng(image, file);
}
