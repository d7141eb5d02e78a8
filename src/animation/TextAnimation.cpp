// Cutting rich text after a number of visible characters.
#include "animation/TextAnimation.h"

namespace {
bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

/// End of the character starting at i: a whole UTF-8 sequence.
std::size_t CharacterEnd(std::string_view str, std::size_t i) {
    ++i;
    while (i < str.size() && IsUtf8Continuation(str[i])) {
        ++i;
    }
    return i;
}

/// End of the tag starting at i (just past its ">", or the text's end when it is not closed).
std::size_t TagEnd(std::string_view str, std::size_t i) {
    const std::size_t close = str.find('>', i);
    return close == std::string_view::npos ? str.size() : close + 1;
}

/// End of the visible unit starting at i: one character, or a "/" with the character after it.
std::size_t VisibleEnd(std::string_view str, std::size_t i) {
    const std::size_t end = CharacterEnd(str, i);
    return str[i] == '/' && end < str.size() ? CharacterEnd(str, end) : end;
}
} // namespace

std::string TextAnimation::GetSubstring(std::string_view str, int length) {
    std::size_t i = 0;
    int visible = 0;
    while (i < str.size() && visible < length) {
        if (str[i] == '<') {
            i = TagEnd(str, i);
        } else {
            i = VisibleEnd(str, i);
            ++visible;
        }
    }
    return std::string(str.substr(0, i));
}

std::string TextAnimation::GetSubstringTmpro(std::string_view str, int length) {
    std::string result = GetSubstring(str, length);
    const std::size_t cut = result.size();
    result += "<alpha=#00>";
    for (std::size_t i = cut; i < str.size();) {
        if (str[i] == '<') {
            i = TagEnd(str, i);
            continue;
        }
        const std::size_t end = VisibleEnd(str, i);
        result.append(str.substr(i, end - i));
        i = end;
    }
    return result;
}
