// Generated white sprites for the stock widgets: an anti-aliased rounded rectangle made for nine-slice
// stretching (its border is the corner radius) and a circle. Tinted by each image's colour.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>

class UISprites {
public:
    /// Corner radius in texture pixels (one pixel per canvas unit at the default scale).
    static const std::shared_ptr<Sprite>& RoundedRect(int radius = 24);
    static const std::shared_ptr<Sprite>& Circle();
};
