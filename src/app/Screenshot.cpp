// Screenshots: a fresh render read back before any buffer swap, since the contents of a swapped
// buffer are undefined.
#include "app/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

ImageStatus Screenshot::Save(Renderer& renderer, const std::filesystem::path& file) {
    renderer.RenderFrame(Screen::width(), Screen::height());
    Image image;
    image.width = renderer.framebufferWidth();
    image.height = renderer.framebufferHeight();
    image.pixels = renderer.ReadPixels(nullptr);
    if (!image.isValid()) {
        return ImageStatus::Fail("the frame could not be read back");
    }
    return ImageCodec::SavePng(image, file);
}
