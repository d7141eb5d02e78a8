// Static UI shadows on the headless renderer: placement and size, the blur's levels, the cache, following
// the image without re-rendering, and the companion's life (enable before start, fading in from zero, no
// sprite, cloned siblings of the same name).
#include "effects/UIStaticShadow.h"

#include "effects/DropShadow2.h"
#include "effects/ShadowManager.h"
#include "engine/core/Paths.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITestScene.h"

#include <algorithm>

namespace {

// Adds shadow components to UI images, runs frames and reads the results from the companion object
// and from the copies recorded by a headless renderer. Each static shadow is set up after it is
// added but before the first Frame, which builds the companion. AlphaDistBlits counts how often a
// shadow was really rendered, which separates rendering from reuse of a cached result and from
// merely following the image. The drop shadow tests at the end need no renderer: they read the
// vertices of a box directly.
class UIStaticShadowTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        // The pool is static and would otherwise carry textures over from an earlier test.
        RenderTexture::ClearTemporaryPool();
        Renderer::SetCurrent(&renderer);
        panel = RectTransform::Create("Panel", canvasRect);
    }
    void TearDown() override {
        // The renderer is a member of this fixture, so the current pointer must be cleared before
        // it is destroyed.
        Renderer::SetCurrent(nullptr);
        UITest::TearDown();
    }

    /// An image of a 100 x 100 sprite at anchored (x, y).
    Image* AddImage(const std::string& name, Vector2 at, Vector2 rectSize = {100, 100}) {
        RectTransform* rt = RectTransform::Create(name, panel);
        rt->SetSizeDelta(rectSize);
        rt->SetAnchoredPosition(at);
        auto* image = rt->gameObject().AddComponent<Image>();
        image->SetSprite(Sprite::Create(std::make_shared<Texture>(100, 100, Color::white())));
        return image;
    }
    // A shadow rendered once makes one copy with this shader, so the count is the number of
    // shadows rendered since the records were last cleared.
    int AlphaDistBlits() const {
        int count = 0;
        for (const auto& copy : renderer.copies()) {
            // Plain copies have no material, so the null check has to come before the shader's
            // name is read.
            count += copy.material != nullptr && copy.material->shader().name == "Custom/AlphaDist" ? 1 : 0;
        }
        return count;
    }

    HeadlessRenderer renderer;
    RectTransform* panel = nullptr;
};

TEST_F(UIStaticShadowTest, ShadowSitsBehindTheImageAtItsOffsetWithItsPaddedSize) {
    Image* image = AddImage("Card", {100, 200});
    auto* shadow = image->gameObject().AddComponent<UIStaticShadow>(); // enabled before any start
    shadow->shadowDistance = {8, -12};
    shadow->padding = 10;
    Frame();
    ASSERT_NE(shadow->shadowObj, nullptr);
    EXPECT_EQ(shadow->shadowObj->name(), "Card_shadow");
    EXPECT_EQ(shadow->shadowObj->transform().parent(), &panel->transform());
    EXPECT_EQ(shadow->shadowObj->transform().GetSiblingIndex() + 1, image->transform().GetSiblingIndex())
        << "drawn just before the image";
    // (100 + 8, 200 - 12).
    EXPECT_EQ(shadow->shadowTransform->anchoredPosition(), (Vector2{108, 188}));
    // The padding is added on both sides: 100 + 2 * 10 = 120.
    EXPECT_EQ(shadow->shadowTransform->sizeDelta(), (Vector2{120, 120}));
    ASSERT_NE(shadow->shadowRawImage, nullptr);
    EXPECT_TRUE(shadow->shadowRawImage->enabled());
    EXPECT_EQ(shadow->shadowRawImage->texture()->width(), 120);

    image->rectTransform().SetAnchoredPosition({-50, 0});
    Frame();
    // The offset is kept after the move: (-50 + 8, 0 - 12).
    EXPECT_EQ(shadow->shadowTransform->anchoredPosition(), (Vector2{-42, -12}));
    shadow->SetEnabled(false);
    // No frame is run in between; disabling hides the companion at once.
    EXPECT_FALSE(shadow->shadowObj->activeSelf());
}

TEST_F(UIStaticShadowTest, BlurShrinksThroughItsLevelsAndComesBackToTheFullSize) {
    Image* image = AddImage("Card", {0, 0});
    auto* shadow = image->gameObject().AddComponent<UIStaticShadow>();
    shadow->iterations = 3;
    shadow->downsample = 2;
    shadow->padding = 10;
    Frame();
    std::vector<std::pair<int, int>> blits;
    for (const auto& copy : renderer.copies()) {
        // Copies without a material are the blur's steps; the AlphaDist pass has one and is
        // counted separately below.
        if (copy.blit && copy.destination != nullptr && copy.material == nullptr) {
            blits.emplace_back(copy.destination->width(), copy.destination->height());
        }
    }
    // The padded size is 100 + 2 * 10 = 120. Halving gives 60 and then 30, and the way back goes
    // through 60 to 120.
    const std::vector<std::pair<int, int>> expected{{60, 60}, {30, 30}, {60, 60}, {120, 120}};
    EXPECT_EQ(blits, expected);
    EXPECT_EQ(AlphaDistBlits(), 1);
}

TEST_F(UIStaticShadowTest, SameIdRendersOnceAndTheSecondShowsTheCachedResult) {
    // The manager exists before the first Frame, so both shadows can find each other's result
    // under the shared id.
    GameObject::Create("Shadows")->AddComponent<ShadowManager>();
    auto* first = AddImage("A", {0, 0})->gameObject().AddComponent<UIStaticShadow>();
    auto* second = AddImage("B", {0, 300})->gameObject().AddComponent<UIStaticShadow>();
    first->shadowManagerId = "card";
    second->shadowManagerId = "card";
    Frame();
    EXPECT_EQ(AlphaDistBlits(), 1);
    // The very same texture object, not an equal copy.
    EXPECT_EQ(first->shadowRawImage->texture(), second->shadowRawImage->texture());
    EXPECT_TRUE(second->shadowRawImage->enabled());
}

TEST_F(UIStaticShadowTest, ShadowFollowsAlphaAndFillWithoutRenderingAgain) {
    Image* image = AddImage("Bar", {0, 0});
    image->SetColor({1, 1, 1, 0}); // fading in from nothing
    image->SetType(Image::Type::Filled);
    auto* shadow = image->gameObject().AddComponent<UIStaticShadow>();
    // With this set the shadow is shown by an Image, which has a fill amount to follow, and
    // shadowImage is read instead of shadowRawImage.
    shadow->useImage = true;
    Frame();
    ASSERT_NE(shadow->shadowImage, nullptr);
    EXPECT_FLOAT_EQ(shadow->shadowImage->color().a, 0.0f);
    image->SetColor({1, 1, 1, 0.5f});
    image->SetFillAmount(0.25f);
    // Forgets the rendering of the first frame, so the final count covers only the frame after the
    // changes.
    renderer.ClearRecords();
    Frame();
    // Starting from alpha 0 matters: a ratio to the starting alpha would divide by zero here.
    EXPECT_FLOAT_EQ(shadow->shadowImage->color().a, 0.5f) << "finite, and following the image";
    EXPECT_FLOAT_EQ(shadow->shadowImage->fillAmount(), 0.25f);
    EXPECT_EQ(AlphaDistBlits(), 0);
}

// Without a sprite the size can come only from the rectangle. The texture is exactly 80 x 40
// because the padding is left at its default.
TEST_F(UIStaticShadowTest, ImageWithoutSpriteCastsTheShadowOfItsRectangle) {
    RectTransform* rt = RectTransform::Create("Plain", panel);
    rt->SetSizeDelta({80, 40});
    rt->gameObject().AddComponent<Image>();
    auto* shadow = rt->gameObject().AddComponent<UIStaticShadow>();
    Frame();
    ASSERT_NE(shadow->shadowRawImage->texture(), nullptr);
    EXPECT_EQ(shadow->shadowRawImage->texture()->width(), 80);
    EXPECT_EQ(shadow->shadowRawImage->texture()->height(), 40);
}

TEST_F(UIStaticShadowTest, ClonedSiblingsOfOneNameKeepTheirOwnShadowsButLeftoversGo) {
    // Has the name a tile's shadow would get but belongs to no tile.
    RectTransform* leftover = RectTransform::Create("Tile_shadow", panel);
    Image* tile = AddImage("Tile", {0, 0});
    tile->gameObject().AddComponent<UIStaticShadow>();
    // The component is already on the tile, so the clone brings one of its own before any frame
    // has built a shadow.
    GameObject* clone = GameObject::Instantiate(tile->gameObject(), &panel->transform());
    // Gives the clone the tile's name, so that both shadows are called Tile_shadow and a clean-up
    // by name alone would remove a live one.
    clone->SetName("Tile");
    Frame();
    Frame();
    int shadows = 0;
    for (Transform* child : panel->transform().children()) {
        // Objects marked as destroyed may still be among the children and must not be counted.
        shadows += child->gameObject().name() == "Tile_shadow" && !child->gameObject().isDestroyed() ? 1 : 0;
    }
    EXPECT_EQ(shadows, 2) << "one per tile; only the leftover went";
    // A count of two is not enough; each component must also hold a companion of its own.
    EXPECT_NE(tile->gameObject().GetComponent<UIStaticShadow>()->shadowObj,
              clone->GetComponent<UIStaticShadow>()->shadowObj);
    (void)leftover;
}

// Adds nothing to the UI fixture; it gives the drop shadow tests their own suite without the
// static shadow's renderer.
class DropShadow2Test : public UITest {};

TEST_F(DropShadow2Test, DefaultsAddAnOffsetHalfAlphaCopyUnderTheQuad) {
    Box* box = AddBox("Chip", canvasRect, {0, 0}, {20, 10});
    auto* drop = box->gameObject().AddComponent<DropShadow2>();
    const std::vector<UIVertex>& corners = box->mesh();
    // Two triangles for the shadow and two for the box. It is an assertion because the loop reads
    // up to index 11.
    ASSERT_EQ(corners.size(), 12U);
    for (std::size_t i = 0; i < 6; ++i) {
        // The first six vertices are the shadow, so it is drawn underneath: 1 to the right of the
        // box and 1 below it.
        EXPECT_EQ(corners[i].position.x, corners[i + 6].position.x + 1.0f);
        EXPECT_EQ(corners[i].position.y, corners[i + 6].position.y - 1.0f);
        EXPECT_EQ(corners[i].color, (Color{0, 0, 0, 0.5f}));
    }

    // A value of leftRight, with the texture range and the width the shadow should keep.
    struct Case {
        float leftRight;
        float minU;
        float maxU;
        float width;
    };
    // The box is 20 wide, so half of it is 10: -0.5 keeps the left half with u from 0 to 0.5, and
    // 0.5 keeps the right half with u from 0.5 to 1.
    for (const Case c : {Case{-0.5f, 0.0f, 0.5f, 10.0f}, Case{0.5f, 0.5f, 1.0f, 10.0f}}) {
        drop->leftRight = c.leftRight;
        // Without an offset the shadow's edges can be compared with the box's own, at -10 and 10.
        drop->SetEffectDistance({0, 0});
        const std::vector<UIVertex>& cut = box->mesh();
        // Each minimum starts high and each maximum low, so the first vertex replaces them. Only
        // the six shadow vertices are measured.
        float minU = 1, maxU = 0, minX = 1e9f, maxX = -1e9f;
        for (std::size_t i = 0; i < 6; ++i) {
            minU = std::min(minU, cut[i].uv.x), maxU = std::max(maxU, cut[i].uv.x);
            minX = std::min(minX, cut[i].position.x), maxX = std::max(maxX, cut[i].position.x);
        }
        EXPECT_FLOAT_EQ(minU, c.minU) << c.leftRight;
        EXPECT_FLOAT_EQ(maxU, c.maxU) << c.leftRight;
        EXPECT_FLOAT_EQ(maxX - minX, c.width) << c.leftRight;
        // The outer edge stays in place; the cut is made at the middle.
        EXPECT_FLOAT_EQ(c.leftRight < 0 ? minX : maxX, c.leftRight < 0 ? -10.0f : 10.0f);
    }
}

} // namespace
