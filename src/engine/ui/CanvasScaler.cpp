// The canvas scale factor: log-space blend of the width and height ratios to the reference resolution.
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"

#include <cmath>

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    RefreshCanvas();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = resolution;
    RefreshCanvas();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    RefreshCanvas();
}
void CanvasScaler::SetConstantScaleFactor(float factor) {
    constantScale_ = factor;
    RefreshCanvas();
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) {
        return constantScale_ > 0.0f ? constantScale_ : 1.0f;
    }
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || referenceResolution_.x <= 0.0f ||
        referenceResolution_.y <= 0.0f) {
        return 1.0f;
    }
    // Blending the logarithms makes a match of 0.5 treat "twice as wide" and "half as tall" alike.
    const float logWidth = std::log2(screenWidth / referenceResolution_.x);
    const float logHeight = std::log2(screenHeight / referenceResolution_.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

void CanvasScaler::RefreshCanvas() {
    if (Canvas* canvas = gameObject().GetComponent<Canvas>()) {
        canvas->Refresh();
    }
}
