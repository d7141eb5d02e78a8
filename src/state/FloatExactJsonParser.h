// Parses JSON text into a document whose numbers with a point or exponent hold the float nearest to
// their decimal text (read with the float parser, not rounded twice through double).
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

class FloatExactJsonParser {
public:
    /// Accepts a UTF-8 byte-order mark and whitespace around the value. Throws SaveFormatError with the
    /// parser's message when the text is not one JSON value.
    static nlohmann::json Parse(std::string_view text);
};
