// Confetti on the canvas: each bit flies out from the centre, slows under gravity, turns and fades in
// the last third. The burst depends on the global random generator, so a seeded game repeats it.
#include "puzzle/scene/FinishCelebration.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Moves a fixed set of images along paths computed directly from elapsed time. Build makes the
// images, Play draws a velocity and spin for each and resets the clock, and Update advances the
// clock and hands it to Place, which sets position, turn and alpha afresh. Only elapsed_
// accumulates between frames, so one long frame puts the bits where several short ones would.
constexpr float kGravity = -2600.0f;
} // namespace

void FinishCelebration::Build(RectTransform* root, const std::vector<Color>& palette) {
    for (int i = 0; i < kPieces; ++i) {
        Bit bit;
        bit.rect = RectTransform::Create("Confetti" + std::to_string(i), root);
        const bool wide = i % 3 == 0;
        bit.rect->SetSizeDelta(wide ? Vector2{44.0f, 22.0f} : Vector2{28.0f, 28.0f});
        bit.image = bit.rect->gameObject().AddComponent<Image>();
        bit.image->SetSprite(UISprites::RoundedRect(6));
        bit.image->raycastTarget = false;
        // Cycles through the palette: with five colours, bit 7 takes palette[2]. The empty case
        // must be caught first, as it would make the modulo divide by zero.
        bit.color = palette.empty() ? Color::white() : palette[static_cast<std::size_t>(i) % palette.size()];
        bit.image->SetColor(bit.color);
        bits_.push_back(bit);
    }
}

void FinishCelebration::Play(std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    elapsed_ = 0.0f;
    playing_ = true;
    for (Bit& bit : bits_) {
        const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float speed = Random::Range(900.0f, 1900.0f);
        bit.velocity = {std::cos(angle) * speed, std::sin(angle) * speed + 700.0f};
        bit.spin = Random::Range(-540.0f, 540.0f);
    }
    Place(0.0f);
}

void FinishCelebration::Update() {
    if (!playing_) {
        return;
    }
    FrameScheduler::RequestFrame();
    elapsed_ += Time::deltaTime();
    if (elapsed_ >= kSeconds) {
        playing_ = false;
        gameObject().SetActive(false);
        // The callback runs from a local after playing_ is cleared, so it may call Play again and
        // store a new onEnd_ without replacing the function being run.
        if (auto done = std::move(onEnd_); done) {
            done();
        }
        return;
    }
    Place(elapsed_);
}

void FinishCelebration::Place(float t) {
    // Clamped to 1 until about 1.07 s of the 1.6 s, then falls to 0: at t = 1.2 it is 0.4 / 0.533
    // = 0.75.
    const float fade = std::clamp((kSeconds - t) / (kSeconds / 3.0f), 0.0f, 1.0f);
    for (Bit& bit : bits_) {
        bit.rect->SetAnchoredPosition({bit.velocity.x * t, bit.velocity.y * t + 0.5f * kGravity * t * t});
        bit.rect->transform().SetLocalEulerAngles({0.0f, 0.0f, bit.spin * t});
        bit.image->SetColor(Color(bit.color.r, bit.color.g, bit.color.b, bit.color.a * fade));
    }
}
