// Small layout helpers for the screens the local services draw themselves (overlay cards, demo adverts).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

class RectTransform;

class ScreenLayout {
public:
    /// A plain (not rich) text element that takes no pointer events.
    static Text* PlainText(RectTransform* parent, const std::string& name, const std::string& value,
                           float size, Color color, TextAnchor anchor);
    /// Anchors and pivots the rectangle at one point of its parent, then sets its offset and size.
    static void Place(RectTransform* rect, Vector2 anchor, Vector2 position, Vector2 size);
};
