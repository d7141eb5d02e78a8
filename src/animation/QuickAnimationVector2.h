// A tween of a 2D vector from a start to an end value.
#pragma once

#include "animation/QuickAnimationValue.h"
#include "engine/core/Vector2.h"

class QuickAnimationVector2 : public QuickAnimationValue<Vector2> {
public:
    using QuickAnimationValue::QuickAnimationValue;
};
