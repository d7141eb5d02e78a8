// Masks cutting sprites on known pixels through the GL renderer: inside, outside, a turned mask, the
// colour-shifting variant, and several masked sprites in one draw call.
#include "effects/QuickSpriteMask.h"
#include "effects/SpriteMaskHsv.h"
#include "support/EffectGlFixture.h"

namespace {

// Cuts plain coloured sprites with a half-opaque mask, so each half has a known colour and can be
// checked with one pixel. The mask object is placed in the world with its renderer off, a mask
// component on the sprite points to it, and a frame has to run before rendering so that the mask's
// placement reaches the sprite's property block. A hundred pixels make one world unit, so x =
// -0.25 and 0.25 are the middles of the two halves.
class QuickSpriteMaskGlTest : public EffectGlTest {
protected:
    /// A 100 x 100 mask whose left half is opaque, at (x, y), not drawn itself.
    SpriteRenderer* MaskAt(float x, float y, float degrees = 0.0f) {
        // Made on first use and then shared by all masks of a test; the single draw call expected
        // for three masked sprites depends on their using one texture.
        if (maskTexture == nullptr) {
            maskTexture = Stripes({Color(1, 1, 1, 1), Color(1, 1, 1, 0)}, 50, 100);
        }
        SpriteRenderer* mask = SpriteAt("Mask", maskTexture, x, y);
        mask->transform().SetRotation(Quaternion{degrees});
        mask->SetEnabled(false);
        return mask;
    }
    std::shared_ptr<Texture> maskTexture;
};

TEST_F(QuickSpriteMaskGlTest, ShowsTheSpriteOnlyWhereTheMaskCoversItOrOnlyOutside) {
    const auto white = Stripes({Color::white()}, 100, 100);
    struct Case {
        float y;
        bool outside;
        float maskDegrees;
        bool leftShown;
    };
    // The mask is opaque on its left. Row one shows that half, row two shows the other because it
    // is outside the mask, and row three has the mask turned by 180 degrees, so the opaque half
    // lies on the right.
    const Case cases[] = {
        {2.0f, false, 0.0f, true}, {0.0f, true, 0.0f, false}, {-2.0f, false, 180.0f, false}};
    for (const Case& c : cases) {
        SpriteRenderer* sprite = SpriteAt("Masked", white, 0.0f, c.y);
        auto* mask = sprite->gameObject().AddComponent<QuickSpriteMask>();
        mask->maskSpriteRenderer = MaskAt(0.0f, c.y, c.maskDegrees);
        mask->isVisibleOutsideMask = c.outside;
    }
    RunFor(1.0f / 60.0f);
    const PixelImage image = Render("mask_cases.png");
    EXPECT_EQ(renderer_->drawCallsLastFrame(), 1) << "three masked sprites, one mask texture";
    for (const Case& c : cases) {
        const Color left = PixelAt(image, ScreenX(-0.25f), ScreenY(c.y));
        const Color right = PixelAt(image, ScreenX(0.25f), ScreenY(c.y));
        EXPECT_TRUE(ColourNear(left, c.leftShown ? Color::white() : Color::black())) << "row " << c.y;
        EXPECT_TRUE(ColourNear(right, c.leftShown ? Color::black() : Color::white())) << "row " << c.y;
    }
}

TEST_F(QuickSpriteMaskGlTest, MaskFollowsItsObjectEveryFrame) {
    // Two units wide, from -1 to 1, so the sprite still lies under the mask after the move. The
    // opaque half covers -0.5 to 0 at first and 0.5 to 1 afterwards, which swaps the two sampled
    // points.
    SpriteRenderer* sprite = SpriteAt("Masked", Stripes({Color::white()}, 200, 100), 0.0f, 0.0f);
    auto* mask = sprite->gameObject().AddComponent<QuickSpriteMask>();
    mask->maskSpriteRenderer = MaskAt(0.0f, 0.0f);
    RunFor(1.0f / 60.0f);
    const PixelImage before = Render("mask_before_move.png");
    EXPECT_TRUE(ColourNear(PixelAt(before, ScreenX(-0.25f), ScreenY(0)), Color::white()));
    EXPECT_TRUE(ColourNear(PixelAt(before, ScreenX(0.75f), ScreenY(0)), Color::black()));
    mask->maskSpriteRenderer->transform().SetPosition({1.0f, 0.0f, 0.0f});
    RunFor(1.0f / 60.0f);
    const PixelImage after = Render("mask_after_move.png");
    EXPECT_TRUE(ColourNear(PixelAt(after, ScreenX(-0.25f), ScreenY(0)), Color::black()));
    EXPECT_TRUE(ColourNear(PixelAt(after, ScreenX(0.75f), ScreenY(0)), Color::white()));
}

TEST_F(QuickSpriteMaskGlTest, ColourShiftingMaskCutsAndRecolours) {
    SpriteRenderer* sprite = SpriteAt("MaskedRed", Stripes({Color(1, 0, 0, 1)}, 100, 100), 0.0f, 0.0f);
    auto* mask = SpriteMaskHsv::AddComponent(sprite->gameObject(), Color(1, 0, 0, 1), 0.1f);
    mask->maskSpriteRenderer = MaskAt(0.0f, 0.0f);
    // This comes to -1/3: a third of a turn back from red lands on the same blue as two thirds
    // forward.
    mask->SetHSV(2.0f / 3.0f - 1.0f, 0.0f, 0.0f); // red to blue, the short way round
    RunFor(1.0f / 60.0f);
    const PixelImage image = Render("mask_hsv.png");
    EXPECT_TRUE(ColourNear(PixelAt(image, ScreenX(-0.25f), ScreenY(0)), Color(0, 0, 1)));
    EXPECT_TRUE(ColourNear(PixelAt(image, ScreenX(0.25f), ScreenY(0)), Color::black()));
    EXPECT_EQ(sprite->propertyBlock().GetVector("_maskScaleSign"), (Vector4{1, 1, 0, 0}));
    const Vector4 rect = sprite->propertyBlock().GetVector("_maskRect");
    // The mask is one unit wide around x = 0, so its left edge is -0.5; z matches its width of 1,
    // not its right edge at 0.5.
    EXPECT_NEAR(rect.x, -0.5f, 1e-5f);
    EXPECT_NEAR(rect.z, 1.0f, 1e-5f);
}

} // namespace
