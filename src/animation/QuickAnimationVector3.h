// A tween of a 3D vector from a start to an end value.
#pragma once

#include "animation/QuickAnimationValue.h"
#include "engine/core/Vector3.h"

class QuickAnimationVector3 : public QuickAnimationValue<Vector3> {
public:
    using QuickAnimationValue::QuickAnimationValue;
};
