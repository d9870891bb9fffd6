#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "network/protocol/SchemaField.h"

namespace network {

// The shape of the last patch entry that held only fixed-width fields: which fields, in which order, at which
// offsets. The server sends runs of entries of one shape (every moving ship's position, heading and hp), so the
// next entry of the same shape is read at those offsets after one check of its index bytes: no table lookup
// per field, and no read whose place depends on the one before.
template <class R>
class PatchLayout {
public:
    static constexpr std::size_t kMaxFields = 16;

    // Whether the fields at bytes (just after an entry's count byte) have this shape and fit in available bytes.
    bool Matches(const std::uint8_t* bytes, std::size_t available, std::uint8_t count) const {
        if (count != size || size == 0 || total > available) return false;
        bool same = true;
        for (std::size_t i = 0; i < size; ++i) same &= bytes[offset[i]] == index[i];
        return same;
    }
    // Patches every field of an entry that Matches.
    void Apply(R& scratch, const std::uint8_t* bytes, SyncRegistry<R>* registry) const {
        for (std::size_t i = 0; i < size; ++i) fields[i]->patchFixed(scratch, bytes + offset[i] + 1, registry, *fields[i]);
    }
    std::size_t Bytes() const { return total; }

    // Learning the shape of an entry read field by field: Start, Add each fixed-width field as it is read,
    // Abandon at any other field, Finish with the entry's count.
    void Start() {
        size = 0;
        total = 0;
        learning = true;
    }
    void Add(const SchemaField<R>& field) {
        if (!learning || size == kMaxFields) return Abandon();
        offset[size] = static_cast<std::uint16_t>(total);
        index[size] = static_cast<std::uint8_t>(field.sync.index);
        fields[size] = &field;
        ++size;
        total += 1 + field.width;
    }
    void Abandon() {
        learning = false;
        size = 0;
    }
    void Finish(std::uint8_t count) {
        if (!learning || size != count) size = 0;
        learning = false;
    }

private:
    std::array<const SchemaField<R>*, kMaxFields> fields{};
    std::array<std::uint16_t, kMaxFields> offset{};  // of each field's index byte
    std::array<std::uint8_t, kMaxFields> index{};
    std::size_t size = 0;
    std::size_t total = 0;  // bytes of all the fields
    bool learning = false;
};

}  // namespace network
