// Rounded raw images: the values sent for a size, and the alpha at a corner and at the centre on the GL
// renderer, for one radius and for four.
#include "effects/RawImageWithIndependentRoundedCorners.h"
#include "effects/RawImageWithRoundedCorners.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/EffectGlFixture.h"

#include <cmath>

namespace {

// Renders white raw images with rounded corners and checks both the values handed to the material
// and the pixels that come out. The fixture sets up a canvas, AddImage places an image of known
// size on it, and Brightness samples the picture at offsets from the image's lower left corner.
// Both tests compare the numbers first and then run a frame before rendering, so wrong inputs can
// be told apart from wrong drawing.
class RoundedCornersGlTest : public EffectGlTest {
protected:
    void SetUp() override {
        EffectGlTest::SetUp();
        // A skip in the base SetUp returns only from the base, so this override has to stop by
        // itself; canvas then stays null.
        if (IsSkipped()) {
            return;
        }
        canvas = RectTransform::Create("Canvas");
        canvas->gameObject().AddComponent<Canvas>();
    }
    /// A white 200 x 100 raw image centred at canvas (x, y); the canvas is in screen pixels.
    RawImage* AddImage(Vector2 at) {
        RectTransform* rt = RectTransform::Create("Thumb", canvas);
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition(at);
        auto* image = rt->gameObject().AddComponent<RawImage>();
        image->SetTexture(Stripes({Color::white()}, 4, 4));
        return image;
    }
    // Reads red alone, which is enough for a white image on a dark ground. Fractional positions
    // are cut down to whole pixels.
    static float Brightness(const PixelImage& image, float x, float y) {
        return PixelAt(image, static_cast<int>(x), static_cast<int>(y)).r;
    }
    RectTransform* canvas = nullptr;
};

TEST_F(RoundedCornersGlTest, OneRadiusSendsTheSizeAndCutsTheCorners) {
    RawImage* image = AddImage({0, 200});
    auto* rounded = image->gameObject().AddComponent<RawImageWithRoundedCorners>();
    rounded->radius = 20;
    rounded->Refresh();
    EXPECT_EQ(rounded->material->GetVector("_WidthHeightRadius"), (Vector4{200, 100, 20, 0}));
    // Neither Refresh nor a frame comes between the resize and the check, so the size change
    // itself has to update the material.
    image->rectTransform().SetSizeDelta({240, 100});
    EXPECT_EQ(rounded->material->GetVector("_WidthHeightRadius"), (Vector4{240, 100, 20, 0}))
        << "a new size is sent at once";
    // Back to the size that the pixel offsets below are measured from.
    image->rectTransform().SetSizeDelta({200, 100});
    RunFor(1.0f / 60.0f);
    const PixelImage picture = Render("rounded_one.png");
    const float left = kWidth / 2.0f - 100.0f;
    const float bottom = kHeight / 2.0f + 200.0f - 50.0f;
    // Pixel (1, 1) is 19 * sqrt(2) = 26.9 from the circle centre at (20, 20), beyond the radius of
    // 20.
    EXPECT_LT(Brightness(picture, left + 1, bottom + 1), 0.05f) << "the very corner is cut";
    EXPECT_GT(Brightness(picture, left + 20, bottom + 20), 0.95f) << "the corner's circle centre is inside";
    EXPECT_GT(Brightness(picture, left + 100, bottom + 50), 0.95f) << "centre";
    EXPECT_GT(Brightness(picture, left + 100, bottom + 1), 0.95f) << "the middle of an edge is not cut";
    // On the arc the edge is soft: a pixel about on the circle is neither in nor out.
    const float onArc = left + 20.0f - 20.0f * std::sqrt(0.5f);
    // On the diagonal the circle passes 20 - 20 * sqrt(0.5) = 5.86 pixels in from both sides.
    const float edge = Brightness(picture, onArc, bottom + 20.0f - 20.0f * std::sqrt(0.5f));
    EXPECT_GT(edge, 0.1f);
    EXPECT_LT(edge, 0.9f);
}

TEST_F(RoundedCornersGlTest, FourRadiiDeriveTheirPropertiesAndCutEachCornerByItsOwn) {
    RawImage* image = AddImage({0, -200});
    auto* rounded = image->gameObject().AddComponent<RawImageWithIndependentRoundedCorners>();
    const float root2 = std::sqrt(2.0f);
    struct Case {
        Vector4 radii;
        Vector4 expected;
    };
    // The last two expected values agree with (width + height - two radii) / (2 * sqrt(2)): (300 -
    // 10 - 30) gives 65 * sqrt(2) and (300 - 20 - 40) gives 60 * sqrt(2).
    for (const Case& c : {Case{{0, 0, 0, 0}, {0, 0, 75 * root2, 75 * root2}},
                          Case{{10, 20, 30, 40}, {0, 10, 65 * root2, 60 * root2}}}) {
        rounded->r = c.radii;
        rounded->Refresh();
        EXPECT_NEAR(rounded->rect2props.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(rounded->rect2props.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(rounded->rect2props.z, c.expected.z, 1e-3f);
        EXPECT_NEAR(rounded->rect2props.w, c.expected.w, 1e-3f);
    }
    EXPECT_EQ(rounded->material->GetVector("_halfSize"), (Vector4{100, 50, 0, 0}));
    rounded->r = {0, 40, 0, 0}; // only the top right corner is round
    // No Refresh follows the new radii, so this frame must bring them in. The previous radii were
    // all at least 10 and would still cut the bottom left pixel.
    RunFor(1.0f / 60.0f);
    const PixelImage picture = Render("rounded_four.png");
    const float left = kWidth / 2.0f - 100.0f;
    const float bottom = kHeight / 2.0f - 200.0f - 50.0f;
    EXPECT_GT(Brightness(picture, left + 1, bottom + 1), 0.95f) << "bottom left is square";
    EXPECT_GT(Brightness(picture, left + 1, bottom + 98), 0.95f) << "top left is square";
    // The circle centre is at (160, 60), so this pixel is 36 * sqrt(2) = 50.9 away, outside the
    // radius of 40.
    EXPECT_LT(Brightness(picture, left + 196, bottom + 96), 0.05f) << "top right is round";
    EXPECT_GT(Brightness(picture, left + 100, bottom + 50), 0.95f) << "centre";
}

} // namespace
