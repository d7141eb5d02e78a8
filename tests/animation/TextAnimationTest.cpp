// Typewriter substrings of rich text.
#include "animation/TextAnimation.h"

#include <gtest/gtest.h>

// Checks two ways of showing the first visible characters of a rich text: one cuts the string off,
// the other keeps the remainder behind a tag with zero alpha. Tags do not use up the count. A
// closing tag is copied only once a visible character after it is reached, so length 3 ends in
// "bc" and length 4 brings "</b>d". A length beyond the text returns all of it.
TEST(TextAnimation, GetSubstringCountsOnlyVisibleCharacters) {
    struct Case {
        const char* text;
        int length;
        const char* expected;
    };
    for (const Case c : {
             Case{"a<b>bc</b>d", 0, ""},
             Case{"a<b>bc</b>d", 1, "a"},
             Case{"a<b>bc</b>d", 2, "a<b>b"},
             Case{"a<b>bc</b>d", 3, "a<b>bc"},
             Case{"a<b>bc</b>d", 4, "a<b>bc</b>d"},
             Case{"a<b>bc</b>d", 9, "a<b>bc</b>d"},
             Case{"<color=#ff0000>hi</color>", 1, "<color=#ff0000>h"},
             Case{"x/<y", 2, "x/<"}, // a slash and the character after it count as one
             Case{"x/<y", 3, "x/<y"},
             Case{"\xc3\xbc<b>\xc3\xb6</b>", 1, "\xc3\xbc"}, // a UTF-8 character is never cut in half
             Case{"\xc3\xbc<b>\xc3\xb6</b>", 2, "\xc3\xbc<b>\xc3\xb6"},
         }) {
        EXPECT_EQ(TextAnimation::GetSubstring(c.text, c.length), c.expected) << c.text << " / " << c.length;
    }
}

TEST(TextAnimation, GetSubstringTmproHidesTheRestWithoutItsTags) {
    struct Case {
        const char* text;
        int length;
        const char* expected;
    };
    // The remainder loses its tags, so "c</b>d" becomes "cd", while an escaped "/<" stays. The
    // alpha tag is added even when nothing is left to hide.
    for (const Case c : {
             Case{"a<b>bc</b>d", 2, "a<b>b<alpha=#00>cd"},
             Case{"a<b>bc</b>d", 0, "<alpha=#00>abcd"},
             Case{"a<b>bc</b>d", 4, "a<b>bc</b>d<alpha=#00>"},
             Case{"ab/<c<i>d</i>", 2, "ab<alpha=#00>/<cd"},
         }) {
        EXPECT_EQ(TextAnimation::GetSubstringTmpro(c.text, c.length), c.expected)
            << c.text << " / " << c.length;
    }
}
