// The finish celebrations over a catalogue picture on the GL renderer: each plays, draws one call per
// emitter, changes the picture while it runs and removes itself once every emitter has stopped.
// TESSELLUNE_SCREENSHOT_DIR keeps a short sequence of frames of each.
#include "effects/FinishEffects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "support/EffectGlFixture.h"

#include <string>

namespace {

// Plays the particle celebrations one after another over a single picture and compares frames with
// a plain render taken first. Each effect must have living particles at four moments, change
// enough pixels in at least one of them, stay within its draw call budget and then vanish from the
// scene. The next effect starts once the wait for the previous one has ended, so that plain render
// serves them all.
class FinishEffectsGlTest : public EffectGlTest {
protected:
    static int ChangedPixels(const PixelImage& a, const PixelImage& b) {
        int changed = 0;
        for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
            const int d = std::abs(a.pixels[i] - b.pixels[i]) + std::abs(a.pixels[i + 1] - b.pixels[i + 1]) +
                          std::abs(a.pixels[i + 2] - b.pixels[i + 2]);
            // The three colour differences are added and alpha is ignored. A change of 8 in each
            // channel sums to 24 and does not count, while 9, 8 and 8 does.
            changed += d > 24 ? 1 : 0;
        }
        return changed;
    }
};

TEST_F(FinishEffectsGlTest, EachCelebrationPlaysOverThePictureAndRemovesItself) {
    SpriteRenderer* picture = SpriteAt("Picture", Picture("canyon.jpg"), 0.0f, 0.6f);
    ASSERT_NE(picture->sprite()->texture(), nullptr);
    // A 5.12 unit square around the picture's centre at (0, 0.6), so it runs from -1.96 to 3.16 in
    // y.
    const Rect area{-2.56f, 0.6f - 2.56f, 5.12f, 5.12f};
    RunFor(1.0f / 60.0f);
    const PixelImage plain = Render("finish_plain.png");

    for (const std::string type :
         {"finishEffect_confetti", "finishEffect_fireworks", "finishEffect_stars", "finishEffect_bubbles"}) {
        GameObject* effect = FinishEffects::Create(type, area);
        ASSERT_NE(effect, nullptr) << type;
        const int emitters = effect->transform().childCount();
        int most = 0;
        int frame = 0;
        float elapsed = 0.0f;
        for (const float at : {0.3f, 0.6f, 1.0f, 1.6f}) {
            // The list holds times since the start, so each run covers just the difference: 0.3,
            // 0.3, 0.4 and 0.6 seconds.
            RunFor(at - elapsed);
            elapsed = at;
            int alive = 0;
            for (const auto* system : effect->GetComponentsInChildren<ParticleSystem>()) {
                alive += system->particleCount();
            }
            const PixelImage shot = Render((type + "_" + std::to_string(++frame) + ".png").c_str());
            // One call for the picture and at most one for each emitter, which are the effect's
            // direct children.
            EXPECT_LE(renderer_->drawCallsLastFrame(), 1 + emitters) << type;
            // The largest change of the four shots counts, since a single moment may show few
            // particles.
            most = std::max(most, ChangedPixels(plain, shot));
            EXPECT_GT(alive, 0) << type << " at " << at << " s";
        }
        EXPECT_GT(most, 2000) << type << " shows on the picture";
        bool gone = false;
        for (int second = 0; second < 8 && !gone; ++second) {
            RunFor(1.0f);
            // Looked up by name, because the effect pointer must not be used once the object has
            // removed itself. The loop waits up to 8 seconds and ends as soon as it is gone.
            gone = SceneManager::ActiveScene().Find("Finish effect " + type) == nullptr;
        }
        EXPECT_TRUE(gone) << type << " removes itself once it has stopped";
    }
    EXPECT_EQ(FinishEffects::Create("finishEffect_shiny", area), nullptr) << "the shine is not particles";
}

} // namespace
