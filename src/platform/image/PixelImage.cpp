// Row flipping for pictures read back from OpenGL.
#include "platform/image/PixelImage.h"

#include <algorithm>

void PixelImage::FlipRows() {
    if (!isValid()) {
        return;
    }
    const std::size_t row = rowBytes();
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixel(0, top), pixel(0, top) + row, pixel(0, bottom));
    }
}
