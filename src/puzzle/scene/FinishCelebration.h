// The default finish effect: a burst of card-coloured confetti from the middle of the board that falls
// and fades, after which it reports its end. Other finish effects may use it with other colours.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <vector>

class RectTransform;
class Image;

class FinishCelebration : public Component {
public:
    static constexpr float kSeconds = 1.6f;
    static constexpr int kPieces = 36;

    /// Makes the confetti under root (a full-screen rect).
    void Build(RectTransform* root, const std::vector<Color>& palette);
    /// Starts the burst; onEnd runs once, when it is over.
    void Play(std::function<void()> onEnd);
    bool isPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    struct Bit {
        RectTransform* rect = nullptr;
        Image* image = nullptr;
        Vector2 velocity;
        float spin = 0.0f;
        Color color;
    };
    void Place(float t);

    std::vector<Bit> bits_;
    std::function<void()> onEnd_;
    float elapsed_ = 0.0f;
    bool playing_ = false;
};
