// Compact JSON text: separators, numbers, and string escaping with UTF-8 repair.
#include "state/JsonTextWriter.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>

namespace {

// Appends JSON to one growing string while the caller supplies keys and values in document order.
// Each value first passes through BeforeValue, which settles the comma from two pieces of state:
// afterKey_, set by Key, and the empty_ stack, pushed by Open and popped by Close. The writer does
// not check the structure, so each Begin needs its matching End, and each key in an object needs
// exactly one value.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF are not).
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto continuation = [&](std::size_t i) { return i < s.size() && (byte(i) & 0xC0) == 0x80; };
    // The view must not be empty, as the first byte is read unchecked; String calls this only
    // while bytes remain.
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) {
            return 0;
        }
        const unsigned char second = byte(1);
        // The second byte decides here: E0 80 80 would be an overlong form, and ED A0 80 would be
        // the surrogate U+D800.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) {
            return 0;
        }
        const unsigned char second = byte(1);
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

} // namespace

void JsonTextWriter::BeforeValue() {
    // The comma of a member is written before its key, so the value after a key adds none. For
    // {"a":1,"b":2}: Key a clears the empty mark, 1 consumes afterKey_, Key b finds the mark
    // cleared and writes the comma. At the top level the stack is empty and nothing is written.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back()) {
            out_ += ',';
        }
        empty_.back() = false;
    }
}

void JsonTextWriter::Open(char bracket) {
    // Must run before the push, so that the comma and the cleared mark belong to the enclosing
    // container, not the new one.
    BeforeValue();
    out_ += bracket;
    empty_.push_back(true);
}

void JsonTextWriter::Close(char bracket) {
    empty_.pop_back();
    out_ += bracket;
}

void JsonTextWriter::BeginObject() {
    Open('{');
}
void JsonTextWriter::EndObject() {
    Close('}');
}
void JsonTextWriter::BeginArray() {
    Open('[');
}
void JsonTextWriter::EndArray() {
    Close(']');
}

void JsonTextWriter::Key(std::string_view key) {
    BeforeValue();
    out_ += '"';
    out_ += key;
    out_ += "\":";
    afterKey_ = true;
    lastKey_ = key;
}

void JsonTextWriter::Int(std::int64_t value) {
    BeforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonTextWriter::Float(float value) {
    BeforeValue();
    // to_chars would write "nan" or "inf", which JSON has no form for. Within a list, the key
    // logged is the last one written before the element.
    if (!std::isfinite(value)) {
        Log::Warning("A number that is not finite was written as 0: " + std::string(lastKey_));
        value = 0.0f;
    }
    // Fixed notation never needs an exponent; the largest float takes 39 digits, the smallest 46 places.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out_ += digits;
    // Whole numbers come out without a point, so 1 becomes "1.0".
    if (digits.find('.') == std::string_view::npos) {
        out_ += ".0";
    }
}

void JsonTextWriter::String(std::string_view value) {
    BeforeValue();
    out_ += '"';
    std::size_t i = 0;
    while (i < value.size()) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            out_ += static_cast<char>(c);
            ++i;
            continue;
        }
        switch (c) {
        case '"':
            out_ += "\\\"";
            ++i;
            continue;
        case '\\':
            out_ += "\\\\";
            ++i;
            continue;
        case '\n':
            out_ += "\\n";
            ++i;
            continue;
        case '\r':
            out_ += "\\r";
            ++i;
            continue;
        case '\t':
            out_ += "\\t";
            ++i;
            continue;
        default:
            break;
        }
        if (c < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out_ += "\\u00";
            out_ += hex[c >> 4];
            out_ += hex[c & 0x0F];
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(value.substr(i));
        // Only one byte is replaced before trying again, so valid text after a broken sequence
        // survives: E2 82 41 gives two replacement characters and then "A".
        if (length == 0) {
            out_ += kReplacement;
            ++i;
        } else {
            out_.append(value.substr(i, length));
            i += length;
        }
    }
    out_ += '"';
}
