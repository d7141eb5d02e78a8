// Clips the drawing and hit-testing of its descendants to its own rectangle (a scroll view's viewport).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

#include <optional>

class GameObject;

class RectMask : public Cloneable<RectMask> {
public:
    /// The screen rectangle this mask allows.
    Rect clipRect() const;

    /// The intersection of the enabled masks above the object (not its own), or none when unclipped.
    static std::optional<Rect> ClipFor(const GameObject& object);
};
