#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "network/records/BoundedJson.h"
#include "network/records/JsonRecordReader.h"

namespace network::json {

namespace {

// Builds the document like nlohmann's own DOM parser, but bounds the nesting depth and, for the record
// readers, keeps the text of fractional numbers.
template <class J, bool kKeepNumberText>
class DocumentBuilder {
public:
    using Json = J;
    DocumentBuilder(Json& root, std::size_t maxDepth) : root(root), maxDepth(maxDepth) {}

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool v) { return Put(v) != nullptr; }
    bool number_integer(typename Json::number_integer_t v) { return Put(v) != nullptr; }
    bool number_unsigned(typename Json::number_unsigned_t v) { return Put(v) != nullptr; }
    bool number_float(typename Json::number_float_t v, const typename Json::string_t& text) {
        if constexpr (kKeepNumberText)
            return Put(Json::binary(typename Json::binary_t::container_type(text.begin(), text.end()))) != nullptr;
        else
            return Put(v) != nullptr;
    }
    bool string(typename Json::string_t& v) { return Put(std::move(v)) != nullptr; }
    bool binary(typename Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(typename Json::string_t& k) {
        pendingKey = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    // The parser's own message quotes the reply's bytes; the log gets only where it went wrong.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& e) {
        if (error.empty())
            error = (e.id == 406 ? "number overflow at byte " : "parse error at byte ") + std::to_string(position);
        return false;
    }

    std::string error;

private:
    // Parents are not touched while a child is open, so the pointers on the stack stay valid.
    Json* Put(Json value) {
        if (stack.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *stack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[pendingKey];  // a repeated key keeps its first place and its last value
        slot = std::move(value);
        return &slot;
    }
    bool Open(Json container) {
        if (stack.size() >= maxDepth) {
            error = "nesting deeper than " + std::to_string(maxDepth);
            return false;
        }
        stack.push_back(Put(std::move(container)));
        return true;
    }
    bool Close() {
        stack.pop_back();
        return true;
    }

    Json& root;
    std::size_t maxDepth;
    std::vector<Json*> stack;
    std::string pendingKey;
};

std::string_view RawNumber(const Json& j) {
    const auto& bytes = j.get_binary();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A number some servers send as text ("12"): the whole text must be a JSON number.
bool NumberText(const Json& j, std::string_view& out) {
    if (!j.is_string()) return false;
    const std::string& text = j.get_ref<const std::string&>();
    if (text.empty() || text.size() > 64) return false;
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return false;
    if (text[0] == '+') return false;
    out = text;
    return true;
}

template <class Int>
bool WholeNumberFromText(std::string_view raw, Int& out, bool& inRange) {
    inRange = true;
    std::int64_t whole = 0;
    auto [intEnd, intEc] = std::from_chars(raw.data(), raw.data() + raw.size(), whole);
    if (intEc == std::errc() && intEnd == raw.data() + raw.size()) {
        inRange = whole >= std::numeric_limits<Int>::min() && whole <= std::numeric_limits<Int>::max();
        if (inRange) out = static_cast<Int>(whole);
        return true;
    }
    // 12.0 or 1e3 written for a whole number
    double v = 0;
    auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
    if (ec != std::errc() || end != raw.data() + raw.size()) return false;
    inRange = std::trunc(v) == v && v >= static_cast<double>(std::numeric_limits<Int>::min()) &&
              v <= static_cast<double>(std::numeric_limits<Int>::max());
    if (inRange) out = static_cast<Int>(v);
    return true;
}

template <class Int>
bool ReadInteger(const Json& j, Int& out, ReadError& error) {
    std::string_view raw;
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max()) {
            out = static_cast<Int>(v);
            return true;
        }
    } else if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            out = static_cast<Int>(v);
            return true;
        }
    } else if (j.is_binary() || NumberText(j, raw)) {
        if (j.is_binary()) raw = RawNumber(j);
        bool inRange = false;
        if (!WholeNumberFromText(raw, out, inRange)) {
            error.message = "expected an integer";
            return false;
        }
        if (inRange) return true;
    } else {
        error.message = "expected an integer";
        return false;
    }
    error.message = "integer out of range";
    return false;
}

template <class Float>
bool ReadFloat(const Json& j, Float& out, ReadError& error) {
    if (j.is_number_integer()) {
        out = j.is_number_unsigned() ? static_cast<Float>(j.get<std::uint64_t>())
                                     : static_cast<Float>(j.get<std::int64_t>());
        return true;
    }
    std::string_view raw;
    if (j.is_binary()) {
        raw = RawNumber(j);
    } else if (!NumberText(j, raw)) {
        error.message = "expected a number";
        return false;
    }
    Float v = 0;
    auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
    if (ec == std::errc::invalid_argument || end != raw.data() + raw.size()) {
        error.message = "expected a number";
        return false;
    }
    if (ec != std::errc() || !std::isfinite(v)) {
        error.message = "number out of range";
        return false;
    }
    out = v;
    return true;
}

}  // namespace

namespace {
template <class J, bool kKeepNumberText>
bool Parse(std::string_view text, J& out, std::string& error, std::size_t maxDepth) {
    if (text.size() > kMaxDocumentBytes) {
        error = "larger than " + std::to_string(kMaxDocumentBytes) + " bytes";
        return false;
    }
    J doc;
    DocumentBuilder<J, kKeepNumberText> builder(doc, maxDepth);
    if (!J::sax_parse(text.begin(), text.end(), &builder)) {
        error = builder.error.empty() ? "not JSON" : builder.error;
        return false;
    }
    out = std::move(doc);
    return true;
}
}  // namespace

bool ParseDocument(std::string_view text, Json& out, std::string& error) {
    return Parse<Json, true>(text, out, error, kMaxDepth);
}

bool ParseBounded(std::string_view text, nlohmann::json& out, std::string& error, std::size_t maxDepth) {
    return Parse<nlohmann::json, false>(text, out, error, maxDepth);
}

std::string Describe(const ReadError& error) { return "$" + error.path + ": " + error.message; }

bool ReadValue(const Json& j, std::int32_t& out, ReadError& error) { return ReadInteger(j, out, error); }
bool ReadValue(const Json& j, std::int64_t& out, ReadError& error) { return ReadInteger(j, out, error); }
bool ReadValue(const Json& j, float& out, ReadError& error) { return ReadFloat(j, out, error); }
bool ReadValue(const Json& j, double& out, ReadError& error) { return ReadFloat(j, out, error); }

// Some database drivers write booleans as 0 and 1.
bool ReadValue(const Json& j, bool& out, ReadError& error) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    if (j.is_number_integer() && (j == 0 || j == 1)) {
        out = j == 1;
        return true;
    }
    error.message = "expected true or false";
    return false;
}

// Numbers and booleans are read as their text, as the server's own serializer would write them.
bool ReadValue(const Json& j, std::string& out, ReadError& error) {
    if (j.is_string()) {
        out = j.get_ref<const std::string&>();
    } else if (j.is_binary()) {
        out = std::string(RawNumber(j));
    } else if (j.is_number() || j.is_boolean()) {
        out = j.dump();
    } else {
        error.message = "expected a text";
        return false;
    }
    return true;
}

bool ReadValue(const Json& j, Text& out, ReadError& error) {
    std::string value;
    if (!ReadValue(j, value, error)) return false;
    out = std::move(value);
    return true;
}

// Decimals arrive as numbers or, from some database drivers, as numeric texts.
bool ReadValue(const Json& j, Decimal& out, ReadError& error) {
    std::optional<Decimal> value;
    if (j.is_binary()) {
        value = Decimal::Parse(RawNumber(j));
    } else if (j.is_number_integer()) {
        value = Decimal::Parse(j.dump());
    } else if (j.is_string()) {
        value = Decimal::Parse(j.get_ref<const std::string&>());
    }
    if (!value) {
        error.message = "expected a decimal number";
        return false;
    }
    out = *value;
    return true;
}

}  // namespace network::json
