// One finger on the screen, in pixels with the origin at the lower left.
#pragma once

#include "engine/core/Vector2.h"

struct Finger {
    long id = 0;
    Vector2 screenPosition;
    Vector2 lastScreenPosition;
    bool down = true;
};
