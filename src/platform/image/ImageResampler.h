// Resizes an RGBA8 picture once on the CPU with a proper filter, so a picture drawn at exactly its
// pixel size stays crisp: the GPU's bilinear sampling blurs enlargements and shimmers on reductions.
#pragma once

#include "platform/image/PixelImage.h"

class ImageResampler {
public:
    /// The picture at width x height: Catmull-Rom cubic weights, widened to cover every source
    /// pixel when reducing. Empty when either picture has no pixels.
    static PixelImage Resize(const PixelImage& source, int width, int height);
};
