// Keeps a canvas at least 1080 x 1920 reference units in both directions on any screen: it fits the
// width on screens taller than 16:9 (tall phones get more height) and the height on wider ones
// (tablets get more width), so a screen laid out for the reference never overflows.
#pragma once

#include "engine/core/Component.h"

class CanvasScaler;

class CanvasFit : public Component {
public:
    /// 0 (fit the width) or 1 (fit the height) for a screen of that size.
    static float MatchFor(int width, int height);

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override;

private:
    void Apply();

    int width_ = 0;
    int height_ = 0;
};
