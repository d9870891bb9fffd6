#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Log.h"
#include "network/protocol/FrameHandlers.h"
#include "network/protocol/SchemaField.h"

namespace network {

// The wire type of a value and, for dictionaries, its key and value types.
struct ValueSpec {
    WireType wire = WireType::Unknown;
    ValueKind key = ValueKind::None;
    ValueKind value = ValueKind::None;
    std::string_view valueRecord;  // class name of a record value type
    std::string_view typeName;     // the declared text, for the log
};

// One binary message being decoded: its bytes, the read position and the end of the part being read (the
// message, then each packet, dictionary and entry in turn). Every read goes through ReadBytes, which never
// passes that end: a read beyond it is logged and ends the message.
class FrameScope {
public:
    // Ends the decoding of the whole message; the reason is logged once, where the message is walked.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static constexpr std::size_t kIdBytes = 8;
    static constexpr std::size_t kHexDumpBytes = 4096;  // of a bad message in the log; the rest is counted

    // trace: log every read ("[READ] ..."), the session's traceReads switch.
    explicit FrameScope(std::span<const std::uint8_t> message, std::size_t position = 0, bool trace = false);

    // Walks the packets of one message and dispatches them. False when a failure ended the walk (logged).
    static bool DecodeMessage(std::span<const std::uint8_t> message, const FrameHandlers& handlers,
                              bool trace = false);

    // Text of the bytes before the first zero byte (all of them when there is none).
    static std::string DecodeText(std::span<const std::uint8_t> bytes);
    static std::string_view TextView(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t> Message() const { return message; }
    std::size_t Position() const { return pos; }
    std::size_t End() const { return end; }

    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        if (count > end - pos) ReadOutOfBounds(count);
        auto bytes = message.subspan(pos, count);
        if (trace) TraceRead(bytes);
        pos += count;
        return bytes;
    }
    std::uint8_t ReadU8() { return ReadBytes(1)[0]; }
    std::uint16_t ReadU16() { return LoadU16(ReadBytes(2).data()); }
    std::uint32_t ReadU32() { return LoadU32(ReadBytes(4).data()); }
    std::uint64_t ReadU64() { return LoadU64(ReadBytes(8).data()); }
    std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
    std::int64_t ReadI64() { return static_cast<std::int64_t>(ReadU64()); }
    float ReadFloat() { return std::bit_cast<float>(ReadU32()); }
    bool ReadBool() { return ReadU8() != 0; }
    std::string ReadText();
    engine::Vec2 ReadVector2() { return LoadVector2(ReadBytes(4).data()); }
    SyncPath ReadPath();
    // The 8-byte entity id of patch and remove entries, cut at its first zero byte.
    std::string_view ReadId() { return IdAt(ReadBytes(kIdBytes).data()).Text(); }

    // An entity id of 8 bytes: its text is the bytes before the first zero byte; its key those bytes as one
    // little-endian number, zero-filled (one to one with the text), which a registry may index its entities by.
    struct EntryId {
        const std::uint8_t* bytes = nullptr;
        std::uint64_t key = 0;

        // as long as the key's bytes up to its highest nonzero one: the text holds no zero byte
        std::string_view Text() const {
            return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(std::bit_width(key) + 7) / 8};
        }
    };
    static EntryId IdAt(const std::uint8_t* b) {
        std::uint64_t w;
        std::memcpy(&w, b, kIdBytes);
        if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
        // the first zero byte's top bit is the lowest that the borrow sets (later ones may be false alarms)
        const std::uint64_t zeros = (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull;
        const std::uint64_t first = zeros & (~zeros + 1);  // that bit alone; none without a zero byte
        return {b, w & ((first >> 7) - 1)};
    }

    // The value of a fixed-width wire type at bytes, which the caller has checked are there.
    template <WireType W>
    static auto DecodeFixed(const std::uint8_t* b) {
        if constexpr (W == WireType::UInt8) return b[0];
        else if constexpr (W == WireType::UInt16) return LoadU16(b);
        else if constexpr (W == WireType::UInt32) return LoadU32(b);
        else if constexpr (W == WireType::UInt64) return LoadU64(b);
        else if constexpr (W == WireType::Int32) return static_cast<std::int32_t>(LoadU32(b));
        else if constexpr (W == WireType::Float) return std::bit_cast<float>(LoadU32(b));
        else if constexpr (W == WireType::Bool) return b[0] != 0;
        else if constexpr (W == WireType::Vector2) return LoadVector2(b);
        else static_assert(W == WireType::UInt8, "not a fixed-width wire type");
    }
    // A signed 16-bit count of thousandths as a float. The product in double rounds to the same float as the
    // division x / 1000 for every 16-bit x, and costs a fraction of it.
    static float Thousandths(std::uint16_t raw) {
        return static_cast<float>(static_cast<double>(static_cast<std::int16_t>(raw)) * 0.001);
    }

    template <class K, class V>
    SchemaDictionary<K, V> ReadDictionary();

    // One value of a fixed-size or text wire type, as its natural C++ type.
    template <WireType W>
    auto ReadWire() {
        if constexpr (W == WireType::Text) return ReadText();
        else if constexpr (W == WireType::UInt8) return ReadU8();
        else if constexpr (W == WireType::UInt16) return ReadU16();
        else if constexpr (W == WireType::UInt32) return ReadU32();
        else if constexpr (W == WireType::UInt64) return ReadU64();
        else if constexpr (W == WireType::Int32) return ReadI32();
        else if constexpr (W == WireType::Float) return ReadFloat();
        else if constexpr (W == WireType::Bool) return ReadBool();
        else if constexpr (W == WireType::Vector2) return ReadVector2();
        else if constexpr (W == WireType::Cords2) return ReadPath();
        else static_assert(W == WireType::Text, "dictionaries need their key and value types");
    }

    // Reads one value of the schema's wire type and hands it to set: std::string for "text" (and the text
    // "UNKNOWN" for an unknown type, which reads nothing), the fixed-width integer of its width, float, bool,
    // engine::Vec2, SyncPath, or SchemaDictionary<K, V>.
    template <class Setter>
    void ReadValue(const ValueSpec& spec, Setter&& set);

    // Body readers; each reads until the end of the current packet.
    template <class R>
    void ReadAdds(SyncRegistry<R>& registry);
    // Reads a patch body into a registry of its static type: SyncRegistry<R> calls BeginPatch and ApplyPatch
    // through the virtual table, a final registry class directly (SyncRegistry::ReadPatchBody).
    template <class Registry>
    void ReadPatches(Registry& registry);
    template <class R>
    void ReadRemoves(SyncRegistry<R>& registry);

    [[noreturn]] void Fail(const std::string& reason) const;

    // Takes the storage of a path that is no longer needed, for the next path read (patches reuse one
    // record, so a run of path patches allocates once); the path becomes absent.
    void RecyclePath(std::optional<SyncPath>& path) {
        if (path && path->capacity() > sparePath.capacity()) sparePath = std::move(*path);
        path.reset();
    }

private:
    // Narrows the end to the next count bytes while it lives.
    class Bound {
    public:
        Bound(FrameScope& scope, std::size_t count);
        ~Bound() { scope.end = saved; }
        Bound(const Bound&) = delete;
        Bound& operator=(const Bound&) = delete;

    private:
        FrameScope& scope;
        std::size_t saved;
    };

    static std::uint16_t LoadU16(const std::uint8_t* b) { return static_cast<std::uint16_t>(b[0] | (b[1] << 8)); }
    static std::uint32_t LoadU32(const std::uint8_t* b) {
        return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
               (std::uint32_t{b[3]} << 24);
    }
    static std::uint64_t LoadU64(const std::uint8_t* b) {  // low word, then high word
        return LoadU32(b) | (std::uint64_t{LoadU32(b + 4)} << 32);
    }
    static engine::Vec2 LoadVector2(const std::uint8_t* b) {
#if defined(__SSE2__)
        if constexpr (std::endian::native == std::endian::little) {
            // both coordinates at once, with the same conversion and product as Thousandths: the sign-extended
            // pair as doubles, times 0.001, rounded to floats
            std::int32_t pair;
            std::memcpy(&pair, b, 4);
            const __m128i words = _mm_cvtsi32_si128(pair);
            const __m128i ints = _mm_srai_epi32(_mm_unpacklo_epi16(words, words), 16);
            const __m128 floats = _mm_cvtpd_ps(_mm_mul_pd(_mm_cvtepi32_pd(ints), _mm_set1_pd(0.001)));
            return std::bit_cast<engine::Vec2>(_mm_cvtsd_f64(_mm_castps_pd(floats)));  // the low two
        }
#endif
        return {Thousandths(LoadU16(b)), Thousandths(LoadU16(b + 2))};
    }

    [[noreturn]] void ReadOutOfBounds(std::size_t count) const;
    void TraceRead(std::span<const std::uint8_t> bytes) const;
    void UnknownType(std::string_view typeName) const;
    [[noreturn]] void UnknownField(unsigned index, std::string_view schema) const;
    void ReadPackets(const FrameHandlers& handlers);
    // One line per kind of skipped part of the message, with its count: a message of zeros would otherwise
    // write a line per two bytes.
    void ReportSkips() const;
    void Dispatch(std::uint8_t kind, std::uint8_t operation, const FrameHandlers& handlers);
    void ReadChat(ChatLineSink& chat);

    template <class K>
    K ReadKey();
    template <class V>
    void ReadEntryValue(V& value);
    template <class K, class V>
    void CheckUniqueKeys(const SchemaDictionary<K, V>& dictionary, std::size_t start) const;
    template <class K, class Setter>
    void ReadDictionaryOf(const ValueSpec& spec, Setter& set);
    template <class R>
    const SchemaField<R>& FieldAt(const SchemaTable<R>& table, std::uint8_t index) const;
    template <bool Direct, class Registry>
    void ReadPatchEntries(Registry& registry);
    template <bool Apply, class Registry, class R>
    static bool PatchFixedField(Registry& registry, const SchemaTable<R>& table, R& scratch,
                                const std::uint8_t* bytes, std::size_t stop, std::size_t& at);
    // inlined: the registry's choice by index folds only there
    template <auto Member, WireType W, int Index, class Registry, class R>
    [[gnu::always_inline]] static void ApplyFixedMember(Registry& registry, const SchemaTable<R>& table, R& scratch,
                                                        const std::uint8_t* value);

    // Bulk fields (R::BulkPatchFields()): the server sends runs of entries made of one sequence of up to
    // kMaxBulkFields of them, each run read by the reader compiled for its sequence.
    static constexpr std::size_t kMaxBulkFields = 3;
    template <class R>
    static constexpr bool kHasBulkFields = requires { R::BulkPatchFields(); };
    // Reads the entries from at on while they have the reader's sequence of fields and fit before stop;
    // returns where the first other entry begins.
    template <class Registry>
    using BulkRun = std::size_t (FrameScope::*)(Registry& registry, typename Registry::Record& scratch,
                                                std::size_t at, std::size_t stop);
    template <class Registry, std::uint8_t... Index>
    std::size_t PatchRun(Registry& registry, typename Registry::Record& scratch, std::size_t at, std::size_t stop);
    template <class Registry, std::size_t Sequence>
    static constexpr BulkRun<Registry> BulkRunOf();
    // The reader of the sequence of count bulk fields whose places in R::BulkPatchFields() are given.
    template <class Registry>
    static BulkRun<Registry> BulkRunFor(const std::array<std::uint8_t, kMaxBulkFields>& places, std::uint8_t count);
    // The place of a wire index in R::BulkPatchFields(), or -1.
    template <class R>
    static int BulkPlace(std::uint8_t index);
    // Bytes of the value of a bulk field.
    template <class R>
    static constexpr std::size_t BulkWidth(std::uint8_t index);
    // Selects the entity of an entry's id for the following fields, by its key where the registry takes one;
    // an unknown one is counted for the log.
    template <class Registry>
    bool BeginEntry(Registry& registry, const EntryId& id) {
        bool known;
        if constexpr (requires { registry.BeginPatch(id.Text(), id.key); }) known = registry.BeginPatch(id.Text(), id.key);
        else known = registry.BeginPatch(id.Text());
        if (!known) NoteUnknownEntry(id);
        return known;
    }
    // logged once, at the message's end
    [[gnu::cold]] void NoteUnknownEntry(const EntryId& id) {
        if (unknownPatchEntries++ == 0) firstUnknownPatchId = id.Text();
    }

    std::span<const std::uint8_t> message;
    std::size_t pos = 0;
    std::size_t end = 0;
    bool trace = false;
    SyncPath sparePath;
    std::size_t emptyPackets = 0;
    std::size_t unknownPatchEntries = 0;
    std::string firstUnknownPatchId;
    std::size_t longIdAdds = 0;
    std::string firstLongId;
};

template <class K>
K FrameScope::ReadKey() {
    if constexpr (std::is_same_v<K, std::int32_t>) return ReadI32();
    else return ReadText();
}

template <class V>
void FrameScope::ReadEntryValue(V& value) {
    if constexpr (std::is_same_v<V, std::int32_t>) value = ReadI32();
    else if constexpr (std::is_same_v<V, std::int64_t>) value = ReadI64();
    else if constexpr (std::is_same_v<V, bool>) value = ReadBool();
    else if constexpr (std::is_same_v<V, std::string>) value = ReadText();
    else {
        // a record value: the index of its one field (0: none), then that field's value
        value = V{};
        const std::uint8_t index = ReadU8();
        if (index == 0) return;
        FieldAt(V::Schema(), index).read(value, *this);
    }
}

template <class K, class V>
void FrameScope::CheckUniqueKeys(const SchemaDictionary<K, V>& dictionary, std::size_t start) const {
    const std::size_t n = dictionary.size();
    bool repeated = false;
    if (n <= 32) {
        for (std::size_t i = 1; i < n && !repeated; ++i)
            for (std::size_t j = 0; j < i && !repeated; ++j) repeated = dictionary[i].first == dictionary[j].first;
    } else {
        std::vector<const K*> keys;
        keys.reserve(n);
        for (const auto& e : dictionary) keys.push_back(&e.first);
        std::sort(keys.begin(), keys.end(), [](const K* a, const K* b) { return *a < *b; });
        for (std::size_t i = 1; i < n && !repeated; ++i) repeated = *keys[i] == *keys[i - 1];
    }
    if (repeated) Fail("Duplicate dictionary key at offset=" + std::to_string(start));
}

template <class K, class V>
SchemaDictionary<K, V> FrameScope::ReadDictionary() {
    const std::size_t start = pos;
    const std::size_t bytes = ReadU16();
    Bound dictionary(*this, bytes);
    SchemaDictionary<K, V> out;
    // the entries' storage at once: counted by their lengths first (up to the first that does not fit, where
    // the reading below fails)
    std::size_t entries = 0;
    for (std::size_t at = pos; end - at >= 2; ++entries) {
        const std::size_t length = LoadU16(message.data() + at);
        if (length == 0 || length > end - at - 2) break;
        at += 2 + length;
    }
    out.Reserve(entries);
    while (pos < end) {
        const std::size_t entryAt = pos;
        const std::size_t entryBytes = ReadU16();
        if (entryBytes == 0) Fail("Empty dictionary entry at offset=" + std::to_string(entryAt));
        Bound entry(*this, entryBytes);
        K key{};
        V value{};
        while (pos < end) {  // an entry normally holds one group; the last one counts
            key = ReadKey<K>();
            ReadEntryValue(value);
        }
        out.Append(std::move(key), std::move(value));
    }
    CheckUniqueKeys(out, start);
    return out;
}

template <class K, class Setter>
void FrameScope::ReadDictionaryOf(const ValueSpec& spec, Setter& set) {
    switch (spec.value) {
    case ValueKind::Int32: set(ReadDictionary<K, std::int32_t>()); return;
    case ValueKind::Int64: set(ReadDictionary<K, std::int64_t>()); return;
    case ValueKind::Bool: set(ReadDictionary<K, bool>()); return;
    case ValueKind::String: set(ReadDictionary<K, std::string>()); return;
    case ValueKind::Record:
        if (spec.valueRecord == MapEnemySchema::kSchemaName) return set(ReadDictionary<K, MapEnemySchema>());
        if (spec.valueRecord == MapNotificationSchema::kSchemaName)
            return set(ReadDictionary<K, MapNotificationSchema>());
        break;
    case ValueKind::None: break;
    }
    Fail("Unsupported dictionary value type: " + std::string(spec.valueRecord));
}

template <class Setter>
void FrameScope::ReadValue(const ValueSpec& spec, Setter&& set) {
    switch (spec.wire) {
    case WireType::Text: set(ReadWire<WireType::Text>()); return;
    case WireType::UInt8: set(ReadWire<WireType::UInt8>()); return;
    case WireType::UInt16: set(ReadWire<WireType::UInt16>()); return;
    case WireType::UInt32: set(ReadWire<WireType::UInt32>()); return;
    case WireType::UInt64: set(ReadWire<WireType::UInt64>()); return;
    case WireType::Int32: set(ReadWire<WireType::Int32>()); return;
    case WireType::Float: set(ReadWire<WireType::Float>()); return;
    case WireType::Bool: set(ReadWire<WireType::Bool>()); return;
    case WireType::Vector2: set(ReadWire<WireType::Vector2>()); return;
    case WireType::Cords2: set(ReadWire<WireType::Cords2>()); return;
    case WireType::Dictionary:
        if (spec.key == ValueKind::Int32) return ReadDictionaryOf<std::int32_t>(spec, set);
        if (spec.key == ValueKind::String) return ReadDictionaryOf<std::string>(spec, set);
        Fail("Unsupported dictionary key type");
        return;
    case WireType::Unknown:
        UnknownType(spec.typeName);
        set(std::string("UNKNOWN"));
        return;
    }
}

template <class R>
const SchemaField<R>& FrameScope::FieldAt(const SchemaTable<R>& table, std::uint8_t index) const {
    const SchemaField<R>* field = table.Find(index);
    if (!field) UnknownField(index, table.name);
    return *field;
}

template <class R>
void FrameScope::ReadAdds(SyncRegistry<R>& registry) {
    const SchemaTable<R>& table = R::Schema();
    while (pos < end) {
        R record;
        for (const auto& field : table.fields) {
            ReadU8();  // the field's index byte; add bodies carry every field in table order
            field.read(record, *this);
        }
        const std::string id = record.id.value_or(std::string());
        // patches and removes name an entity by 8 bytes: a longer id could never be patched or removed
        if (id.size() > kIdBytes) {
            if (longIdAdds++ == 0) firstLongId = id;
            continue;
        }
        registry.Add(id, record);
    }
}

// A field of one fixed width read straight from the bytes at `at`, with the member, its type and its wire index
// known where this is compiled: no call through a pointer. Apply: hand it to the registry (otherwise the
// entity is unknown and the value is only consumed). False, reading nothing, for the other wire types, an
// undeclared index and a value that does not fit before stop; the caller then reads the field through the
// checked readers, which log and fail as usual.
template <bool Apply, class Registry, class R>
bool FrameScope::PatchFixedField(Registry& registry, const SchemaTable<R>& table, R& scratch,
                                 const std::uint8_t* bytes, std::size_t stop, std::size_t& at) {
    const std::uint8_t* field = bytes + at;
    const std::size_t available = stop - at;
    return R::VisitField(
        field[0],
        [&]<auto Member, WireType W, int Index>() {
            using T = std::remove_reference_t<decltype(scratch.*Member)>;
            if constexpr (kFixedWidthMember<T, W>) {
                constexpr std::size_t width = FixedWidth(W);
                if (width >= available) return false;
                if constexpr (Apply) ApplyFixedMember<Member, W, Index>(registry, table, scratch, field + 1);
                at += 1 + width;
                return true;
            } else {
                return false;
            }
        },
        [] { return false; });
}

// One fixed-width value, at bytes known to be there, stored into the scratch record, handed to the registry
// and emptied again.
template <auto Member, WireType W, int Index, class Registry, class R>
inline void FrameScope::ApplyFixedMember(Registry& registry, const SchemaTable<R>& table, R& scratch,
                                  const std::uint8_t* value) {
    auto& member = scratch.*Member;
    using T = std::remove_reference_t<decltype(member)>;
    member = static_cast<T>(DecodeFixed<W>(value));  // a widening the table check allows
    const SchemaField<R>& declared = table.At(Index);
    // true by the table's making; stated so that a registry's inlined choice by index folds
    if (declared.sync.index != Index) __builtin_unreachable();
    registry.ApplyPatch(declared, scratch);
    member = T{};
}

template <class R>
int FrameScope::BulkPlace(std::uint8_t index) {
    constexpr auto fields = R::BulkPatchFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == index) return static_cast<int>(i);
    return -1;
}

template <class R>
constexpr std::size_t FrameScope::BulkWidth(std::uint8_t index) {
    return R::VisitField(
        index,
        []<auto Member, WireType W, int>() -> std::size_t {
            using T = std::remove_reference_t<decltype(std::declval<R&>().*Member)>;
            if constexpr (kFixedWidthMember<T, W>) return FixedWidth(W);
            else return 0;
        },
        []() -> std::size_t { return 0; });
}

// Index: the wire indices of the entries' fields in order. Each entry is its 8-byte id, the field count, then
// each field's index byte and value, all at places known where this is compiled.
template <class Registry, std::uint8_t... Index>
std::size_t FrameScope::PatchRun(Registry& registry, typename Registry::Record& scratch, std::size_t at,
                                 std::size_t stop) {
    using R = typename Registry::Record;
    static_assert(((BulkWidth<R>(Index) > 0) && ...), "bulk patch fields must be declared fields of one fixed width");
    constexpr std::size_t count = sizeof...(Index);
    constexpr std::array<std::uint8_t, count> indices{Index...};
    // where each field's index byte lies in the entry, and the entry's size
    constexpr auto places = [] {
        std::array<std::size_t, count + 1> out{};
        std::size_t place = kIdBytes + 1;
        std::size_t i = 0;
        ((out[i++] = place, place += 1 + BulkWidth<R>(Index)), ...);
        out[count] = place;
        return out;
    }();
    constexpr std::size_t entryBytes = places[count];
    const SchemaTable<R>& table = R::Schema();
    const std::uint8_t* bytes = message.data();
    // the count and index bytes as patterns over the 8-byte words after the id
    constexpr std::size_t words = (places[count - 1] - kIdBytes) / 8 + 1;
    struct Pattern {
        std::array<std::uint64_t, words> mask{}, value{};
    };
    constexpr Pattern pattern = [&] {
        Pattern p;
        auto set = [&](std::size_t place, std::uint8_t byte) {
            const std::size_t bit = 8 * ((place - kIdBytes) % 8);
            p.mask[(place - kIdBytes) / 8] |= std::uint64_t{0xff} << bit;
            p.value[(place - kIdBytes) / 8] |= std::uint64_t{byte} << bit;
        };
        set(kIdBytes, count);
        for (std::size_t i = 0; i < count; ++i) set(places[i], indices[i]);
        return p;
    }();
    auto hasShape = [&](const std::uint8_t* entry) {
        bool same = true;
        for (std::size_t w = 0; w < words; ++w) {
            std::uint64_t word;
            std::memcpy(&word, entry + kIdBytes + 8 * w, 8);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
            same &= (word & pattern.mask[w]) == pattern.value[w];
        }
        return same;
    };
    // the words may reach past the entry: an entry is read here only when the part holds them too (the last
    // one of a part may not: the caller reads it field by field)
    constexpr std::size_t window = std::max(entryBytes, kIdBytes + 8 * words);
    if (stop - at < window) return at;
    const std::uint8_t* entry = bytes + at;
    const std::uint8_t* const last = bytes + (stop - window);  // the last place an entry may begin here
    for (; entry <= last && hasShape(entry); entry += entryBytes) {
        if (BeginEntry(registry, IdAt(entry))) {
            [&]<std::size_t... P>(std::index_sequence<P...>) {
                (R::VisitField(
                     indices[P],
                     [&]<auto Member, WireType W, int I>() {
                         using T = std::remove_reference_t<decltype(scratch.*Member)>;
                         if constexpr (kFixedWidthMember<T, W>)
                             ApplyFixedMember<Member, W, I>(registry, table, scratch, entry + places[P] + 1);
                     },
                     [] {}),
                 ...);
            }(std::make_index_sequence<count>{});
        }
    }
    return static_cast<std::size_t>(entry - bytes);
}

// The sequences of up to three bulk fields, numbered by their count, then by the places of their fields in
// R::BulkPatchFields() as digits in base n (the number of bulk fields).
template <class Registry, std::size_t Sequence>
constexpr FrameScope::BulkRun<Registry> FrameScope::BulkRunOf() {
    constexpr auto f = Registry::Record::BulkPatchFields();
    constexpr std::size_t n = f.size();
    if constexpr (Sequence < n) {
        return &FrameScope::PatchRun<Registry, f[Sequence]>;
    } else if constexpr (Sequence < n + n * n) {
        constexpr std::size_t k = Sequence - n;
        return &FrameScope::PatchRun<Registry, f[k % n], f[k / n]>;
    } else {
        constexpr std::size_t k = Sequence - n - n * n;
        return &FrameScope::PatchRun<Registry, f[k % n], f[k / n % n], f[k / (n * n)]>;
    }
}

template <class Registry>
FrameScope::BulkRun<Registry> FrameScope::BulkRunFor(const std::array<std::uint8_t, kMaxBulkFields>& places,
                                                     std::uint8_t count) {
    using R = typename Registry::Record;
    constexpr std::size_t n = R::BulkPatchFields().size();
    static_assert(kMaxBulkFields == 3);
    // built when first needed rather than as a constant table: see MakeSchemaTable
    static const auto runs = []<std::size_t... Sequence>(std::index_sequence<Sequence...>) {
        return std::array<BulkRun<Registry>, sizeof...(Sequence)>{BulkRunOf<Registry, Sequence>()...};
    }(std::make_index_sequence<n + n * n + n * n * n>{});
    std::size_t sequence = 0;
    for (std::size_t i = count; i-- > 0;) sequence = sequence * n + places[i];
    if (count >= 2) sequence += n;
    if (count >= 3) sequence += n * n;
    return runs[sequence];
}

template <class Registry>
void FrameScope::ReadPatches(Registry& registry) {
    if (trace) ReadPatchEntries<false>(registry);
    else ReadPatchEntries<true>(registry);
}

// Direct: the entry heads and fixed-width fields are read straight from the bytes with the position in a
// register, and runs of entries of bulk fields alone by the reader of their sequence. Texts, paths and
// dictionaries, a short or bad entry, and every read while tracing go through the bounds-checked readers, which
// log and fail as usual.
template <bool Direct, class Registry>
void FrameScope::ReadPatchEntries(Registry& registry) {
    using R = typename Registry::Record;
    constexpr bool bulk = Direct && kHasBulkFields<R>;
    const SchemaTable<R>& table = R::Schema();
    R scratch;  // fresh for every field: each field is emptied after its handler ran
    BulkRun<Registry> run = nullptr;  // of the last entry made of bulk fields alone
    const std::uint8_t* bytes = message.data();
    const std::size_t stop = end;
    std::size_t at = pos;
    while (at < stop) {
        if constexpr (bulk) {
            if (run) {
                at = (this->*run)(registry, scratch, at, stop);
                if (at >= stop) break;
            }
        }
        // one entry field by field, noting the sequence of an entry of bulk fields alone
        EntryId id;
        std::uint8_t count;
        if (Direct && stop - at > kIdBytes) {
            id = IdAt(bytes + at);
            count = bytes[at + kIdBytes];
            at += kIdBytes + 1;
        } else {
            pos = at;
            id = IdAt(ReadBytes(kIdBytes).data());
            count = ReadU8();
            at = pos;
        }
        const bool known = BeginEntry(registry, id);
        bool learn = bulk && count > 0 && count <= kMaxBulkFields;
        std::array<std::uint8_t, kMaxBulkFields> bulkPlaces{};
        for (std::uint8_t i = 0; i < count; ++i) {
            const std::size_t fieldAt = at;
            if (Direct && at < stop &&
                (known ? PatchFixedField<true>(registry, table, scratch, bytes, stop, at)
                       : PatchFixedField<false>(registry, table, scratch, bytes, stop, at))) {
                if constexpr (bulk) {
                    if (learn) {
                        const int place = BulkPlace<R>(bytes[fieldAt]);
                        learn = place >= 0;
                        if (learn) bulkPlaces[i] = static_cast<std::uint8_t>(place);
                    }
                }
                continue;
            }
            learn = false;
            pos = at;
            const auto& field = FieldAt(table, ReadU8());
            field.read(scratch, *this);
            if (known) registry.ApplyPatch(field, scratch);
            field.clear(scratch, *this);
            at = pos;
        }
        if constexpr (bulk) {
            if (learn) run = BulkRunFor<Registry>(bulkPlaces, count);
        }
    }
    pos = at;
}

template <class R>
void FrameScope::ReadRemoves(SyncRegistry<R>& registry) {
    const SchemaTable<R>& table = R::Schema();
    while (pos < end) {
        R record;
        const std::string id(ReadId());
        const std::size_t bytes = ReadU16();
        {
            Bound fields(*this, bytes);
            while (pos < end) {
                FieldAt(table, ReadU8()).read(record, *this);
            }
        }
        registry.Remove(id, record);
    }
}

template <auto Member, class R>
void ClearMember(R& record, FrameScope& scope) {
    auto& member = record.*Member;
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(member)>, std::optional<SyncPath>>)
        scope.RecyclePath(member);
    else
        member = {};
}

template <auto Member, class R, WireType W>
void ReadMember(R& record, FrameScope& scope) {
    auto& member = record.*Member;
    using T = std::remove_reference_t<decltype(member)>;
    if constexpr (W == WireType::Dictionary) {
        using D = schema_detail::IsDictionary<T>;
        member = scope.ReadDictionary<typename D::Key, typename D::Value>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        member = static_cast<T>(scope.ReadWire<W>());  // a widening the table check allows
    } else {
        member = scope.ReadWire<W>();
    }
}

}  // namespace network
