// A strict JSON reader that the caller drives token by token, so the save data is filled in directly
// without building a document first. Numbers are handed over as their own text, so a float is read
// straight from its decimal form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class JsonPullReader {
public:
    enum class Kind { Object, Array, String, Number, Bool, Null, End };

    /// A UTF-8 byte-order mark at the start is skipped; whitespace may surround every token.
    explicit JsonPullReader(std::string_view text);

    /// The kind of the next value (End when only whitespace is left).
    Kind PeekKind();

    void BeginObject();
    /// The next key of the open object, or false when the object ends here (its '}' is consumed).
    bool NextKey(std::string& key);
    void BeginArray();
    /// True when another element follows in the open array; false when it ends (its ']' is consumed).
    bool NextElement();

    bool ReadBool();
    std::string ReadString();
    /// The text of a number, checked against the JSON grammar.
    std::string_view ReadNumberText();
    void ReadNull();
    /// Reads over one value of any kind, checking it as strictly as the rest.
    void SkipValue();
    /// Fails unless only whitespace is left.
    void ExpectEnd();

    /// Throws SaveFormatError saying what was expected at the current position.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    void SkipWhitespace();
    void Expect(char c);
    void ExpectWord(std::string_view word);
    void AppendEscape(std::string& out);
    void AppendUtf8Sequence(std::string& out);
    unsigned ReadHex4();

    std::string_view text_;
    std::size_t at_ = 0;
    /// Per open object or array: true until its first member has been read.
    std::string open_;
    bool first_ = false;
};
