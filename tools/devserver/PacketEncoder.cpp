#include "PacketEncoder.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace devserver {

namespace {

std::int16_t Thousandths(float v) {
    const long scaled = std::lround(static_cast<double>(v) * 1000.0);
    if (scaled < -32768 || scaled > 32767) throw std::out_of_range("vector component out of range");
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

PacketEncoder& PacketEncoder::BeginPacket(std::uint8_t kind, std::uint8_t operation, std::uint32_t word1,
                                          std::uint32_t word2) {
    BeginScope();
    U32(word1);
    U32(word2);
    U8(kind);
    return U8(operation);
}

PacketEncoder& PacketEncoder::EndPacket() { return EndScope(); }

PacketEncoder& PacketEncoder::U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
}

PacketEncoder& PacketEncoder::U16(std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
}

PacketEncoder& PacketEncoder::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
    return *this;
}

PacketEncoder& PacketEncoder::U64(std::uint64_t v) {
    U32(static_cast<std::uint32_t>(v & 0xffffffffu));
    return U32(static_cast<std::uint32_t>(v >> 32));
}

PacketEncoder& PacketEncoder::I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
PacketEncoder& PacketEncoder::I64(std::int64_t v) { return U64(static_cast<std::uint64_t>(v)); }

PacketEncoder& PacketEncoder::Float(float v) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, &v, sizeof raw);
    return U32(raw);
}

PacketEncoder& PacketEncoder::Bool(bool v) { return U8(v ? 1 : 0); }

PacketEncoder& PacketEncoder::Text(std::string_view text) {
    if (text.size() > 255) text = text.substr(0, 255);
    U8(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

PacketEncoder& PacketEncoder::Vector2(float x, float y) {
    U16(static_cast<std::uint16_t>(Thousandths(x)));
    return U16(static_cast<std::uint16_t>(Thousandths(y)));
}

PacketEncoder& PacketEncoder::Cords2(const std::vector<std::pair<float, float>>& points) {
    if (points.size() > 0xffff) throw std::length_error("too many points");
    U16(static_cast<std::uint16_t>(points.size()));
    for (const auto& [x, y] : points) Vector2(x, y);
    return *this;
}

PacketEncoder& PacketEncoder::Id(std::string_view id) {
    for (std::size_t i = 0; i < 8; ++i) bytes.push_back(i < id.size() ? static_cast<std::uint8_t>(id[i]) : 0);
    return *this;
}

PacketEncoder& PacketEncoder::Raw(const std::vector<std::uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

PacketEncoder& PacketEncoder::BeginScope() {
    openLengths.push_back(bytes.size());
    return U16(0);
}

PacketEncoder& PacketEncoder::EndScope() {
    if (openLengths.empty()) throw std::logic_error("no open scope");
    PatchLength(openLengths.back());
    openLengths.pop_back();
    return *this;
}

PacketEncoder& PacketEncoder::ChatLine(std::string_view channelId, std::string_view line) {
    BeginPacket(kChat, kAdd);
    U16(static_cast<std::uint16_t>(channelId.size()));
    bytes.insert(bytes.end(), channelId.begin(), channelId.end());
    U16(static_cast<std::uint16_t>(line.size()));
    bytes.insert(bytes.end(), line.begin(), line.end());
    return EndPacket();
}

std::vector<std::uint8_t> PacketEncoder::Take() {
    if (!openLengths.empty()) throw std::logic_error("scope left open");
    std::vector<std::uint8_t> out = std::move(bytes);
    bytes.clear();
    return out;
}

void PacketEncoder::PatchLength(std::size_t at) {
    const std::size_t length = bytes.size() - at - 2;
    if (length > 0xffff) throw std::length_error("scope longer than 65535 bytes");
    bytes[at] = static_cast<std::uint8_t>(length & 0xff);
    bytes[at + 1] = static_cast<std::uint8_t>(length >> 8);
}

}  // namespace devserver
