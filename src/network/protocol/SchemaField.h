#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "network/protocol/NetworkSyncAttribute.h"
#include "network/protocol/SchemaDictionary.h"

namespace network {

class FrameScope;

// Member types of the sync records. Texts, paths and dictionaries are absent until a reader sets them.
using SyncText = std::optional<std::string>;
using SyncPath = std::vector<std::array<float, 2>>;  // waypoints [x, y]
template <class K, class V>
using SyncDictionary = std::optional<SchemaDictionary<K, V>>;

// Key and value types of a dictionary field (None for every other field).
enum class ValueKind : std::uint8_t { None, Int32, Int64, Bool, String, Record };

// One field of a record's declaration table: everything the readers need to read and store it.
template <class R>
struct SchemaField {
    NetworkSyncAttribute sync;
    std::string_view name;
    WireType wire = WireType::Unknown;
    ValueKind keyKind = ValueKind::None;
    ValueKind valueKind = ValueKind::None;
    std::string_view valueRecord;  // class name of a record value type
    bool typeMatches = false;      // the member's C++ type can hold the wire type's values
    void (*read)(R& record, FrameScope& scope) = nullptr;  // the field's setter: reads its value into the record
    void (*clear)(R& record, FrameScope& scope) = nullptr;  // back to empty (the scope may keep its storage)
};

// Bytes of a value of a fixed-width wire type; 0 for the types of variable size.
constexpr std::uint8_t FixedWidth(WireType wire) {
    switch (wire) {
    case WireType::UInt8:
    case WireType::Bool: return 1;
    case WireType::UInt16: return 2;
    case WireType::UInt32:
    case WireType::Int32:
    case WireType::Float:
    case WireType::Vector2: return 4;
    case WireType::UInt64: return 8;
    case WireType::Text:
    case WireType::Cords2:
    case WireType::Dictionary:
    case WireType::Unknown: return 0;
    }
    return 0;
}

// A record's declaration table with its wire-index lookup.
template <class R>
struct SchemaTable {
    std::string_view name;
    std::span<const SchemaField<R>> fields;
    std::array<std::uint8_t, 256> slot{};  // wire index -> position + 1; 0 when not declared

    const SchemaField<R>* Find(unsigned index) const {
        if (index >= slot.size() || slot[index] == 0) return nullptr;
        return &fields[slot[index] - 1];
    }
    // The field of an index the table declares, without the check: a caller that does not use it leaves no
    // look-up behind.
    const SchemaField<R>& At(std::uint8_t index) const { return fields[slot[index] - 1u]; }
};

namespace schema_detail {

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<std::optional<SchemaDictionary<K, V>>> : std::true_type {
    using Key = K;
    using Value = V;
};

template <class T>
constexpr ValueKind KindOf() {
    if constexpr (std::is_same_v<T, std::int32_t>) return ValueKind::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return ValueKind::Int64;
    else if constexpr (std::is_same_v<T, bool>) return ValueKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>) return ValueKind::String;
    else return ValueKind::Record;
}

template <class T>
constexpr std::string_view RecordNameOf() {
    if constexpr (KindOf<T>() == ValueKind::Record) return T::kSchemaName;
    else return {};
}

// Whether an integer of type From always fits in To.
template <class From, class To>
constexpr bool kFits = std::is_integral_v<From> && !std::is_same_v<From, bool> && std::is_integral_v<To> &&
                       !std::is_same_v<To, bool> &&
                       (std::is_signed_v<From> ? std::is_signed_v<To> && sizeof(To) >= sizeof(From)
                                               : (std::is_signed_v<To> ? sizeof(To) > sizeof(From)
                                                                       : sizeof(To) >= sizeof(From)));

template <class T>
constexpr bool Accepts(WireType wire) {
    switch (wire) {
    case WireType::Text: return std::is_same_v<T, SyncText>;
    case WireType::UInt8: return kFits<std::uint8_t, T>;
    case WireType::UInt16: return kFits<std::uint16_t, T>;
    case WireType::UInt32: return kFits<std::uint32_t, T>;
    case WireType::UInt64: return kFits<std::uint64_t, T>;
    case WireType::Int32: return kFits<std::int32_t, T>;
    case WireType::Float: return std::is_same_v<T, float>;
    case WireType::Bool: return std::is_same_v<T, bool>;
    case WireType::Vector2: return std::is_same_v<T, engine::Vec2>;
    case WireType::Cords2: return std::is_same_v<T, std::optional<SyncPath>>;
    case WireType::Dictionary: return IsDictionary<T>::value;
    case WireType::Unknown: return false;
    }
    return false;
}

template <class R, class T>
R RecordOf(T R::*);
template <class R, class T>
T MemberOf(T R::*);

}  // namespace schema_detail

// Reads the value of one member, encoded as wire type W, at the scope's position (defined in FrameScope.h).
template <auto Member, class R, WireType W>
void ReadMember(R& record, FrameScope& scope);

// Calls pick.template operator()<W>() with the wire type as a constant; the pick's empty value for Unknown.
template <class Pick>
constexpr auto ForWire(WireType wire, Pick&& pick) {
    switch (wire) {
    case WireType::Text: return pick.template operator()<WireType::Text>();
    case WireType::UInt8: return pick.template operator()<WireType::UInt8>();
    case WireType::UInt16: return pick.template operator()<WireType::UInt16>();
    case WireType::UInt32: return pick.template operator()<WireType::UInt32>();
    case WireType::UInt64: return pick.template operator()<WireType::UInt64>();
    case WireType::Int32: return pick.template operator()<WireType::Int32>();
    case WireType::Float: return pick.template operator()<WireType::Float>();
    case WireType::Bool: return pick.template operator()<WireType::Bool>();
    case WireType::Vector2: return pick.template operator()<WireType::Vector2>();
    case WireType::Cords2: return pick.template operator()<WireType::Cords2>();
    case WireType::Dictionary: return pick.template operator()<WireType::Dictionary>();
    case WireType::Unknown: break;
    }
    return decltype(pick.template operator()<WireType::Text>()){};
}

// The reader of a member for a wire type; none when the member cannot hold that type's values.
template <auto Member, class R>
constexpr void (*ReaderFor(WireType wire))(R&, FrameScope&) {
    using T = decltype(schema_detail::MemberOf(Member));
    return ForWire(wire, [&]<WireType W>() -> void (*)(R&, FrameScope&) {
        if constexpr (schema_detail::Accepts<T>(W)) return &ReadMember<Member, R, W>;
        else return nullptr;
    });
}

// Sets one member back to empty (defined in FrameScope.h).
template <auto Member, class R>
void ClearMember(R& record, FrameScope& scope);

// One entry of a declaration table: Field<&PlayerSchema::hp>("hp", {10, "uint_32"}). Key and value types
// come from the member's type.
template <auto Member>
constexpr auto Field(std::string_view name, NetworkSyncAttribute sync) {
    using R = decltype(schema_detail::RecordOf(Member));
    using T = decltype(schema_detail::MemberOf(Member));
    SchemaField<R> f;
    f.sync = sync;
    f.name = name;
    f.wire = ParseWireType(sync.type);
    if constexpr (schema_detail::IsDictionary<T>::value) {
        using D = schema_detail::IsDictionary<T>;
        f.keyKind = schema_detail::KindOf<typename D::Key>();
        f.valueKind = schema_detail::KindOf<typename D::Value>();
        f.valueRecord = schema_detail::RecordNameOf<typename D::Value>();
    }
    f.typeMatches = schema_detail::Accepts<T>(f.wire);
    f.read = ReaderFor<Member, R>(f.wire);
    f.clear = &ClearMember<Member, R>;
    return f;
}

// One table entry naming its member once: TDR_SYNC_FIELD(PlayerSchema, hp, 10, "uint_32").
#define TDR_SYNC_FIELD(Record, member, index, type) ::network::Field<&Record::member>(#member, {index, type})

// A record lists its fields once, as FIELDS(F, Record) calling F(Record, member, index, type) per field in
// declaration order; its declaration table and its field visitor are both made from that list.
#define TDR_SYNC_TABLE_ENTRY(Record, member, index, type) TDR_SYNC_FIELD(Record, member, index, type),
#define TDR_SYNC_VISIT_CASE(Record, member, index, type) \
    case index: return visit.template operator()<&Record::member, ::network::ParseWireType(type), index>();
#define TDR_SYNC_INDEX_CASE(Record, member, index, type) \
    if (name == #member) return index;

// Declares the record's VisitField(wireIndex, visit, other): visit.template operator()<&Record::member, wire
// type, wire index>() for a declared index, other() for any other. The patch reader decodes, stores and
// empties a member through it with the member and its type known where it is compiled, not through a pointer.
// And IndexOf(name): the wire index of a field name, 0 for none.
#define TDR_SYNC_FIELD_VISITOR(Record, FIELDS) \
    template <class Visit, class Other> \
    static constexpr decltype(auto) VisitField(unsigned wireIndex, Visit&& visit, Other&& other) { \
        switch (wireIndex) { \
            FIELDS(TDR_SYNC_VISIT_CASE, Record) \
        default: return other(); \
        } \
    } \
    static constexpr int IndexOf(std::string_view name) { \
        FIELDS(TDR_SYNC_INDEX_CASE, Record) \
        return 0; \
    }

// Whether a member of type T holds values of wire type W that the patch reader decodes straight from the
// bytes: the types of one fixed width.
template <class T, WireType W>
constexpr bool kFixedWidthMember = schema_detail::Accepts<T>(W) && FixedWidth(W) > 0;

// What makes a declaration table unusable for the readers, or nothing: indices outside 1..255, repeated or out
// of order (add bodies carry the fields in table order), unknown wire types, members that cannot hold the values.
template <class R, std::size_t N>
constexpr std::string_view SchemaError(const std::array<SchemaField<R>, N>& fields) {
    int previous = 0;
    for (const auto& f : fields) {
        if (f.sync.index <= previous || f.sync.index > 255) return "wire indices must ascend within 1..255";
        if (f.wire == WireType::Unknown) return "unknown wire type";
        if (!f.typeMatches) return "member type does not match the wire type";
        previous = f.sync.index;
    }
    return {};
}

// Builds the lookup of a declaration table. Each schema checks its table with a static_assert on SchemaError
// and builds the lookup when the program starts: GCC 12 loses the reader addresses of a table that is
// itself evaluated at compile time.
template <class R, std::size_t N>
constexpr SchemaTable<R> MakeSchemaTable(std::string_view name, const std::array<SchemaField<R>, N>& fields) {
    static_assert(N < 256);
    if (!SchemaError(fields).empty()) throw "invalid declaration table";
    SchemaTable<R> table;
    table.name = name;
    for (std::size_t i = 0; i < N; ++i)
        table.slot[static_cast<std::size_t>(fields[i].sync.index)] = static_cast<std::uint8_t>(i + 1);
    table.fields = std::span<const SchemaField<R>>(fields.data(), N);
    return table;
}

}  // namespace network
