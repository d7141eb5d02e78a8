// The small white pictures particles are drawn with, made in code (tinted per particle): a soft dot, a
// star, a confetti strip and a bubble.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>

class ParticleSprites {
public:
    /// Each is made once and shared for the run.
    static const std::shared_ptr<Sprite>& SoftDot();
    static const std::shared_ptr<Sprite>& Star();
    static const std::shared_ptr<Sprite>& Confetti();
    static const std::shared_ptr<Sprite>& Bubble();
};
