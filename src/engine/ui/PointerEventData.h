// What a pointer event tells its handler: where the pointer is, where it went down and how it moved.
#pragma once

#include "engine/core/Vector2.h"

class GameObject;

struct PointerEventData {
    /// Screen pixels, origin at the lower left.
    Vector2 position;
    Vector2 pressPosition;
    /// Movement since the previous event of the same press.
    Vector2 delta;
    /// Wheel notches for scroll events (positive = away from the user).
    float scrollDelta = 0.0f;
    /// The raycast target under the pointer when the event was raised, if any.
    GameObject* hitObject = nullptr;
    /// Seconds since the previous drag event (unscaled), for flick speeds.
    float deltaTime = 0.0f;
};
