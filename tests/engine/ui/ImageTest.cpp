// Image geometry (nine-slice, fills) and the canvas draw pass: order, batching, masks and group alpha.
#include "engine/ui/Image.h"

#include "engine/headless/HeadlessRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UITestScene.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
/// A 32 x 32 sprite with 8-pixel borders at 100 pixels per unit (one pixel per canvas unit).
std::shared_ptr<Sprite> RoundedSprite() {
    // The 8-pixel borders are a quarter of the 32-pixel texture, so the inner edges of the slices
    // sample at 8 / 32 = 0.25 and 24 / 32 = 0.75.
    return Sprite::Create(std::make_shared<Texture>(32, 32, Color::white()), Rect{0.0f, 0.0f, 32.0f, 32.0f},
                          {0.5f, 0.5f}, 100.0f, {8.0f, 8.0f, 8.0f, 8.0f});
}

// Adds up half the absolute cross product of two edges of each triangle, reading the corners in
// threes. The absolute value makes the winding irrelevant, and triangles that overlap are counted
// twice, so a mesh that covers itself gives too large a sum.
float Area(const std::vector<UIVertex>& corners) {
    float area = 0.0f;
    // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap round for an empty
    // mesh.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vector3 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}
} // namespace

using ImageTest = UITest;

TEST_F(ImageTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    Image* panel = RectTransform::Create("Panel", canvasRect)->gameObject().AddComponent<Image>();
    panel->rectTransform().SetSizeDelta({200.0f, 100.0f});
    panel->SetSprite(RoundedSprite());
    panel->SetType(Image::Type::Sliced);
    const std::vector<UIVertex>& mesh = panel->mesh();
    // Nine cells of two triangles each, with three unshared corners per triangle, make 54
    // vertices.
    ASSERT_EQ(mesh.size(), 9u * 6u);
    // The sets fold repeated corners together and leave the distinct column edges. For the width
    // of 200 around a centred pivot these are -100 and 100, and 8 units further in, -92 and 92.
    std::set<float> xs, us;
    for (const UIVertex& v : mesh) {
        xs.insert(v.position.x);
        us.insert(v.uv.x);
    }
    EXPECT_EQ(xs, (std::set<float>{-100.0f, -92.0f, 92.0f, 100.0f})) << "corners stay 8 units wide";
    EXPECT_EQ(us, (std::set<float>{0.0f, 0.25f, 0.75f, 1.0f})) << "and sample the sprite's corner pixels";

    panel->SetFillCenter(false);
    EXPECT_EQ(panel->mesh().size(), 8u * 6u);
    // The two borders ask for 8 + 8 = 16 units but only 8 are there, so each has to give way for
    // the mesh to stay within -4..4.
    panel->rectTransform().SetSizeDelta({8.0f, 100.0f}); // narrower than both borders
    float xmin = 1e9f, xmax = -1e9f;
    for (const UIVertex& v : panel->mesh()) {
        xmin = std::min(xmin, v.position.x);
        xmax = std::max(xmax, v.position.x);
    }
    EXPECT_EQ(xmin, -4.0f);
    EXPECT_EQ(xmax, 4.0f) << "borders shrink instead of folding over";
}

TEST_F(ImageTest, FillsCoverTheirShareOfTheRectangle) {
    Image* bar = RectTransform::Create("Bar", canvasRect)->gameObject().AddComponent<Image>();
    bar->rectTransform().SetSizeDelta({100.0f, 40.0f});
    bar->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
    };
    const Case cases[] = {{Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.3f},
                          {Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.5f},
                          {Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.25f},
                          {Image::FillMethod::Radial360, Image::FillOrigin::Left, 1.0f}};
    for (const Case& c : cases) {
        bar->SetFillMethod(c.method);
        bar->SetFillOrigin(c.origin);
        bar->SetFillAmount(c.amount);
        // The full bar is 100 x 40 = 4000, so 0.3 must cover 1200. The quarter turn also matches
        // its share, because starting on an axis it sweeps exactly one 50 x 20 quadrant, which is
        // 1000; other angles in a rectangle that is not square need not be proportional.
        EXPECT_NEAR(Area(bar->mesh()), 4000.0f * c.amount, 0.5f)
            << static_cast<int>(c.method) << " " << c.amount;
    }
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillOrigin(Image::FillOrigin::Right);
    bar->SetFillAmount(0.25f);
    // A quarter of 100 units against the right edge spans x 25..50, and its texture coordinates
    // span 0.75..1: the picture is cut off, not squeezed. The check relies on the first vertex
    // lying on the left edge of the fill.
    EXPECT_EQ(bar->mesh()[0].position.x, 25.0f) << "filled from the right";
    EXPECT_EQ(bar->mesh()[0].uv.x, 0.75f);
    bar->SetFillAmount(0.0f);
    EXPECT_TRUE(bar->mesh().empty());
}

class CanvasDrawTest : public UITest {
protected:
    // Clears the earlier records first, so that draws() holds the result of this one pass and its
    // size can be compared with an exact count.
    void Render() {
        renderer.ClearRecords();
        renderer.RenderFrame(Screen::width(), Screen::height());
    }
    // Bound while the fixture is constructed; harness belongs to the base class and therefore
    // already exists by then.
    HeadlessRenderer& renderer = harness.backend().renderer();
};

TEST_F(CanvasDrawTest, GraphicsDrawInHierarchyOrderAndBatchBySharedTexture) {
    auto sprite = RoundedSprite();
    for (int i = 0; i < 30; ++i) {
        Image* tile = RectTransform::Create("Tile", canvasRect)->gameObject().AddComponent<Image>();
        tile->SetSprite(sprite);
        tile->rectTransform().SetAnchoredPosition({static_cast<float>(i) * 10.0f, 0.0f});
    }
    Render();
    ASSERT_EQ(renderer.draws().size(), 1u) << "thirty tiles sharing a sprite are one draw call";
    EXPECT_EQ(renderer.draws()[0].batch.itemCount, 30u);
    EXPECT_EQ(renderer.draws()[0].camera, nullptr) << "drawn in the screen overlay pass";

    // An untextured panel on a second canvas in front.
    RectTransform* popupRect = RectTransform::Create("Popup");
    popupRect->gameObject().AddComponent<Canvas>()->SetSortingOrder(10);
    // With no sprite the image draws with the shared white texture, which cannot join the tiles'
    // batch, so a second draw call is expected.
    RectTransform::Create("Dim", popupRect)->gameObject().AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    Render();
    ASSERT_EQ(renderer.draws().size(), 2u);
    EXPECT_EQ(renderer.draws()[1].batch.texture, Texture::white().get()) << "the front canvas draws last";
    const BatchVertex& v = renderer.draws()[1].vertices[0];
    // The panel sits at the middle of the 1080-pixel screen, x 540, and is 100 wide, so its left
    // edge is at 540 - 50 = 490.
    EXPECT_NEAR(v.x, 490.0f, 0.01f) << "vertices arrive in screen pixels";
    EXPECT_NEAR(v.a, 0.5f, 1e-6f);
}

TEST_F(CanvasDrawTest, MasksClipAndGroupsFade) {
    RectTransform* viewport = RectTransform::Create("Viewport", canvasRect);
    viewport->SetSizeDelta({100.0f, 100.0f}); // screen 490..590 x 910..1010
    viewport->gameObject().AddComponent<RectMask>();
    Image* item = RectTransform::Create("Item", viewport)->gameObject().AddComponent<Image>();
    item->rectTransform().SetSizeDelta({100.0f, 100.0f});
    item->rectTransform().SetAnchoredPosition({50.0f, 0.0f}); // half outside on the right
    auto* group = viewport->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    item->SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    Render();
    ASSERT_EQ(renderer.draws().size(), 1u);
    float xmax = 0.0f, area = 0.0f;
    const auto& verts = renderer.draws()[0].vertices;
    const auto& idx = renderer.draws()[0].indices;
    for (const BatchVertex& bv : verts) {
        xmax = std::max(xmax, bv.x);
        // The group's alpha multiplies the item's own: 0.5 x 0.8 = 0.4. Corners made by the
        // clipping must carry it too.
        EXPECT_NEAR(bv.a, 0.4f, 1e-5f);
    }
    // The area is measured through the indices, since consecutive vertices of a batch need not
    // form a triangle.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const BatchVertex &a = verts[idx[i]], &b = verts[idx[i + 1]], &c = verts[idx[i + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(xmax, 590.0f, 0.01f);
    // The item covers x 540..640 and the viewport ends at 590, which leaves 50 x 100 = 5000.
    EXPECT_NEAR(area, 5000.0f, 0.5f) << "only the half inside the viewport is drawn";
    // A fully transparent group must produce no draw call at all, not an invisible one.
    group->alpha = 0.0f;
    Render();
    EXPECT_TRUE(renderer.draws().empty());
}
