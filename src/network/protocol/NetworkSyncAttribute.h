#pragma once
#include <cstdint>
#include <string_view>

namespace network {

// Value encodings of one schema field on the state stream.
enum class WireType : std::uint8_t {
    Unknown,
    Text,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Int32,
    Float,
    Bool,
    Vector2,
    Cords2,
    Dictionary,
};

// The wire type named by a declaration's type text; Unknown for any other text.
constexpr WireType ParseWireType(std::string_view name) {
    if (name == "text") return WireType::Text;
    if (name == "uint_8") return WireType::UInt8;
    if (name == "uint_16") return WireType::UInt16;
    if (name == "uint_32") return WireType::UInt32;
    if (name == "uint_64") return WireType::UInt64;
    if (name == "int_32") return WireType::Int32;
    if (name == "float") return WireType::Float;
    if (name == "bool") return WireType::Bool;
    if (name == "vector_2") return WireType::Vector2;
    if (name == "cords_2") return WireType::Cords2;
    if (name == "dictionary") return WireType::Dictionary;
    return WireType::Unknown;
}

// The declaration that gives a schema field its wire index (1-based, unique within its record), its wire type
// text and its tag.
struct NetworkSyncAttribute {
    int index = 0;
    std::string_view type;
    std::string_view tag = "public";
};

}  // namespace network
