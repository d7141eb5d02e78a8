// Tools: shuffles, bucketing, strings and URL escaping.
#include "tools/Tools.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>
#include <numeric>

// Checks the Tools helpers against fixed expected values: list shuffles, rounding to steps,
// cutting and escaping text, mail links and rectangles packed in a Vector4. The shuffle tests
// share the global Random generator, so each seeds it first and does not depend on what ran
// before. The mail test replaces the application's URL opener and resets it afterwards. The other
// tests only compare return values.
TEST(ToolsShuffle, ShortListsDrawNothingAndStayPut) {
    Random::InitState(42);
    const Random::State before = Random::GetState();
    std::vector<int> empty;
    std::vector<int> single{7};
    Tools::Shuffle(empty);
    Tools::Shuffle(single);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{7});
    EXPECT_EQ(Random::GetState(), before);
}

TEST(ToolsShuffle, SeededShuffleRepeatsAndLeavesGlobalSequenceAlone) {
    std::vector<int> a(20);
    std::iota(a.begin(), a.end(), 0);
    std::vector<int> b = a;
    const std::vector<int> original = a;

    Random::InitState(5);
    // Peeks at the next global draw and puts the state back, so the peek itself does not advance
    // the sequence that the later draw is compared with.
    const int expectedNextDraw = [] {
        const Random::State s = Random::GetState();
        const int v = Random::Range(0, 1000000);
        Random::SetState(s);
        return v;
    }();
    Tools::Shuffle(a, 3);
    EXPECT_EQ(Random::Range(0, 1000000), expectedNextDraw);

    // The global generator has moved on by one draw since the first shuffle, so equal orders show
    // that only the seed and the input decide the result.
    Tools::Shuffle(b, 3);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, original);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));

    std::vector<int> c = original;
    Tools::Shuffle(c, 1);
    EXPECT_NE(c, a) << "different seeds should give different orders for 20 elements";
}

TEST(ToolsShuffle, UnseededShuffleIsAPermutationFollowingTheGlobalGenerator) {
    std::vector<int> a(10);
    std::iota(a.begin(), a.end(), 0);
    std::vector<int> b = a;
    Random::InitState(9);
    Tools::Shuffle(a);
    // Without seeding again, the second shuffle would continue the sequence and most likely give
    // another order.
    Random::InitState(9);
    Tools::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), b.begin()));
}

TEST(ToolsBucketing, CeilAndRound) {
    struct Case {
        int num, step, ceil, round;
    };
    // Ceil goes to the next multiple even from an exact one: 128 gives 256 and 0 gives 500. The
    // Round values fit a remainder compared with step / 2 in whole numbers: 7 with step 5 leaves
    // 2, which reaches 5 / 2 = 2, so it goes up to 10, while 1249 leaves 249, below 250, and drops
    // to 1000.
    const Case cases[] = {
        {100, 128, 128, 128}, {128, 128, 256, 128},    {4096, 128, 4224, 4096}, {7, 5, 10, 10},
        {6, 5, 10, 5},        {1250, 500, 1500, 1500}, {1249, 500, 1500, 1000}, {0, 500, 500, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::Ceil(c.num, c.step), c.ceil) << c.num << " / " << c.step;
        EXPECT_EQ(Tools::Round(c.num, c.step), c.round) << c.num << " / " << c.step;
    }
}

TEST(ToolsStrings, SubstringUntilEndCutsAtTheEnd) {
    EXPECT_EQ(Tools::SubstringUntilEnd("abc", 0, 33), "abc");
    const std::string forty(40, 'x');
    EXPECT_EQ(Tools::SubstringUntilEnd(forty, 0, 33), std::string(33, 'x'));
    EXPECT_EQ(Tools::SubstringUntilEnd("abcdef", 4, 33), "ef");
    // A start past the end gives an empty string, where std::string::substr would throw.
    EXPECT_EQ(Tools::SubstringUntilEnd("abc", 5, 2), "");
    EXPECT_EQ(Tools::EmptyStringIfNull(nullptr), "");
}

TEST(ToolsStrings, SubstringUntilEndCountsCharactersNotBytes) {
    // Each of these characters takes two bytes in UTF-8, so a cut after 33 bytes would split the
    // 17th character.
    std::string fortyE;
    for (int i = 0; i < 40; ++i) {
        fortyE += "\u00e9";
    }
    std::string thirtyThreeE;
    for (int i = 0; i < 33; ++i) {
        thirtyThreeE += "\u00e9";
    }
    struct Case {
        std::string text;
        int start, length;
        std::string expected;
    };
    // The last cases fix the edges: a start at the end or a negative length gives nothing, and a
    // start of -2 acts as 0 without shortening the length.
    const Case cases[] = {
        {fortyE, 0, 33, thirtyThreeE},
        {"\u65e5\u672c\u306e\u5ead", 1, 2, "\u672c\u306e"}, // three bytes each
        {"a\U0001F9E9b\u00e9c", 1, 3, "\U0001F9E9b\u00e9"}, // a four-byte character counts once
        {"\u00e9t\u00e9", 2, 33, "\u00e9"},
        {"\u00e9t\u00e9", 3, 1, ""},
        {"\u00e9t\u00e9", -2, 1, "\u00e9"},
        {"\u00e9t\u00e9", 0, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tools::SubstringUntilEnd(c.text, c.start, c.length), c.expected)
            << c.text << " from " << c.start << " for " << c.length;
    }
}

TEST(ToolsStrings, EscapeUrlEncodesSpacesAsPercent20) {
    EXPECT_EQ(Tools::MyEscapeURL("a b"), "a%20b");
    EXPECT_EQ(Tools::MyEscapeURL("1+1=2&x"), "1%2B1%3D2%26x");
    EXPECT_EQ(Tools::MyEscapeURL("line\nbreak"), "line%0Abreak");
    // Escaping works byte by byte, so one two-byte character becomes two escapes.
    EXPECT_EQ(Tools::MyEscapeURL("\xC3\xA9"), "%C3%A9");
}

TEST(ToolsMail, SendEmailOpensEscapedMailtoLink) {
    std::string opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    Tools::SendEmail("help@example.org", "Hi there", "a&b");
    // The opener refers to a local string, so it must not outlive this test.
    Application::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, "mailto:help@example.org?subject=Hi%20there&body=a%26b");
}

TEST(ToolsRects, PackedRectangleHelpers) {
    // The first pair is the minimum corner and the second the maximum, so the size is (5 - 1, 10 -
    // 2) = (4, 8). Interpolating by (0.5, 0.25) gives (1 + 2, 2 + 2) = (3, 4).
    const Vector4 r{1, 2, 5, 10};
    EXPECT_EQ(Tools::XY(r), Vector2(1, 2));
    EXPECT_EQ(Tools::XW(r), Vector2(1, 10));
    EXPECT_EQ(Tools::ZW(r), Vector2(5, 10));
    EXPECT_EQ(Tools::ZY(r), Vector2(5, 2));
    EXPECT_EQ(Tools::Size(r), Vector2(4, 8));
    EXPECT_EQ(Tools::Rect(r), ::Rect(1, 2, 4, 8));
    EXPECT_EQ(Tools::InternalLerp(r, Vector2{0.5f, 0.25f}), Vector2(3, 4));
    EXPECT_EQ(Tools::InternalLerp(r, Vector4{0, 0, 0.5f, 0.5f}), Vector4(1, 2, 3, 6));
    EXPECT_EQ(Tools::ChangeAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
}
