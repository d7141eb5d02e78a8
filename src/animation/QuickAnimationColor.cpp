// The alpha-fade forms of the colour tween.
#include "animation/QuickAnimationColor.h"

#include <utility>

// The end colour copies the start's red, green and blue, so those channels have equal ends and
// only alpha moves: (1, 0, 0, 1) with endAlpha 0 runs to (1, 0, 0, 0).
QuickAnimationColor::QuickAnimationColor(Color startVal_, float endAlpha, float frames_,
                                         UpdateMethod updateMethod_, FinishMethod finishMethod_,
                                         bool isUnscaled_)
    : QuickAnimationValue(startVal_, Color(startVal_.r, startVal_.g, startVal_.b, endAlpha), frames_,
                          std::move(updateMethod_), std::move(finishMethod_), isUnscaled_) {}

// The mirror case: the start colour is built from the end colour. A float as first argument and a
// colour as second select this form.
QuickAnimationColor::QuickAnimationColor(float startAlpha, Color endVal_, float frames_,
                                         UpdateMethod updateMethod_, FinishMethod finishMethod_,
                                         bool isUnscaled_)
    : QuickAnimationValue(Color(endVal_.r, endVal_.g, endVal_.b, startAlpha), endVal_, frames_,
                          std::move(updateMethod_), std::move(finishMethod_), isUnscaled_) {}
