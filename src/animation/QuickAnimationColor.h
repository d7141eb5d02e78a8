// A tween of an RGBA colour, all four channels moving alike; two extra forms fade one colour's alpha.
#pragma once

#include "animation/QuickAnimationValue.h"
#include "engine/core/Color.h"

class QuickAnimationColor : public QuickAnimationValue<Color> {
public:
    using QuickAnimationValue::QuickAnimationValue;

    /// Fades `startVal` to alpha `endAlpha`; red, green and blue stay.
    QuickAnimationColor(Color startVal_, float endAlpha, float frames_, UpdateMethod updateMethod_,
                        FinishMethod finishMethod_ = {}, bool isUnscaled_ = false);
    /// Fades `endVal`'s colour in from alpha `startAlpha`; red, green and blue stay.
    QuickAnimationColor(float startAlpha, Color endVal_, float frames_, UpdateMethod updateMethod_,
                        FinishMethod finishMethod_ = {}, bool isUnscaled_ = false);
};
