// A compact JSON writer that keeps keys in the order they are written, writes floats in their shortest
// form that reads back to the same float, never writes NaN or infinity, and always writes valid UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonTextWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// A key of the game's own: plain ASCII that needs no escaping, alive until its value is written.
    void Key(std::string_view key);

    void Int(std::int64_t value);
    void Bool(bool value);
    /// Shortest round-trip decimal with a point ("1.0", "0.1"). NaN and infinity are written as 0.0 and
    /// logged as a warning naming the key.
    void Float(float value);
    /// Escapes quotes, backslashes and control characters; byte sequences that are not UTF-8 become
    /// U+FFFD, so the text always parses again.
    void String(std::string_view value);

    const std::string& text() const { return out_; }
    std::string Take() { return std::move(out_); }
    void Reserve(std::size_t bytes) { out_.reserve(bytes); }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string out_;
    /// One entry per open object or array: no element written yet.
    std::vector<bool> empty_;
    bool afterKey_ = false;
    std::string_view lastKey_;
};
