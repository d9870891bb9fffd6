#include "uikit/TextUtils.h"

#include "network/records/BoundedJson.h"
#include "uikit/Rounding.h"
#include "uikit/TextCulture.h"

#include "engine/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>

namespace uikit {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::uint8_t byte, std::string& out) {
    out.push_back(kHexDigits[byte >> 4]);
    out.push_back(kHexDigits[byte & 0x0F]);
}

// Deeper documents parse, but copying or printing them recurses once per level and can exhaust the stack.
constexpr std::size_t kMaxJsonDepth = 128;

}  // namespace

const TextCulture& TextUtils::NumberCultureStorage() {
    // built at the first use, whatever the order of static initialisation, and only read afterwards
    static const TextCulture culture = TextCulture::CsCz();
    return culture;
}

const TextCulture& TextUtils::numberCulture = TextUtils::NumberCultureStorage();

std::string TextUtils::FormatNumber(int value) {
    return NumberCultureStorage().FormatWhole(static_cast<std::int64_t>(value));
}

std::string TextUtils::FormatNumber(std::int64_t value) {
    return NumberCultureStorage().FormatWhole(value);
}

std::string TextUtils::FormatNumber(float value) {
    return NumberCultureStorage().FormatWhole(static_cast<double>(value));
}

std::string TextUtils::FormatNumber(unsigned int value) {
    return NumberCultureStorage().FormatWhole(static_cast<std::uint64_t>(value));
}

std::string TextUtils::FormatNumber(std::uint64_t value) {
    return NumberCultureStorage().FormatWhole(value);
}

std::string TextUtils::FormatWholeDouble(double value) {
    return NumberCultureStorage().FormatWhole(value);
}

ParseResult<int> TextUtils::ParseDigits(std::string_view s) {
    std::string kept;
    for (char c : s) {
        if ((c >= '0' && c <= '9') || c == '-') kept.push_back(c);
    }
    int value = 0;
    const char* first = kept.data();
    const char* last = kept.data() + kept.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        return ParseResult<int>::Failure("Value was either too large or too small for an Int32.");
    }
    if (ec != std::errc() || end != last) {
        return ParseResult<int>::Failure("Input string was not in a correct format.");
    }
    return ParseResult<int>::Success(value);
}

std::string TextUtils::FormatMinutesUpperBound(std::string_view ms) {
    double number = 0;
    if (!TextCulture::Current().TryParseNumber(ms, number)) return std::string(ms);
    double minutes = std::max(1.0, std::ceil(number / 60000.0));
    return fmt::format("<{0}m", ToPlainString(minutes));
}

std::string TextUtils::ToHex(std::span<const std::uint8_t> data, int offset, int count) {
    // offsets and counts come from log call sites reporting bad reads: clamp, never over-read
    long long size = static_cast<long long>(data.size());
    long long from = std::clamp<long long>(offset, 0, size);
    long long to = count < 0 ? size : std::min(size, from + count);
    std::string out;
    if (to <= from) return out;
    out.reserve(static_cast<size_t>(to - from) * 2);
    for (long long i = from; i < to; ++i) AppendHex(data[static_cast<size_t>(i)], out);
    return out;
}

ParseResult<TextUtils::JsonObject> TextUtils::ParseJsonObject(std::string_view json) {
    nlohmann::json document;
    std::string error;
    if (!network::json::ParseBounded(json, document, error, kMaxJsonDepth))
        return ParseResult<JsonObject>::Failure("not a JSON object: " + error);
    if (!document.is_object()) {
        return ParseResult<JsonObject>::Failure(std::string("expected a JSON object, got ") + document.type_name());
    }
    JsonObject result;
    for (auto& [key, value] : document.items()) result.emplace(key, std::move(value));
    return ParseResult<JsonObject>::Success(std::move(result));
}

std::string TextUtils::Capitalize(std::string_view s) {
    if (s.empty()) return std::string();
    return TextCulture::Current().Capitalize(s);
}

std::string TextUtils::ToUpper(std::string_view s) {
    if (s.empty()) return std::string();
    return TextCulture::Current().ToUpper(s);
}

std::string TextUtils::Md5Hex(std::string_view s) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1 &&
              EVP_DigestUpdate(context.get(), s.data(), s.size()) == 1 &&
              EVP_DigestFinal_ex(context.get(), digest, &length) == 1;
    if (!ok) {
        // only a crypto library without MD5 (a FIPS-only provider) gets here
        engine::Log::Error("MD5 digest unavailable");
        return std::string();
    }
    return ToHex(std::span<const std::uint8_t>(digest, length));
}

std::string TextUtils::ToPlainString(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string TextUtils::ToPlainString(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace uikit
