// A tween of a float from a start to an end value.
#pragma once

#include "animation/QuickAnimationValue.h"

class QuickAnimationFloat : public QuickAnimationValue<float> {
public:
    using QuickAnimationValue::QuickAnimationValue;
};
