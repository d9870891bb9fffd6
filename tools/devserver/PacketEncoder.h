#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

// Writes the state stream the game server sends: packets (u16 length, two u32 header words, u8 kind, u8
// operation, body) and the value encodings of the sync schema, little-endian. Length fields are written
// when their scope ends, so nested scopes (packet, dictionary, entry, removed fields) are filled in order.
class PacketEncoder {
public:
    enum Kind : std::uint8_t { kShip = 1, kProjectile = 2, kTreasure = 3, kChat = 4 };
    enum Operation : std::uint8_t { kAdd = 1, kPatch = 2, kRemove = 3 };

    // A packet; its length covers the header words, kind, operation and body.
    PacketEncoder& BeginPacket(std::uint8_t kind, std::uint8_t operation, std::uint32_t word1 = 0,
                               std::uint32_t word2 = 0);
    PacketEncoder& EndPacket();

    PacketEncoder& U8(std::uint8_t v);
    PacketEncoder& U16(std::uint16_t v);
    PacketEncoder& U32(std::uint32_t v);
    PacketEncoder& U64(std::uint64_t v);  // low word, then high word
    PacketEncoder& I32(std::int32_t v);
    PacketEncoder& I64(std::int64_t v);
    PacketEncoder& Float(float v);
    PacketEncoder& Bool(bool v);
    PacketEncoder& Text(std::string_view text);  // u8 length; longer texts are cut to 255 bytes
    PacketEncoder& Vector2(float x, float y);    // thousandths in signed 16 bits
    PacketEncoder& Cords2(const std::vector<std::pair<float, float>>& points);
    PacketEncoder& Id(std::string_view id);  // 8 bytes, zero-filled
    PacketEncoder& Raw(const std::vector<std::uint8_t>& bytes);

    // A u16 byte count followed by what is written until EndScope: dictionaries, their entries and the
    // fields of a remove entry.
    PacketEncoder& BeginScope();
    PacketEncoder& EndScope();

    // A chat packet: channel id and line, each with a u16 length.
    PacketEncoder& ChatLine(std::string_view channelId, std::string_view line);

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::vector<std::uint8_t> Take();

private:
    void PatchLength(std::size_t at);

    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> openLengths;  // positions of length fields still to fill
};

}  // namespace devserver
