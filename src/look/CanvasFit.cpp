// Width-or-height match chosen by the screen's shape.
#include "look/CanvasFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

float CanvasFit::MatchFor(int width, int height) {
    // Taller than (or as tall as) 1920:1080 fits the width.
    return static_cast<long long>(height) * 1080 >= static_cast<long long>(width) * 1920 ? 0.0f : 1.0f;
}

void CanvasFit::LateUpdate() {
    if (Screen::width() != width_ || Screen::height() != height_) {
        Apply();
    }
}

void CanvasFit::Apply() {
    width_ = Screen::width();
    height_ = Screen::height();
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>()) {
        scaler->SetMatchWidthOrHeight(MatchFor(width_, height_));
    }
}
