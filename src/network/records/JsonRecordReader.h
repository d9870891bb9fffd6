#pragma once
// The JSON machinery behind RecordJson.h. Heavy (nlohmann): include it only from the .cpp files that define
// record readers.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "network/records/RecordFields.h"
#include "network/records/RecordJson.h"

namespace network::json {

// Object keys keep the reply's order. Numbers with a fraction or exponent are kept as their own text (held
// as binary), so decimals never pass through a double.
using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxDocumentBytes = 32u * 1024u * 1024u;
constexpr std::size_t kMaxDepth = 64;

struct ReadError {
    std::string message;
    std::string path;  // filled while unwinding, innermost last
};

bool ParseDocument(std::string_view text, Json& out, std::string& error);
std::string Describe(const ReadError& error);

bool ReadValue(const Json& j, std::int32_t& out, ReadError& error);
bool ReadValue(const Json& j, std::int64_t& out, ReadError& error);
bool ReadValue(const Json& j, float& out, ReadError& error);
bool ReadValue(const Json& j, double& out, ReadError& error);
bool ReadValue(const Json& j, bool& out, ReadError& error);
bool ReadValue(const Json& j, std::string& out, ReadError& error);
bool ReadValue(const Json& j, Text& out, ReadError& error);
bool ReadValue(const Json& j, Decimal& out, ReadError& error);

// Specialised for every record by TDR_DEFINE_RECORD_READER.
template <class T>
bool ReadRecord(const Json& j, T& out, ReadError& error);

template <class T>
bool ReadValue(const Json& j, T& out, ReadError& error) {
    return ReadRecord(j, out, error);
}

// Null leaves the default; a failure below names this step in the path.
template <class T>
bool ReadAt(const Json& j, T& out, ReadError& error, const std::string& step) {
    if (j.is_null()) return true;
    if (ReadValue(j, out, error)) return true;
    error.path = step + error.path;
    return false;
}

template <class T>
bool ReadValue(const Json& j, Nested<T>& out, ReadError& error) {
    T value{};
    if (!ReadValue(j, value, error)) return false;
    out.emplace(std::move(value));
    return true;
}

template <class T>
bool ReadValue(const Json& j, std::vector<T>& out, ReadError& error) {
    if (!j.is_array()) {
        error.message = "expected an array";
        return false;
    }
    std::vector<T> items(j.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!ReadAt(j[i], items[i], error, "[" + std::to_string(i) + "]")) return false;
    }
    out = std::move(items);
    return true;
}

template <class T>
bool ReadValue(const Json& j, Dictionary<T>& out, ReadError& error) {
    if (!j.is_object()) {
        error.message = "expected an object";
        return false;
    }
    Dictionary<T> entries;
    entries.reserve(j.size());
    for (const auto& [key, value] : j.items()) {
        entries.emplace_back(key, T{});
        if (!ReadAt(value, entries.back().second, error, "." + key)) return false;
    }
    out = std::move(entries);
    return true;
}

template <class T>
bool ReadField(const Json& object, const char* key, T& out, ReadError& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    return ReadAt(*it, out, error, std::string(".") + key);
}

template <class T>
bool ReadDocument(const Json& doc, T& out, std::string& error) {
    if (doc.is_null()) {
        error = "the reply holds no value";
        return false;
    }
    T value{};
    ReadError e;
    if (!ReadValue(doc, value, e)) {
        error = Describe(e);
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace network::json

namespace network {

template <class T>
bool ParseJson(std::string_view text, T& out, std::string& error) {
    json::Json doc;
    if (!json::ParseDocument(text, doc, error)) return false;
    return json::ReadDocument(doc, out, error);
}

template <class T>
bool ParseEnvelope(std::string_view text, WebRequestResponse<T>& out, std::string& error) {
    json::Json doc;
    if (!json::ParseDocument(text, doc, error)) return false;
    if (!doc.is_object()) {
        error = "the reply is not an envelope object";
        return false;
    }
    WebRequestResponse<T> value;
    json::ReadError e;
    if (!json::ReadField(doc, "tag", value.tag, e) || !json::ReadField(doc, "message", value.message, e)) {
        error = json::Describe(e);
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace network

#define TDR_READ_RECORD_FIELD(type, name) \
    if (!::network::json::ReadField(j, #name, out.name, error)) return false;

// Defines the reader of a record from its field list; write it inside namespace network::json.
#define TDR_DEFINE_RECORD_READER(Record, FIELDS)                                 \
    template <>                                                                  \
    bool ReadRecord<Record>(const Json& j, Record& out, ReadError& error) {      \
        if (!j.is_object()) {                                                    \
            error.message = "expected an object";                                \
            return false;                                                        \
        }                                                                        \
        FIELDS(TDR_READ_RECORD_FIELD)                                            \
        return true;                                                             \
    }

// Instantiates the parse entries of a type; write it in namespace network.
#define TDR_INSTANTIATE_JSON(...)                                                          \
    template bool ParseJson<__VA_ARGS__>(std::string_view, __VA_ARGS__&, std::string&); \
    template bool ParseEnvelope<__VA_ARGS__>(std::string_view, WebRequestResponse<__VA_ARGS__>&, std::string&);

// Declares a record reader before any use; write it inside namespace network::json.
#define TDR_DECLARE_RECORD_READER(Record) \
    template <>                           \
    bool ReadRecord<Record>(const Json& j, Record& out, ReadError& error);
