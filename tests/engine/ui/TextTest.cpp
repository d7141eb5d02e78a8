// Text: rich-text parsing, word wrapping and alignment with the fixed-advance measurer, links and best fit.
#include "engine/ui/Text.h"

#include "engine/ui/UITestScene.h"

#include <vector>

namespace {
// Checks rich-text parsing on plain strings, then layout and mesh of a label placed under the
// fixture's canvas. The label tests set a size, a font size and a string and read layout(), mesh()
// or resolvedFontSize() without stepping a frame, so these getters have to reflect the latest
// settings. The expected numbers rest on a character being half the font size wide and a line step
// of 1.2 times the size. The last test installs its own rasterizer, which is global state, and
// takes it out before asserting. The helper here joins the runs of each line, so wrapping can be
// compared as strings.
std::vector<std::string> LineTexts(const TextLayoutResult& layout) {
    std::vector<std::string> lines;
    for (const TextLayoutLine& line : layout.lines) {
        std::string s;
        for (const TextLayoutRun& run : line.runs) {
            s += run.text;
        }
        lines.push_back(s);
    }
    return lines;
}
} // namespace

TEST(RichTextTest, ParsesLinksColoursAndLeavesOtherMarkupAlone) {
    const RichText t =
        RichText::Parse("Read the <link=\"terms\">Terms</link> and "
                        "<link='privacy'><color=#FF000080>Privacy</color></link> <i>now</i> a<b");
    ASSERT_EQ(t.links, (std::vector<std::string>{"terms", "privacy"}));
    EXPECT_EQ(t.PlainText(), "Read the Terms and Privacy <i>now</i> a<b");
    // The spans are the lead-in, Terms, the word between, Privacy and the tail. The unknown i tags
    // and the lone < stay inside the tail instead of splitting it, so index 4 is the last.
    ASSERT_EQ(t.spans.size(), 5u);
    EXPECT_EQ(t.spans[1].text, "Terms");
    EXPECT_EQ(t.spans[1].link, 0);
    EXPECT_EQ(t.spans[3].text, "Privacy");
    EXPECT_EQ(t.spans[3].link, 1);
    ASSERT_TRUE(t.spans[3].color.has_value());
    // The fourth colour byte is alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(t.spans[3].color->a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(t.spans[4].link, -1);

    // Stray closers, a link with no id and a bad colour are plain text; an unclosed link runs to the end.
    const RichText odd = RichText::Parse("</link>x<link=>y<color=#12>z<link=a>tail");
    EXPECT_EQ(odd.PlainText(), "</link>x<link=>y<color=#12>ztail");
    // An id without quotes is accepted, and the rejected empty link adds no id, so "a" has index
    // 0.
    ASSERT_EQ(odd.links, std::vector<std::string>{"a"});
    EXPECT_EQ(odd.spans.back().text, "tail");
    EXPECT_EQ(odd.spans.back().link, 0);
}

TEST(RichTextTest, BoldAndAlphaMarkTheirSpans) {
    const RichText card = RichText::Parse("<b>00:12:05</b>\nSolve time");
    // The line feed stays in the second span, since breaking lines is left to the layout.
    ASSERT_EQ(card.spans.size(), 2u);
    EXPECT_TRUE(card.spans[0].bold);
    EXPECT_EQ(card.spans[0].text, "00:12:05");
    EXPECT_FALSE(card.spans[1].bold);

    // The typewriter's hidden rest: laid out, but drawn fully transparent.
    const RichText typed = RichText::Parse("Hel<alpha=#00>lo</alpha>!");
    ASSERT_EQ(typed.spans.size(), 3u);
    EXPECT_FALSE(typed.spans[0].alpha.has_value());
    // An optional compared with a plain value is unequal when empty, so this checks presence and
    // value at once.
    EXPECT_EQ(typed.spans[1].alpha, 0.0f);
    EXPECT_FALSE(typed.spans[2].alpha.has_value());
}

using TextTest = UITest;

TEST_F(TextTest, HiddenTypewriterRestKeepsTheLayoutOfTheWholeText) {
    Text* label = RectTransform::Create("Label", canvasRect)->gameObject().AddComponent<Text>();
    label->rectTransform().SetSizeDelta({400.0f, 100.0f});
    label->SetFontSize(20.0f);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText("Well done<alpha=#00> puzzler");
    // The whole text is 17 characters, 170 wide, so its centred left edge lies at -85. Centring
    // only the nine shown characters would give -45, and the text would shift as it is typed.
    const float shownLeft = label->mesh()[1].position.x;
    label->SetText("Well done puzzler");
    EXPECT_EQ(label->mesh()[1].position.x, shownLeft) << "centred as if all of it were shown";
    label->SetText("Well done<alpha=#00> puzzler");
    const std::vector<UIVertex>& quads = label->mesh();
    // Each of the two runs gets a quad of six vertices, the hidden one too, so vertex 6 is the
    // first of the hidden part.
    ASSERT_EQ(quads.size(), 12u);
    EXPECT_EQ(quads[0].color.a, 1.0f);
    EXPECT_EQ(quads[6].color.a, 0.0f);
}

TEST_F(TextTest, WrapsWordsSplitsLongOnesAndHonoursLineFeeds) {
    Text* label = RectTransform::Create("Label", canvasRect)->gameObject().AddComponent<Text>();
    label->rectTransform().SetSizeDelta({100.0f, 200.0f}); // ten characters of 10 units at size 20
    label->SetFontSize(20.0f);
    label->SetText("one two three\nabcdefghijklmnop x");
    // "one two three" needs 13 characters, so it breaks after "one two" and the space is dropped.
    // The 16-letter word is cut after ten, and "x" still fits behind the six letters left over.
    EXPECT_EQ(LineTexts(label->layout()),
              (std::vector<std::string>{"one two", "three", "abcdefghij", "klmnop x"}));
    EXPECT_TRUE(label->layout().splitWord);
    label->SetWrap(false);
    EXPECT_EQ(LineTexts(label->layout()), (std::vector<std::string>{"one two three", "abcdefghijklmnop x"}));
    // The widest unwrapped line counts, 18 characters of 10 units, and not the rectangle's width
    // of 100.
    EXPECT_NEAR(label->preferredWidth(), 180.0f, 0.01f);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
    Text* label = RectTransform::Create("Label", canvasRect)->gameObject().AddComponent<Text>();
    label->rectTransform().SetSizeDelta({200.0f, 100.0f}); // local rect x -100..100, y -50..50
    label->SetFontSize(20.0f);                             // line step 24, block height 20 for one line
    label->SetText("abcd");                                // 40 wide
    struct Case {
        TextAnchor anchor;
        float left, top;
    };
    // The text block is 40 x 20 and y grows upwards. Centred, it starts at -20 with its top at 10;
    // at the lower right its left edge is 100 - 40 = 60 and its top is -50 + 20 = -30.
    const Case cases[] = {{TextAnchor::UpperLeft, -100.0f, 50.0f},
                          {TextAnchor::MiddleCenter, -20.0f, 10.0f},
                          {TextAnchor::LowerRight, 60.0f, -30.0f}};
    for (const Case& c : cases) {
        label->SetAlignment(c.anchor);
        const std::vector<UIVertex>& quad = label->mesh();
        ASSERT_EQ(quad.size(), 6u);
        EXPECT_NEAR(quad[1].position.x, c.left, 0.01f) << static_cast<int>(c.anchor); // top-left corner
        EXPECT_NEAR(quad[1].position.y, c.top, 0.01f) << static_cast<int>(c.anchor);
        // Vertex 2 lies on the right edge, so this catches a quad that starts at the right place
        // but is stretched.
        EXPECT_NEAR(quad[2].position.x - quad[1].position.x, 40.0f, 0.01f);
    }
    ASSERT_NE(label->mainTexture(), nullptr);
    EXPECT_GE(label->mainTexture()->width(), 40);
}

TEST_F(TextTest, TappingALinkReportsItsIdAndTapsElsewhereDoNot) {
    Text* terms = RectTransform::Create("Terms", canvasRect)->gameObject().AddComponent<Text>();
    terms->rectTransform().SetSizeDelta({200.0f, 100.0f}); // screen x 440..640, top at y 1010
    terms->SetFontSize(20.0f);
    terms->SetText("See <link=\"terms\">our terms</link> or\n<link=\"privacy\">privacy</link>");
    std::vector<std::string> opened;
    terms->onLinkClicked.AddListener([&opened](const std::string& id) { opened.push_back(id); });

    // Line 1: "See " 40 units, then "our terms" 90 units (x 480..570); line 2 starts 24 lower.
    EXPECT_EQ(terms->FindLinkAt({500.0f, 1000.0f}), "terms");
    EXPECT_EQ(terms->FindLinkAt({520.0f, 1000.0f}), "terms") << "the space inside a link is part of it";
    EXPECT_EQ(terms->FindLinkAt({450.0f, 1000.0f}), "") << "plain text";
    EXPECT_EQ(terms->FindLinkAt({450.0f, 976.0f}), "privacy");
    EXPECT_EQ(terms->FindLinkAt({600.0f, 976.0f}), "") << "past the end of the line";

    Tap({500.0f, 1000.0f});
    Tap({450.0f, 1000.0f});
    // A click needs press and release on the same link. Without that rule this pair would add a
    // third id to the list.
    Press({500.0f, 1000.0f});
    Release({450.0f, 976.0f}); // pressed one link, released on another
    Tap({450.0f, 976.0f});
    EXPECT_EQ(opened, (std::vector<std::string>{"terms", "privacy"}));
    // Each run has six vertices: vertex 0 belongs to "See " and vertex 6 to the first link.
    EXPECT_EQ(terms->mesh()[0].color, Color::white()) << "plain text keeps the label colour";
    EXPECT_EQ(terms->mesh()[6].color, terms->linkColor()) << "links stand out";
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* label = RectTransform::Create("Title", canvasRect)->gameObject().AddComponent<Text>();
    label->rectTransform().SetSizeDelta({300.0f, 50.0f});
    label->SetText("Puzzle complete"); // 15 characters
    label->SetBestFit(true, 10.0f, 60.0f);
    // Width is the limit: at size 41 the 15 characters would need 307.5 units.
    EXPECT_EQ(label->resolvedFontSize(), 40.0f); // 15 x 20 = 300 wide, one line 40 tall
    label->rectTransform().SetSizeDelta({300.0f, 200.0f});
    // Two lines ("Puzzle" / "complete") at 60 would need 60 x 1.2 + 60 = 132 <= 200 and 8 x 30 = 240 wide.
    EXPECT_EQ(label->resolvedFontSize(), 60.0f);
    label->rectTransform().SetSizeDelta({10.0f, 10.0f});
    // Even at size 10 the word "complete" is 8 x 5 = 40 wide against the 10 available.
    EXPECT_EQ(label->resolvedFontSize(), 10.0f) << "nothing fits: the minimum";
}

TEST_F(TextTest, LayoutFollowsTheCanvasScale) {
    Text* label = RectTransform::Create("Label", canvasRect)->gameObject().AddComponent<Text>();
    label->rectTransform().SetSizeDelta({100.0f, 100.0f});
    label->SetFontSize(20.0f);
    label->SetText("abcdefghij klm");
    ASSERT_EQ(label->layout().lines.size(), 2u);
    Resize(540, 960); // half-size screen: rasterised at 10 pixels, same layout in canvas units
    EXPECT_EQ(label->layout().lines.size(), 2u);
    // The metrics are in pixels at the raster size, 10 x 1.2 = 12, while mesh positions are in
    // canvas units.
    EXPECT_NEAR(label->layout().metrics.lineHeight, 12.0f, 1e-4f);
    // The first line is 10 x 5 = 50 pixels, divided by the scale of 0.5. It would read 90 if the
    // tenth letter no longer fitted.
    EXPECT_NEAR(label->mesh()[2].position.x - label->mesh()[1].position.x, 100.0f, 0.01f);
}

namespace {
/// Every character is half the size wide, or the whole size in the bold face.
class WideBoldRasterizer : public TextRasterizer {
public:
    // The bold face is kept by reference and recognised by its address, so it must be the very
    // object the text component passes in and must outlive this rasterizer.
    explicit WideBoldRasterizer(const Font& bold) : bold_(bold) {}
    FontMetrics Metrics(const Font&, int size) override {
        const auto s = static_cast<float>(size);
        return {s * 0.8f, s * 0.2f, s * 1.2f};
    }
    float MeasureWidth(const Font& font, int size, std::string_view utf8) override {
        const float advance = &font == &bold_ ? 1.0f : 0.5f;
        // size() counts bytes, which equals the number of characters only for ASCII text such as
        // this test's.
        return static_cast<float>(utf8.size()) * static_cast<float>(size) * advance;
    }
    RasterizedRun Rasterize(const Font& font, int size, std::string_view utf8) override {
        RasterizedRun run;
        run.width = static_cast<int>(MeasureWidth(font, size, utf8));
        run.height = size;
        run.rgba.assign(static_cast<std::size_t>(run.width) * static_cast<std::size_t>(run.height) * 4u,
                        255u);
        return run;
    }

private:
    const Font& bold_;
};
} // namespace

TEST_F(TextTest, BoldSpansAreMeasuredInTheFaceTheyAreDrawnWith) {
    TextRasterizer::SetCurrent(std::make_shared<WideBoldRasterizer>(*Font::DefaultBold()));
    Text* label = RectTransform::Create("Label", canvasRect)->gameObject().AddComponent<Text>();
    label->rectTransform().SetSizeDelta({800.0f, 100.0f});
    label->SetFontSize(20.0f);
    label->SetText("<b>AB</b>CD");
    // Copied by value, so the quads stay as this rasterizer made them once it is taken out.
    const std::vector<UIVertex> quads = label->mesh();
    // Done before the first ASSERT, which leaves the test at once on failure and would keep this
    // rasterizer set for later tests.
    TextRasterizer::SetCurrent(nullptr);
    ASSERT_EQ(quads.size(), 12u);
    // Quad vertices run from the lower left anticlockwise: the bold run's right edge is vertex 2.
    const float boldLeft = quads[0].position.x;
    const float boldRight = quads[2].position.x;
    const float regularLeft = quads[6].position.x;
    // Two bold characters at size 20 take 2 x 20 = 40 units; measured in the regular face they
    // would take 20.
    EXPECT_NEAR(boldRight - boldLeft, 40.0f, 0.01f);
    EXPECT_NEAR(regularLeft, boldRight, 0.01f) << "the regular run starts where the bold one ends";
}
