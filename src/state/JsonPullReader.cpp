// Tokens of the JSON grammar, with strict checks of strings (escapes, control characters, UTF-8) and
// numbers.
#include "state/JsonPullReader.h"

#include "engine/core/Utf8.h"
#include "state/SaveFormatError.h"

namespace {

// Walks the text with one cursor, at_, and hands out tokens that the caller must ask for in the
// grammar's order: PeekKind to see what comes, then the matching read. After BeginObject or
// BeginArray the caller repeats NextKey or NextElement until it returns false, reading or skipping
// one value after each true. open_ holds the closing brackets still due, and first_ tells those
// two methods whether a comma has to come first. A mismatch goes to Fail, which throws and so ends
// the reading.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The reader keeps only a view, so the text must outlive it and the number views it returns. After
// a byte-order mark at_ starts at 3, and error positions count those bytes.
JsonPullReader::JsonPullReader(std::string_view text) : text_(text) {
    static constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text_.starts_with(bom)) {
        at_ = bom.size();
    }
}

// The position is where the cursor stopped, which can be just past the culprit: ReadHex4 and
// AppendEscape step over a character before judging it.
void JsonPullReader::Fail(const std::string& what) const {
    throw SaveFormatError("The text is not JSON: " + what + " at byte " + std::to_string(at_));
}

void JsonPullReader::SkipWhitespace() {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            return;
        }
        ++at_;
    }
}

void JsonPullReader::Expect(char c) {
    SkipWhitespace();
    if (at_ >= text_.size() || text_[at_] != c) {
        Fail(std::string("expected '") + c + "'");
    }
    ++at_;
}

void JsonPullReader::ExpectWord(std::string_view word) {
    SkipWhitespace();
    // at_ never passes the end, so substr cannot throw; a remainder that is too short simply
    // compares unequal.
    if (text_.substr(at_, word.size()) != word) {
        Fail("expected " + std::string(word));
    }
    at_ += word.size();
}

// Moves over whitespace but not the value, so it can be called repeatedly. One character decides:
// "nul" is reported as Null, and ReadNull then rejects it.
JsonPullReader::Kind JsonPullReader::PeekKind() {
    SkipWhitespace();
    if (at_ >= text_.size()) {
        return Kind::End;
    }
    switch (text_[at_]) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
        return Kind::Bool;
    case 'n':
        return Kind::Null;
    default:
        if (text_[at_] == '-' || IsDigit(text_[at_])) {
            return Kind::Number;
        }
        Fail("unexpected character");
    }
}

void JsonPullReader::BeginObject() {
    Expect('{');
    open_ += '}';
    // One flag serves all nesting levels. When an inner container closes, it was itself a member
    // of the outer one, so NextKey and NextElement can set the flag to false without remembering
    // the outer state.
    first_ = true;
}

void JsonPullReader::BeginArray() {
    Expect('[');
    open_ += ']';
    first_ = true;
}

bool JsonPullReader::NextKey(std::string& key) {
    SkipWhitespace();
    if (at_ < text_.size() && text_[at_] == '}') {
        ++at_;
        open_.pop_back();
        first_ = false;
        return false;
    }
    // The closing brace was tested above, so more text here must be another member. In {"a":1,}
    // the comma is accepted, and the brace after it then fails as a missing key.
    if (!first_) {
        Expect(',');
    }
    first_ = false;
    SkipWhitespace();
    if (at_ >= text_.size() || text_[at_] != '"') {
        Fail("expected a key");
    }
    key = ReadString();
    Expect(':');
    return true;
}

// True promises only that no closing bracket comes next; the caller's read checks the element. In
// [1,] the comma is taken, and that read then fails on the bracket.
bool JsonPullReader::NextElement() {
    SkipWhitespace();
    if (at_ < text_.size() && text_[at_] == ']') {
        ++at_;
        open_.pop_back();
        first_ = false;
        return false;
    }
    if (!first_) {
        Expect(',');
    }
    first_ = false;
    return true;
}

bool JsonPullReader::ReadBool() {
    SkipWhitespace();
    if (at_ < text_.size() && text_[at_] == 't') {
        ExpectWord("true");
        return true;
    }
    ExpectWord("false");
    return false;
}

void JsonPullReader::ReadNull() {
    ExpectWord("null");
}

unsigned JsonPullReader::ReadHex4() {
    if (at_ + 4 > text_.size()) {
        Fail("short \\u escape");
    }
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text_[at_++];
        // Each digit shifts the earlier ones up by four bits: 00e9 gives 0, 0, 0xE, then 0xE9.
        value <<= 4;
        if (IsDigit(c)) {
            value |= static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<unsigned>(c - 'A' + 10);
        } else {
            Fail("bad \\u escape");
        }
    }
    return value;
}

void JsonPullReader::AppendEscape(std::string& out) {
    if (at_ >= text_.size()) {
        Fail("unfinished escape");
    }
    const char c = text_[at_++];
    switch (c) {
    case '"':
    case '\\':
    case '/':
        out += c;
        return;
    case 'b':
        out += '\b';
        return;
    case 'f':
        out += '\f';
        return;
    case 'n':
        out += '\n';
        return;
    case 'r':
        out += '\r';
        return;
    case 't':
        out += '\t';
        return;
    case 'u':
        break;
    default:
        Fail("bad escape");
    }
    unsigned cp = ReadHex4();
    if (cp >= 0xDC00 && cp <= 0xDFFF) {
        Fail("lone low surrogate");
    }
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        if (text_.substr(at_, 2) != "\\u") {
            Fail("lone high surrogate");
        }
        at_ += 2;
        const unsigned low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF) {
            Fail("bad surrogate pair");
        }
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    Utf8::Append(out, cp);
}

// One multi-byte UTF-8 sequence, copied after checking it is well formed (no overlong forms, no
// surrogates, nothing above U+10FFFF).
void JsonPullReader::AppendUtf8Sequence(std::string& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[i]); };
    const unsigned char lead = byte(at_);
    std::size_t length = 0;
    // These bounds apply to the second byte only, where a bad range first shows. E0 needs at least
    // A0, as less would fit in two bytes; ED stops at 9F, before the surrogates; F0 starts at 90,
    // which is U+10000; F4 stops at 8F, which ends at U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        Fail("invalid UTF-8");
    }
    if (at_ + length > text_.size()) {
        Fail("invalid UTF-8");
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(at_ + i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (c < min || c > max) {
            Fail("invalid UTF-8");
        }
    }
    out.append(text_.substr(at_, length));
    at_ += length;
}

std::string JsonPullReader::ReadString() {
    Expect('"');
    std::string out;
    while (true) {
        // Copy the plain run at once.
        const std::size_t start = at_;
        while (at_ < text_.size()) {
            // The unsigned cast matters: where char is signed, bytes from 0x80 up would be
            // negative and pass for control characters.
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) {
                break;
            }
            ++at_;
        }
        out.append(text_.substr(start, at_ - start));
        if (at_ >= text_.size()) {
            Fail("unfinished string");
        }
        const auto c = static_cast<unsigned char>(text_[at_]);
        if (c == '"') {
            ++at_;
            return out;
        }
        if (c == '\\') {
            ++at_;
            AppendEscape(out);
        } else if (c < 0x20) {
            Fail("control character in a string");
        } else {
            AppendUtf8Sequence(out);
        }
    }
}

std::string_view JsonPullReader::ReadNumberText() {
    SkipWhitespace();
    const std::size_t start = at_;
    const auto digits = [&] {
        const std::size_t from = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            ++at_;
        }
        return at_ - from;
    };
    if (at_ < text_.size() && text_[at_] == '-') {
        ++at_;
    }
    // A leading zero stands alone. From "012" only "0" is taken, and the "1" left over fails when
    // the next separator or the end is expected.
    if (at_ < text_.size() && text_[at_] == '0') {
        ++at_;
    } else if (digits() == 0) {
        Fail("expected a number");
    }
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        if (digits() == 0) {
            Fail("expected digits after the point");
        }
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
            ++at_;
        }
        if (digits() == 0) {
            Fail("expected digits in the exponent");
        }
    }
    return text_.substr(start, at_ - start);
}

void JsonPullReader::SkipValue() {
    // Iterative, so that deep nesting in a value the game does not know cannot exhaust the stack.
    const std::size_t depth = open_.size();
    std::string ignored;
    do {
        if (open_.size() > depth) {
            // The innermost closing bracket tells which kind of container is being walked. When it
            // ends, continue jumps to the loop condition, which stops once the starting depth is
            // reached again; a plain value stops after one pass.
            const bool more = open_.back() == '}' ? NextKey(ignored) : NextElement();
            if (!more) {
                continue;
            }
        }
        switch (PeekKind()) {
        case Kind::Object:
            BeginObject();
            break;
        case Kind::Array:
            BeginArray();
            break;
        case Kind::String:
            ReadString();
            break;
        case Kind::Number:
            ReadNumberText();
            break;
        case Kind::Bool:
            ReadBool();
            break;
        case Kind::Null:
            ReadNull();
            break;
        case Kind::End:
            Fail("unexpected end");
        }
    } while (open_.size() > depth);
    first_ = false;
}

void JsonPullReader::ExpectEnd() {
    SkipWhitespace();
    if (at_ != text_.size()) {
        Fail("unexpected text after the value");
    }
}
