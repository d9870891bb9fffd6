#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace network {

// The shape of the last patch entry made only of a record's bulk fields: its field count and index bytes, as
// a pattern over the 16 bytes from the entry's count byte on, and the reader compiled for that sequence of
// fields. The server sends runs of entries of one shape, so the next one is checked against it with two masked
// compares and read by that one call.
template <class Read>
class BulkPatchShape {
public:
    static constexpr std::size_t kMaxFields = 3;
    static constexpr std::size_t kWindow = 16;  // bytes the pattern covers

    // Whether the entry whose count byte is at head has this shape and ends within available bytes of it
    // (which are readable: the window must fit in them too).
    bool Matches(const std::uint8_t* head, std::size_t available) const {
        if (!read || available < kWindow || bytes >= available) return false;
        std::uint64_t low, high;
        std::memcpy(&low, head, 8);
        std::memcpy(&high, head + 8, 8);
        return ((low & mask[0]) == pattern[0]) & ((high & mask[1]) == pattern[1]);
    }
    Read Reader() const { return read; }
    std::size_t Bytes() const { return bytes; }  // of the fields, index bytes included

    // An entry of n fields (1 to kMaxFields) whose index bytes are at places[i] from the count byte. A shape
    // whose index bytes reach past the window is not kept.
    void Learn(Read reader, std::uint8_t n, const std::array<std::uint8_t, kMaxFields>& places,
               const std::array<std::uint8_t, kMaxFields>& indices, std::size_t fieldBytes) {
        std::array<std::uint8_t, kWindow> maskBytes{}, patternBytes{};
        maskBytes[0] = 0xff;
        patternBytes[0] = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (places[i] >= kWindow) return;
            maskBytes[places[i]] = 0xff;
            patternBytes[places[i]] = indices[i];
        }
        std::memcpy(mask.data(), maskBytes.data(), kWindow);
        std::memcpy(pattern.data(), patternBytes.data(), kWindow);
        read = reader;
        bytes = static_cast<std::uint8_t>(fieldBytes);
    }

private:
    Read read = nullptr;  // none: no shape learned yet
    std::uint8_t bytes = 0;
    std::array<std::uint64_t, 2> mask{};
    std::array<std::uint64_t, 2> pattern{};
};

}  // namespace network
