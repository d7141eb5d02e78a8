// Typewriter helpers for rich text: the first n visible characters, with markup tags kept, and a form
// that also keeps the hidden rest so the layout does not move while the text is revealed.
#pragma once

#include <string>
#include <string_view>

class TextAnimation {
public:
    /// Copies `str` until `length` visible characters are copied: a tag "<...>" counts as none, a "/" and
    /// the character after it count as one, a UTF-8 sequence counts as one.
    static std::string GetSubstring(std::string_view str, int length);
    /// GetSubstring, then "<alpha=#00>", then the rest of the text with its tags left out.
    static std::string GetSubstringTmpro(std::string_view str, int length);
};
