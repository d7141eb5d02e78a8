// The stock widgets drawn by the GL renderer with SDL_ttf text: colours land where the layout puts
// them, text is drawn, masks cut scroll content.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITheme.h"
#include "support/GlScreenFixture.h"

#include <array>
#include <gtest/gtest.h>

namespace {
// Builds a settings screen from the stock widgets, draws it with the GL renderer and reads pixels
// back to see that colours, labels and clipping land where the layout put them. Rectangles come
// from worldRect in screen pixels with y up, while the picture has its first row at the top, so
// lookups go through At, which turns y over. A second picture, taken with the dropdown open, shows
// what its list covers.
class UiGlRenderTest : public GlScreenFixture {
protected:
    /// The frame as RGBA, first row at the top.
    std::vector<std::uint8_t> Render() { return GlScreenFixture::Render("ui-widgets.png").pixels; }
    /// Pixel at screen (x, y) with y up from the bottom.
    static std::array<int, 3> At(const std::vector<std::uint8_t>& p, Vector2 screen) {
        const int x = static_cast<int>(screen.x);
        // Screen row 0 is the last row of the picture, 959 at a height of 960. The point has to
        // lie on the screen, since the index is not clamped.
        const int y = kHeight - 1 - static_cast<int>(screen.y);
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4u;
        return {p[i], p[i + 1], p[i + 2]};
    }
    // Six steps out of 255 leave room for rounding in blending and small differences between GL
    // drivers.
    static void ExpectNear(std::array<int, 3> actual, Color expected, const char* where) {
        EXPECT_NEAR(actual[0], expected.r * 255.0f, 6.0f) << where;
        EXPECT_NEAR(actual[1], expected.g * 255.0f, 6.0f) << where;
        EXPECT_NEAR(actual[2], expected.b * 255.0f, 6.0f) << where;
    }
    /// Pixels in a screen rectangle lighter than the threshold in every channel.
    static int CountLight(const std::vector<std::uint8_t>& p, Rect r, int threshold) {
        int n = 0;
        // Lower edges count and upper ones don't, so two rectangles that touch on whole pixels
        // share none. The rectangle has to lie on the screen, as its pixels go straight to At.
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                const auto c = At(p, {static_cast<float>(x), static_cast<float>(y)});
                n += (c[0] > threshold && c[1] > threshold && c[2] > threshold) ? 1 : 0;
            }
        }
        return n;
    }
};
} // namespace

TEST_F(UiGlRenderTest, StockWidgetsDrawWhereTheyAreLaidOut) {
    const UITheme& theme = UITheme::Default();
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    RectTransform* root = &canvas->rectTransform();
    // Made first under the root, the backdrop lies behind the panel and the widgets that follow.
    Image* backdrop = RectTransform::Create("Backdrop", root)->gameObject().AddComponent<Image>();
    backdrop->rectTransform().StretchToParent();
    backdrop->SetColor({0.93f, 0.92f, 0.97f, 1.0f});
    Image* panel = DefaultControls::CreatePanel(root, "Panel", {960.0f, 1700.0f});
    (void)panel;

    Text* title = DefaultControls::CreateText(root, "Title", "Tessellune settings", {800.0f, 120.0f}, 64.0f);
    title->rectTransform().SetAnchoredPosition({0.0f, 700.0f});
    Text* terms = DefaultControls::CreateText(
        root, "Terms", "Read our <link=\"terms\">terms</link> and <link=\"privacy\">privacy policy</link>.",
        {800.0f, 80.0f}, 34.0f);
    terms->rectTransform().SetAnchoredPosition({0.0f, 600.0f});

    // The widgets are passed by their common Component base, and the position is set on the
    // RectTransform of the same object.
    auto place = [](const Component* widget, Vector2 at) {
        RectTransform::Of(widget->gameObject())->SetAnchoredPosition(at);
    };
    Slider* music = DefaultControls::CreateSlider(root, "Music", 700.0f);
    place(music, {0.0f, 420.0f});
    music->SetValue(0.7f);
    Toggle* sound = DefaultControls::CreateToggle(root, "Sound", "Sound effects");
    place(sound, {-150.0f, 280.0f});
    Toggle* cloud = DefaultControls::CreateToggle(root, "Cloud", "Cloud save");
    place(cloud, {-150.0f, 170.0f});
    cloud->SetIsOn(false);
    Dropdown* language = DefaultControls::CreateDropdown(root, "Language", {"English", "Deutsch", "Suomi"});
    place(language, {0.0f, 30.0f});
    Button* share = DefaultControls::CreateButton(root, "Share", "Share the app", {600.0f, 130.0f});
    place(share, {0.0f, -140.0f});
    Button* gear = DefaultControls::CreateIconButton(root, "Settings", "settings");
    place(gear, {380.0f, 700.0f});

    ScrollRect* gallery = DefaultControls::CreateScrollView(root, "Gallery", {860.0f, 520.0f});
    place(gallery, {0.0f, -560.0f});
    RectTransform* content = gallery->content();
    // Eighteen tiles in three columns make six rows of 142 units, 852 in all. That is more than
    // the view's 520, so the last rows hang out of the viewport and the clipping check has
    // something to catch.
    content->SetSizeDelta({0.0f, 142.0f * 6.0f});
    for (int i = 0; i < 18; ++i) {
        Image* tile = DefaultControls::CreatePanel(content, "Tile", {132.0f, 132.0f});
        tile->rectTransform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        // A tile of 132 sits in the middle of a cell of 142, counted from the content's top left.
        // Tile 4 is in column 1 and row 1: x = 142 + 71 + 200 = 413 and y = -71 - 142 = -213.
        tile->rectTransform().SetAnchoredPosition({static_cast<float>(i % 3) * 142.0f + 71.0f + 200.0f,
                                                   -71.0f - static_cast<float>(i / 3) * 142.0f});
        // Tile 0 gets exactly the primary colour and tile 17, at 17 / 17 = 1, the light one. The
        // check inside the gallery reads tile 0, which stands out best from the light panel.
        tile->SetColor(
            Color::Lerp(theme.primary, {0.98f, 0.72f, 0.62f, 1.0f}, static_cast<float>(i) / 17.0f));
    }
    canvas->Refresh();

    auto pixels = Render();
    // Screen pixels are half of canvas units here (540 x 960 for a 1080 x 1920 layout).
    const float s = canvas->scaleFactor();
    ASSERT_NEAR(s, 0.5f, 1e-5f);
    const Rect shareRect = RectTransform::Of(share->gameObject())->worldRect();
    // Twelve pixels in is past the button's edge and still left of the label, so the plain body
    // shows.
    ExpectNear(At(pixels, {shareRect.xMin() + 12.0f, shareRect.center().y}), theme.primary, "button body");
    // The body has the primary colour just checked, so pixels this light must come from the label.
    EXPECT_GT(CountLight(pixels, shareRect, 245), 200) << "white label on the button";
    const Rect titleRect = title->rectTransform().worldRect();
    // The corner of the title's rectangle holds no text, so the panel shows. The expected colour
    // lays the panel over the backdrop by its alpha; at alpha 1 the backdrop's part drops out.
    ExpectNear(At(pixels, {titleRect.xMin() + 2.0f, titleRect.yMax() - 2.0f}),
               theme.panel * theme.panel.a + Color{0.93f, 0.92f, 0.97f, 1.0f} * (1.0f - theme.panel.a),
               "panel behind the title");
    // The middle of the fill is used and not that of the slider. At value 0.7 it lies about 35%
    // along, well clear of the handle at the fill's end.
    const Rect fill = music->fillRect()->worldRect();
    ExpectNear(At(pixels, {fill.xMin() + fill.width * 0.5f, fill.center().y}), theme.primary, "slider fill");
    // The gallery's viewport cuts the last rows off: below the scroll view is the panel again.
    const Rect galleryRect = RectTransform::Of(gallery->gameObject())->worldRect();
    // Six pixels are 12 canvas units, so with the content at its top this point is about 532 units
    // down. That is inside the fourth row, which runs from 426 to 568, and a tile would show here
    // without the mask.
    const auto belowGallery = At(pixels, {galleryRect.center().x, galleryRect.yMin() - 6.0f});
    const Rect firstTile = RectTransform::Of(content->transform().GetChild(0)->gameObject())->worldRect();
    const auto insideGallery = At(pixels, firstTile.center());
    EXPECT_GT(belowGallery[0], 230) << "no tile drawn outside the viewport";
    EXPECT_LT(insideGallery[0], 200) << "tiles drawn inside it";

    // Opened, the language list draws over what lies below the dropdown.
    language->Show();
    pixels = Render();
    const Rect shareAfter = RectTransform::Of(share->gameObject())->worldRect();
    // The button's top edge is at -140 + 65 = -75 and the dropdown's centre at 30, so the open
    // list hangs down over it. Four pixels under that edge, the button's own colour must be
    // hidden.
    const auto covered = At(pixels, {shareAfter.xMin() + 12.0f, shareAfter.yMax() - 4.0f});
    EXPECT_GT(covered[0], 200) << "the list's light panel covers the button's top";
}
