// Scales a canvas so a layout made for a reference resolution fits the real screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 fits the width, 1 the height; values between blend the two in log space.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    /// The factor used by ConstantPixelSize.
    float constantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float factor);

    /// Canvas units to screen pixels for a screen of the given size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

private:
    void RefreshCanvas();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};
