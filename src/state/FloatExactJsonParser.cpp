// A SAX handler that builds the document itself, so it sees each number's own text.
#include "state/FloatExactJsonParser.h"

#include "state/SaveFormatError.h"

#include <charconv>
#include <vector>

namespace {

using Json = nlohmann::json;

// Builds a JSON tree from parser events. Scalars go through Add and containers through Open, and
// both use Place to attach the value to the innermost open container. Open then pushes the new
// container on a stack and Close pops it. Parse runs one builder per text and takes its root, or
// throws with the message the builder kept.
class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    Json root;

    bool null() override { return Add(Json(nullptr)); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(number_integer_t value) override { return Add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Json(value)); }
    bool number_float(number_float_t value, const string_t& text) override {
        float nearest = 0.0f;
        // The whole text must be consumed for the float to count. For example, 1e39 exceeds the
        // float maximum of about 3.4e38, so the double is stored instead.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), nearest);
        // Out of float range: keep the double, which the reader then refuses for a float field.
        const bool exact = result.ec == std::errc() && result.ptr == text.data() + text.size();
        return Add(Json(exact ? static_cast<double>(nearest) : value));
    }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        // One key is enough despite nesting: a container is placed under its key before any inner
        // key arrives.
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Returning false stops the parser; the message is kept for Parse to throw.
        error_ = error.what();
        return false;
    }
    const std::string& error() const { return error_; }

private:
    // Puts a value where the parser is: the root, the next array element or under the last key.
    Json* Place(Json&& value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated key reuses its slot, so the last value wins: {"a":1,"a":2} gives 2.
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        // The stored pointer stays valid because a parent array gains no element while its child
        // is open; growth could move the child.
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
    std::string error_;
};

} // namespace

nlohmann::json FloatExactJsonParser::Parse(std::string_view text) {
    static constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) {
        text.remove_prefix(bom.size());
    }
    DocumentBuilder builder;
    // The final true makes parsing strict, so text after the value is an error.
    if (!Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true)) {
        throw SaveFormatError("The text is not JSON: " + builder.error());
    }
    // root is a member, so without the move the whole tree would be copied.
    return std::move(builder.root);
}
