// Every effect on a real catalogue picture through the GL renderer, as the menus and the puzzle use
// them. TESSELLUNE_SCREENSHOT_DIR keeps each screen as a PNG to look at.
#include "effects/DropShadow2.h"
#include "effects/FastCameraBlur.h"
#include "effects/ImageHsvModifier.h"
#include "effects/ParticleSprites.h"
#include "effects/QuickSpriteMask.h"
#include "effects/RawImageWithRoundedCorners.h"
#include "effects/SpriteHsvModifier.h"
#include "effects/SpriteShiny.h"
#include "effects/UIStaticShadow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/EffectGlFixture.h"

namespace {

// Puts effects on real pictures, renders them and samples a few pixels. The pictures' colours are
// not fixed values, so most checks compare one spot with another, or with a render made before the
// effect was added. Each test builds its objects, runs a frame or more so that the components send
// their values, and only then renders. World positions go through ScreenX and ScreenY, while
// canvas content is found by pixel offsets from the screen's middle, with y growing upwards.
class EffectShowcaseGlTest : public EffectGlTest {
protected:
    // The weights add up to 1, so white gives 1 and the thresholds in the tests read as fractions
    // of white; pure blue counts for only 0.11.
    static float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
    /// Mean absolute difference between horizontal neighbours over a block: how sharp it is.
    static float Sharpness(const PixelImage& image, int x0, int y0, int size) {
        float sum = 0.0f;
        for (int y = y0; y < y0 + size; ++y) {
            // The last step also reads column x0 + size, so the block needs one spare column on
            // its right: a block of 40 from 60 reads columns 60 to 100.
            for (int x = x0; x < x0 + size; ++x) {
                sum += std::abs(Luminance(PixelAt(image, x + 1, y)) - Luminance(PixelAt(image, x, y)));
            }
        }
        return sum / static_cast<float>(size * size);
    }
    RectTransform* MakeCanvas() {
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject().AddComponent<Canvas>();
        return canvas;
    }
};

TEST_F(EffectShowcaseGlTest, ColourShiftTurnsTheSkyAndLeavesTheRock) {
    const auto picture = Picture("canyon.jpg");
    // The same picture twice with the same scale, 4.8 units apart, so an equal offset from each
    // centre lands on the same spot of the picture.
    SpriteRenderer* original = SpriteAt("Original", picture, 0.0f, 2.4f);
    SpriteRenderer* shifted = SpriteAt("Shifted", picture, 0.0f, -2.4f);
    original->transform().SetLocalScale({0.9f, 0.9f, 1});
    shifted->transform().SetLocalScale({0.9f, 0.9f, 1});
    // The target is a sky blue, and only hues within 0.12 of it are meant to shift, which is what
    // keeps the rock out of it.
    auto* modifier = SpriteHsvModifier::AddComponent(shifted->gameObject(), {0.55f, 0.68f, 0.85f, 1}, 0.12f);
    modifier->SetHue(0.45f); // blue sky to a sunset orange
    RunFor(1.0f / 60.0f);
    const PixelImage image = Render("showcase_hsv.png");
    // The sky is sampled 2.2 units above each centre: at y = 4.6 in the original and at y = -0.2
    // in the shifted copy.
    const Color skyBefore = PixelAt(image, ScreenX(0.0f), ScreenY(2.4f + 2.2f));
    const Color skyAfter = PixelAt(image, ScreenX(0.0f), ScreenY(-2.4f + 2.2f));
    // Red minus blue measures warmth. It is compared with the untouched copy because the sky's
    // exact colour depends on the picture.
    EXPECT_GT(skyAfter.r - skyAfter.b, skyBefore.r - skyBefore.b + 0.2f) << "the sky turned warm";
    const Color rockBefore = PixelAt(image, ScreenX(-1.8f), ScreenY(2.4f + 0.9f));
    const Color rockAfter = PixelAt(image, ScreenX(-1.8f), ScreenY(-2.4f + 0.9f));
    EXPECT_TRUE(ColourNear(rockAfter, rockBefore, 0.06f)) << "the red rock is far from the target";
}

TEST_F(EffectShowcaseGlTest, ShineSweepsABandOfLightAcrossThePicture) {
    SpriteRenderer* picture = SpriteAt("Picture", Picture("citrus.jpg"), 0.0f, 0.0f);
    // The lambda runs at once, so the reference frame is finished before the shine component is
    // added to the same sprite.
    const PixelImage before = [&] {
        RunFor(1.0f / 60.0f);
        return Render("showcase_shine_before.png");
    }();
    auto* shiny = picture->gameObject().AddComponent<SpriteShiny>();
    shiny->SetWidth(0.3f);
    shiny->SetBrightness(0.6f);
    shiny->SetGloss(0.5f);
    // Halfway through the sweep, which puts the band across the picture's centre, where the
    // samples below expect it.
    shiny->SetEffectFactor(0.5f);
    RunFor(1.0f / 60.0f);
    const PixelImage image = Render("showcase_shine.png");
    // The band runs along the diagonal from the upper left to the lower right.
    float gain = 0.0f;
    // Nine points from (-2, 2) to (2, -2). Their gains are summed and averaged, because a spot
    // that is already bright has little room to get brighter.
    for (int i = -4; i <= 4; ++i) {
        const float t = 0.5f * static_cast<float>(i);
        gain += Luminance(PixelAt(image, ScreenX(t), ScreenY(-t))) -
                Luminance(PixelAt(before, ScreenX(t), ScreenY(-t)));
    }
    EXPECT_GT(gain / 9.0f, 0.08f);
    // The lower left corner lies across the band's direction, about 3.25 units from the diagonal
    // that was sampled above.
    EXPECT_TRUE(ColourNear(PixelAt(image, ScreenX(-2.3f), ScreenY(-2.3f)),
                           PixelAt(before, ScreenX(-2.3f), ScreenY(-2.3f)), 0.02f))
        << "a corner far from the band is untouched";
}

TEST_F(EffectShowcaseGlTest, MaskCutsThePictureToAStar) {
    SpriteRenderer* picture = SpriteAt("Picture", Picture("colosseum.jpg"), 0.0f, 0.0f);
    GameObject* maskObject = GameObject::Create("Star mask");
    auto* mask = maskObject->AddComponent<SpriteRenderer>(ParticleSprites::Star());
    maskObject->transform().SetLocalScale({4.6f, 4.6f, 1});
    maskObject->transform().SetRotation(Quaternion{12.0f});
    // The star must not be drawn itself; the mask still takes its shape and placement from the
    // disabled renderer.
    mask->SetEnabled(false);
    picture->gameObject().AddComponent<QuickSpriteMask>()->maskSpriteRenderer = mask;
    RunFor(1.0f / 60.0f);
    const PixelImage image = Render("showcase_mask.png");
    // The threshold is low because the picture may be dark here; it only has to differ from the
    // black of a cut pixel.
    EXPECT_GT(Luminance(PixelAt(image, ScreenX(0), ScreenY(0))), 0.05f) << "the star's centre shows";
    EXPECT_TRUE(ColourNear(PixelAt(image, ScreenX(-2.4f), ScreenY(-2.4f)), Color::black())) << "corner cut";
}

TEST_F(EffectShowcaseGlTest, CardsCastSoftShadowsAndThumbnailsAreRounded) {
    // A light background, because a dark shadow would hardly show on black.
    camera->SetBackgroundColor({0.95f, 0.95f, 0.96f, 1});
    RectTransform* canvas = MakeCanvas();
    RectTransform* card = RectTransform::Create("Card", canvas);
    card->SetSizeDelta({440, 560});
    card->SetAnchoredPosition({0, 120});
    auto* cardImage = card->gameObject().AddComponent<Image>();
    cardImage->SetSprite(Sprite::Create(Stripes({Color::white()}, 440, 560)));
    auto* shadow = card->gameObject().AddComponent<UIStaticShadow>();
    shadow->shadowColor = {0.1f, 0.12f, 0.2f, 0.5f};
    // The shadow is moved 16 pixels down, so it reaches out below the card, where it is sampled.
    shadow->shadowDistance = {0, -16};
    shadow->padding = 36;
    shadow->iterations = 5;
    shadow->downsample = 2;
    shadow->cutDistanceX = shadow->cutDistanceY = 0.92f;

    RectTransform* thumb = RectTransform::Create("Thumbnail", card);
    thumb->SetSizeDelta({392, 392});
    // Relative to the card, so the thumbnail's centre ends up 120 + 60 = 180 pixels above the
    // screen's middle.
    thumb->SetAnchoredPosition({0, 60});
    thumb->gameObject().AddComponent<RawImage>()->SetTexture(Picture("aitzgorri.jpg"));
    auto* rounded = thumb->gameObject().AddComponent<RawImageWithRoundedCorners>();
    rounded->radius = 28; // a scene sets it before the component wakes; here it is sent by hand
    rounded->Refresh();

    RectTransform* tinted = RectTransform::Create("Tinted icon", card);
    tinted->SetSizeDelta({120, 120});
    tinted->SetAnchoredPosition({-120, -200});
    auto* tintedImage = tinted->gameObject().AddComponent<Image>();
    tintedImage->SetSprite(ParticleSprites::Star());
    tintedImage->SetColor({1, 0.25f, 0.25f, 1});
    auto* hsv = tinted->gameObject().AddComponent<ImageHsvModifier>();
    hsv->SetTargetColor({1, 1, 1, 1});
    hsv->SetRange(0.05f);

    RectTransform* chip = RectTransform::Create("Chip", card);
    chip->SetSizeDelta({160, 64});
    chip->SetAnchoredPosition({110, -200});
    auto* chipImage = chip->gameObject().AddComponent<Image>();
    chipImage->SetColor({0.25f, 0.45f, 0.95f, 1});
    auto* drop = chip->gameObject().AddComponent<DropShadow2>();
    drop->SetEffectDistance({4, -6});
    drop->SetEffectColor({0, 0, 0.2f, 0.35f});
    drop->SetIterations(3);

    RunFor(2.0f / 60.0f);
    const PixelImage image = Render("showcase_ui.png");
    const int cx = kWidth / 2;
    // The card's centre is 120 above the middle and half its height is 280, so its lower edge is
    // 160 below the middle.
    const int cardBottom = kHeight / 2 + 120 - 280;
    const float background = Luminance(PixelAt(image, 20, 20));
    EXPECT_LT(Luminance(PixelAt(image, cx, cardBottom - 12)), background - 0.05f) << "shadow under the card";
    // Two distances below the same edge, 4 and 12 pixels: a shadow with a hard edge would give
    // equal values and fail here.
    EXPECT_GT(Luminance(PixelAt(image, cx, cardBottom - 12)), Luminance(PixelAt(image, cx, cardBottom - 4)))
        << "darker near the card, lighter further out";
    const int thumbLeft = cx - 196;
    const int thumbTop = kHeight / 2 + 120 + 60 + 196;
    // One pixel in and two down from the thumbnail's corner. The arc's centre is 28 in and 28
    // down, about 37 pixels away, which is more than the radius of 28, so the white card must show
    // instead of the picture.
    EXPECT_GT(Luminance(PixelAt(image, thumbLeft + 1, thumbTop - 2)), 0.97f)
        << "the card shows at the corner";
    // The chip reaches 80 right and 32 down from its centre, so this point is 2 pixels outside
    // both edges. The shadow, moved by (4, -6), reaches 84 and 38 and covers it.
    const Color chipShadow = PixelAt(image, cx + 110 + 82, kHeight / 2 + 120 - 200 - 34);
    EXPECT_LT(Luminance(chipShadow), 0.9f) << "the chip's drop shadow, right and below it";
}

TEST_F(EffectShowcaseGlTest, PopupBackdropIsTheBlurredPicture) {
    SpriteAt("Picture", Picture("canyon.jpg"), 0.0f, 1.0f)->transform().SetLocalScale({1.05f, 1.05f, 1});
    SpriteAt("Picture 2", Picture("citrus.jpg"), 0.0f, -3.4f)->transform().SetLocalScale({1.05f, 1.05f, 1});
    RunFor(1.0f / 60.0f);
    // Taken before the blur camera and the canvas exist; it is the reference for the sharpness
    // check.
    const PixelImage sharp = Render("showcase_blur_before.png");

    auto backdrop = std::make_shared<RenderTexture>(kWidth, kHeight);
    GameObject* blurObject = GameObject::Create("Blur camera");
    blurObject->transform().SetPosition({0, 0, -10});
    // Kept inactive while it is put together, so the blur wakes with its target texture and
    // settings already in place.
    blurObject->SetActive(false);
    auto* blurCamera = blurObject->AddComponent<Camera>();
    // The same position and size as the main camera, so the blurred picture lines up with the
    // sharp one and the same block can be compared in both.
    blurCamera->SetOrthographicSize(camera->orthographicSize());
    blurCamera->SetTargetTexture(backdrop);
    auto* blur = blurObject->AddComponent<FastCameraBlur>();
    blur->iterations = 4;
    blur->downsample = 2;
    blur->targetFps = 30;
    blurObject->SetActive(true);

    RectTransform* canvas = MakeCanvas();
    RectTransform* back = RectTransform::Create("Backdrop", canvas);
    back->SetSizeDelta({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    back->gameObject().AddComponent<RawImage>()->SetTexture(backdrop);
    // Canvas children are drawn in the order they are made: backdrop, scrim, then popup. Creating
    // the scrim later would darken the popup and fail the last check.
    RectTransform* scrim = RectTransform::Create("Scrim", canvas);
    scrim->SetSizeDelta({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    scrim->gameObject().AddComponent<Image>()->SetColor({0.05f, 0.06f, 0.1f, 0.35f});
    RectTransform* popup = RectTransform::Create("Popup", canvas);
    popup->SetSizeDelta({400, 240});
    auto* popupImage = popup->gameObject().AddComponent<RawImage>();
    popupImage->SetTexture(Stripes({Color::white()}, 4, 4));
    auto* rounded = popup->gameObject().AddComponent<RawImageWithRoundedCorners>();
    rounded->radius = 32;
    rounded->Refresh();
    // Three frames are 0.05 s, longer than the 1/30 s between two renders of the blur, so the
    // backdrop has been filled by then.
    RunFor(3.0f / 60.0f);
    const PixelImage blurred = Render("showcase_blur.png");
    // The scrim alone also lowers contrast, but only to about 0.65 of what it was, so falling
    // below half needs the blur as well.
    EXPECT_LT(Sharpness(blurred, 60, 700, 40), Sharpness(sharp, 60, 700, 40) * 0.5f);
    EXPECT_GT(Luminance(PixelAt(blurred, kWidth / 2, kHeight / 2)), 0.97f) << "the popup on top";
}

} // namespace
