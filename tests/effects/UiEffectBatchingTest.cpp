// UI effects with a material each still share draw calls: colour-shifted images with different shifts,
// and rounded thumbnails of different sizes and radii.
#include "effects/ImageHsvModifier.h"
#include "effects/RawImageWithRoundedCorners.h"
#include "engine/core/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITestScene.h"

namespace {

// Counts the draw calls of a canvas whose images each carry their own effect component. The test
// fills the canvas in two stages and calls Frame before each count, so that the new components
// have been laid out. DrawCalls then renders one more frame on the harness's headless renderer and
// reports that frame alone.
class UiEffectBatchingTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
    }
    int DrawCalls() {
        HeadlessRenderer& renderer = harness.backend().renderer();
        renderer.ClearRecords();
        renderer.RenderFrame(1080, 1920);
        return renderer.drawCallsLastFrame();
    }
};

TEST_F(UiEffectBatchingTest, ShiftedImagesAndRoundedThumbnailsBatchDespiteTheirOwnMaterials) {
    // One texture behind twelve separate sprites, so that only the effects differ.
    auto atlas = std::make_shared<Texture>(64, 64, Color::white());
    // The icons are 80 wide and 80 apart, so they touch but do not overlap; the hues run from 0 to
    // 11/24.
    for (int i = 0; i < 12; ++i) {
        RectTransform* rt = RectTransform::Create("Icon" + std::to_string(i), canvasRect);
        rt->SetSizeDelta({80, 80});
        rt->SetAnchoredPosition({-450.0f + 80.0f * static_cast<float>(i), 400});
        rt->gameObject().AddComponent<Image>()->SetSprite(Sprite::Create(atlas));
        rt->gameObject().AddComponent<ImageHsvModifier>()->SetHue(static_cast<float>(i) / 24.0f);
    }
    Frame();
    EXPECT_EQ(DrawCalls(), 1) << "twelve materials, twelve hues, one call";

    // A second texture, which is why the thumbnails add a call.
    auto picture = std::make_shared<Texture>(64, 64, Color::white());
    // Widths go from 120 to 220 and radii from 8 to 28, so no two thumbnails send the same values.
    for (int i = 0; i < 6; ++i) {
        RectTransform* rt = RectTransform::Create("Thumb" + std::to_string(i), canvasRect);
        rt->SetSizeDelta({120.0f + 20.0f * static_cast<float>(i), 160});
        rt->SetAnchoredPosition({-400.0f + 160.0f * static_cast<float>(i), -400});
        rt->gameObject().AddComponent<RawImage>()->SetTexture(picture);
        auto* rounded = rt->gameObject().AddComponent<RawImageWithRoundedCorners>();
        rounded->radius = 8.0f + 4.0f * static_cast<float>(i);
        rounded->Refresh();
    }
    Frame();
    EXPECT_EQ(DrawCalls(), 2) << "the icons, then the thumbnails";
}

} // namespace
