// Colour shifts on known pixels through the GL renderer, and many modified sprites in one draw call.
#include "effects/SpriteHsvModifier.h"
#include "support/EffectGlFixture.h"

namespace {

using SpriteHsvModifierGlTest = EffectGlTest;

// Chosen by their distance from red, the target in both tests: kRed matches exactly, kDarkRed
// shares its hue but is off in darkness and saturation, kBlue has another hue, and kWhite has no
// saturation. A wide range takes in the first two, a narrow one only the first.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kDarkRed{0.8f, 0.05f, 0.05f, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

TEST_F(SpriteHsvModifierGlTest, ShiftsOnlyPixelsWithinRangeOfTheTarget) {
    // Stripes 20 pixels wide: red, dark red, blue, white.
    SpriteRenderer* sprite = SpriteAt("Stripes", Stripes({kRed, kDarkRed, kBlue, kWhite}, 20, 20), 0, 0);
    auto* modifier = SpriteHsvModifier::AddComponent(sprite->gameObject(), kRed, 0.15f);
    modifier->SetHue(1.0f / 3.0f); // red turns green
    RunFor(1.0f / 60.0f);
    const PixelImage shifted = Render("hsv_stripes.png");
    // One row is enough, as the stripes are vertical; x = -0.3, -0.1, 0.1 and 0.3 are the middles
    // of the four stripes.
    const int y = ScreenY(0);
    EXPECT_TRUE(ColourNear(PixelAt(shifted, ScreenX(-0.3f), y), {0, 1, 0}));
    EXPECT_TRUE(ColourNear(PixelAt(shifted, ScreenX(-0.1f), y), {0.05f, 0.8f, 0.05f}))
        << "a darker red is within range and keeps its darkness";
    EXPECT_TRUE(ColourNear(PixelAt(shifted, ScreenX(0.1f), y), kBlue)) << "blue is out of range";
    EXPECT_TRUE(ColourNear(PixelAt(shifted, ScreenX(0.3f), y), kWhite)) << "white has no hue to match";

    // Only the range changes; the hue shift of a third stays, so exact red must still come out
    // green.
    modifier->SetRange(0.02f);
    RunFor(1.0f / 60.0f);
    const PixelImage narrow = Render("hsv_stripes_narrow.png");
    EXPECT_TRUE(ColourNear(PixelAt(narrow, ScreenX(-0.3f), y), {0, 1, 0}));
    EXPECT_TRUE(ColourNear(PixelAt(narrow, ScreenX(-0.1f), y), kDarkRed)) << "outside the narrow range";

    // Goal mode: value goal 0 (m_Value -0.5) turns the matching pixels black.
    modifier->SetHue(0.0f);
    modifier->isValueGoal = true;
    modifier->SetValue(-0.5f);
    RunFor(1.0f / 60.0f);
    const PixelImage goal = Render("hsv_stripes_goal.png");
    EXPECT_TRUE(ColourNear(PixelAt(goal, ScreenX(-0.3f), y), {0, 0, 0}));
    // The range is still 0.02, and a goal leaves pixels outside it as they were.
    EXPECT_TRUE(ColourNear(PixelAt(goal, ScreenX(0.1f), y), kBlue));
}

TEST_F(SpriteHsvModifierGlTest, AScreenOfDifferentlyShiftedSpritesIsOneDrawCall) {
    // One texture for all forty sprites, so that only their modifiers differ.
    const auto texture = Stripes({kRed}, 10, 10);
    std::vector<SpriteHsvModifier*> modifiers;
    // Eight columns and five rows, 0.6 apart. The hue depends on the column alone, from -0.4 in
    // column 0 to 7/8 - 0.4 = 0.475 in column 7.
    for (int i = 0; i < 40; ++i) {
        SpriteRenderer* sprite =
            SpriteAt("Sprite" + std::to_string(i), texture, -2.4f + 0.6f * (i % 8), -3.0f + 0.6f * (i / 8));
        auto* modifier = SpriteHsvModifier::AddComponent(sprite->gameObject(), kRed, 0.1f);
        modifier->SetHue(static_cast<float>(i % 8) / 8.0f - 0.4f);
        modifiers.push_back(modifier);
    }
    RunFor(1.0f / 60.0f);
    const PixelImage image = Render("hsv_many.png");
    EXPECT_EQ(renderer_->drawCallsLastFrame(), 1);
    // Each column got its own hue: column 0 shifted by -0.4 (towards blue), column 4 by +0.1.
    const Color first = PixelAt(image, ScreenX(-2.4f), ScreenY(-3.0f));
    // Column 4 is at -2.4 + 4 * 0.6 = 0.
    const Color fifth = PixelAt(image, ScreenX(-2.4f + 2.4f), ScreenY(-3.0f));
    // A shift of -0.4 is a hue of 0.6, or 216 degrees; green is (240 - 216) / 60 = 0.4 beside full
    // blue. The shift of +0.1 is 36 degrees, which gives green 36 / 60 = 0.6 beside full red.
    EXPECT_TRUE(ColourNear(first, {0, 0.4f, 1}, 0.05f));
    EXPECT_TRUE(ColourNear(fifth, {1, 0.6f, 0}, 0.05f));
}

} // namespace
