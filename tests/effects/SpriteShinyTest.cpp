// The shine sweep over time (loops, delays, an empty duration), its setters, its material on
// re-enabling, and the band on known pixels through the GL renderer.
#include "effects/SpriteShiny.h"

#include "effects/SpriteHsvModifier.h"
#include "support/EffectGlFixture.h"
#include "support/GameHarness.h"

namespace {

// Follows one shine from its clock to the screen. The component's time runs from a negative delay
// up to the duration, the effect factor is the share of the duration passed and stays 0 during a
// delay, and the material's location is derived from the factor. The first tests step that clock
// through the harness and read the state; the last one sets the factor by hand and looks at
// rendered pixels.
class SpriteShinyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        GameObject* object = GameObject::Create("Shiny");
        renderer = object->AddComponent<SpriteRenderer>(Sprite::Create(std::make_shared<Texture>(4, 4)));
        shiny = object->AddComponent<SpriteShiny>();
    }

    GameHarness harness;
    SpriteRenderer* renderer = nullptr;
    SpriteShiny* shiny = nullptr;
};

TEST_F(SpriteShinyTest, LoopingSweepRunsItsLengthThenWaitsItsDelayAtZero) {
    shiny->loop = true;
    shiny->loopDelay = 2.0f;
    shiny->Play(true);
    harness.StepFor(0.5f);
    EXPECT_NEAR(shiny->_time, 0.5f, 1e-4f);
    EXPECT_NEAR(shiny->effectFactor(), 0.5f, 1e-4f);
    EXPECT_NEAR(shiny->shinyMaterial->GetFloat("_location"), 0.5f, 1e-3f) << "factor x 2 - 0.5";
    // 1.05 s in all: the sweep ended at about 1 s and the time restarted at -2, so it is now near
    // -1.95.
    harness.StepFor(0.55f); // past the end: the delay has begun
    EXPECT_LT(shiny->_time, -1.9f);
    EXPECT_FLOAT_EQ(shiny->effectFactor(), 0.0f);
    EXPECT_TRUE(shiny->play);
    // About -2 + 1.75 = -0.25, so the factor must still be held at 0.
    harness.StepFor(1.7f); // 2.75 s: still waiting
    EXPECT_LT(shiny->_time, 0.0f);
    EXPECT_FLOAT_EQ(shiny->effectFactor(), 0.0f);
    // At 3.25 s the time is about 0.25; the wider tolerance allows for the frame in which the
    // sweep wrapped.
    harness.StepFor(0.5f); // a quarter into the next sweep
    EXPECT_NEAR(shiny->effectFactor(), 0.25f, 0.03f);
    EXPECT_NEAR(shiny->shinyMaterial->GetFloat("_location"), shiny->effectFactor() * 2.0f - 0.5f, 1e-5f);
}

TEST_F(SpriteShinyTest, SweepWithoutLoopEndsStoppedAtZero) {
    shiny->initialPlayDelay = 0.5f;
    shiny->play = true;
    // The play flag was set directly, without Play, so switching off and on is what applies the
    // first delay.
    shiny->SetEnabled(false);
    shiny->SetEnabled(true);
    EXPECT_FLOAT_EQ(shiny->_time, -0.5f) << "enabling while playing starts with the first delay";
    // -0.5 + 1.0 = 0.5, half of the one second sweep.
    harness.StepFor(1.0f);
    EXPECT_NEAR(shiny->effectFactor(), 0.5f, 0.02f);
    // 1.1 s into the sweep, past its end: without a loop it stops and goes back to 0.
    harness.StepFor(0.6f);
    EXPECT_FALSE(shiny->play);
    EXPECT_FLOAT_EQ(shiny->_time, 0.0f);
    EXPECT_FLOAT_EQ(shiny->effectFactor(), 0.0f);
}

TEST_F(SpriteShinyTest, ZeroDurationSweepsAtOnceWithoutDividingByZero) {
    shiny->duration = 0.0f;
    shiny->loop = true;
    shiny->Play(true);
    // Several frames, because with a loop and no length the sweep comes to its end again and
    // again.
    harness.Step(3);
    EXPECT_TRUE(std::isfinite(shiny->effectFactor()));
    EXPECT_FLOAT_EQ(shiny->effectFactor(), 0.0f);
    EXPECT_TRUE(std::isfinite(shiny->shinyMaterial->GetFloat("_location")));
}

TEST_F(SpriteShinyTest, SettersClampAndReenablingPutsTheShineBack) {
    shiny->SetSoftness(0.0f);
    EXPECT_FLOAT_EQ(shiny->softness(), 0.01f);
    shiny->SetWidth(2.0f);
    EXPECT_FLOAT_EQ(shiny->width(), 1.0f);
    // Clears what the earlier setters left, so the next check sees SetRotation alone. 135 is the
    // value the component starts with.
    shiny->isDirty = false;
    shiny->SetRotation(135.0f);
    EXPECT_FALSE(shiny->isDirty) << "unchanged";
    shiny->SetRotation(400.0f);
    EXPECT_FLOAT_EQ(shiny->rotation(), 400.0f) << "rotation is not clamped";

    EXPECT_EQ(renderer->sharedMaterial(), shiny->shinyMaterial);
    shiny->SetEnabled(false);
    // Disabling must not leave the shine's material on the renderer.
    EXPECT_EQ(renderer->sharedMaterial()->shader().name, "Sprites/Default");
    shiny->SetEnabled(true);
    EXPECT_EQ(renderer->sharedMaterial(), shiny->shinyMaterial) << "enabled again, the shine is back";
}

using SpriteShinyGlTest = EffectGlTest;

TEST_F(SpriteShinyGlTest, BandBrightensWhereTheSweepIsAndNowhereElse) {
    // Grey leaves room to get brighter; on white the band could not be seen.
    constexpr Color kGrey{0.4f, 0.4f, 0.4f, 1};
    SpriteRenderer* sprite = SpriteAt("Card", Stripes({kGrey}, 200, 200), 0, 0);
    auto* shiny = sprite->gameObject().AddComponent<SpriteShiny>();
    shiny->SetRotation(0.0f); // a vertical band moving left to right
    shiny->SetWidth(0.2f);
    shiny->SetEffectFactor(0.5f); // band at the middle
    RunFor(1.0f / 60.0f);
    const PixelImage middle = Render("shiny_middle.png");
    const int y = ScreenY(0);
    // Factor 0.5 gives location 0.5 * 2 - 0.5 = 0.5, the middle of the card.
    EXPECT_TRUE(ColourNear(PixelAt(middle, ScreenX(0.0f), y), {1, 1, 1}));
    EXPECT_TRUE(ColourNear(PixelAt(middle, ScreenX(-0.7f), y), kGrey));
    EXPECT_TRUE(ColourNear(PixelAt(middle, ScreenX(0.7f), y), kGrey));

    // The factor is 0.65, and 0.65 * 2 - 0.5 = 0.8. The card spans -1 to 1, so the band is at (0.8
    // - 0.5) * 2 = 0.6, where the last check samples.
    shiny->SetEffectFactor(0.5f + 0.6f / 2.0f * 0.5f); // location 0.8: the band near the right edge
    RunFor(1.0f / 60.0f);
    const PixelImage right = Render("shiny_right.png");
    EXPECT_TRUE(ColourNear(PixelAt(right, ScreenX(0.0f), y), kGrey));
    EXPECT_GT(PixelAt(right, ScreenX(0.6f), y).r, 0.9f);
}

} // namespace
