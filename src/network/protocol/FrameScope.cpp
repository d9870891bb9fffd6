#include "network/protocol/FrameScope.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "engine/Log.h"

namespace network {

namespace {

constexpr std::uint8_t kKindShip = 1;
constexpr std::uint8_t kKindProjectile = 2;
constexpr std::uint8_t kKindTreasure = 3;
constexpr std::uint8_t kKindChat = 4;
constexpr std::uint8_t kOpAdd = 1;
constexpr std::uint8_t kOpPatch = 2;
constexpr std::uint8_t kOpRemove = 3;

// Two lower-case hexadecimal digits per byte, as the log shows bytes. Kept here rather than taken from the UI
// kit's text helpers so the decoder depends on nothing above the engine.
std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(bytes.size() * 2, '0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0f];
    }
    return out;
}

}  // namespace

FrameScope::FrameScope(std::span<const std::uint8_t> message, std::size_t position, bool trace)
    : message(message), pos(position), end(message.size()), trace(trace) {
    if (pos > end) pos = end;
}

bool FrameScope::DecodeMessage(std::span<const std::uint8_t> message, const FrameHandlers& handlers, bool trace) {
    FrameScope scope(message, 0, trace);
    struct Report {
        const FrameScope& scope;
        ~Report() { scope.ReportSkips(); }  // also when a failure or a handler ends the walk
    } report{scope};
    try {
        scope.ReadPackets(handlers);
    } catch (const Error& e) {
        engine::Log::Error(std::string("[FRAME] ") + e.what());
        return false;
    }
    return true;
}

void FrameScope::ReportSkips() const {
    if (emptyPackets == 1) engine::Log::Warning("[EMPTY PACKET]");
    if (emptyPackets > 1) engine::Log::Warning(fmt::format("[EMPTY PACKET] ({} in this message)", emptyPackets));
    if (longIdAdds > 0) {
        std::string line = fmt::format("[ADD] Entity id longer than {} bytes, not added: {}", kIdBytes,
                                       engine::Log::Excerpt(firstLongId));
        if (longIdAdds > 1) line += fmt::format(" (and {} more in this message)", longIdAdds - 1);
        engine::Log::Warning(line);
    }
    if (unknownPatchEntries > 0) {
        std::string line = "[PATCH] Entity not found: " + engine::Log::Excerpt(firstUnknownPatchId);
        if (unknownPatchEntries > 1)
            line += fmt::format(" (and {} more entries of unknown ids in this message)", unknownPatchEntries - 1);
        engine::Log::Warning(line);
    }
}

std::string FrameScope::DecodeText(std::span<const std::uint8_t> bytes) { return std::string(TextView(bytes)); }

std::string_view FrameScope::TextView(std::span<const std::uint8_t> bytes) {
    std::size_t length = 0;
    while (length < bytes.size() && bytes[length] != 0) ++length;
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), length);
}

std::string FrameScope::ReadText() {
    const std::size_t length = ReadU8();
    return DecodeText(ReadBytes(length));
}

SyncPath FrameScope::ReadPath() {
    const std::size_t count = ReadU16();
    auto b = ReadBytes(count * 4);  // checked before anything is allocated
    SyncPath path = std::move(sparePath);
    sparePath = SyncPath();
    path.resize(count);
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // blocks of fixed size, which the compiler turns into vector code
        constexpr std::size_t kBlock = 8;
        for (; i + kBlock <= count; i += kBlock) {
            std::int16_t raw[2 * kBlock];
            std::memcpy(raw, b.data() + i * 4, sizeof raw);
            for (std::size_t k = 0; k < kBlock; ++k) {
                path[i + k][0] = static_cast<float>(static_cast<double>(raw[2 * k]) * 0.001);
                path[i + k][1] = static_cast<float>(static_cast<double>(raw[2 * k + 1]) * 0.001);
            }
        }
    }
    for (; i < count; ++i) {
        const std::uint8_t* p = b.data() + i * 4;
        path[i] = {Thousandths(static_cast<std::uint16_t>(p[0] | (p[1] << 8))),
                   Thousandths(static_cast<std::uint16_t>(p[2] | (p[3] << 8)))};
    }
    return path;
}

void FrameScope::Fail(const std::string& reason) const { throw Error(reason); }

FrameScope::Bound::Bound(FrameScope& scope, std::size_t count) : scope(scope), saved(scope.end) {
    if (count > scope.end - scope.pos) scope.ReadOutOfBounds(count);
    scope.end = scope.pos + count;
}

void FrameScope::ReadOutOfBounds(std::size_t count) const {
    engine::Log::Error(fmt::format("[READ OOB] offset={0} length={1} total={2}", pos, count, message.size()));
    std::string dump = "HEX: " + Hex(message.first(std::min(message.size(), kHexDumpBytes)));
    if (message.size() > kHexDumpBytes) dump += fmt::format("... ({} bytes in all)", message.size());
    engine::Log::Error(dump);
    throw Error("Out of bounds read");
}

void FrameScope::TraceRead(std::span<const std::uint8_t> bytes) const {
    engine::Log::Info(fmt::format("[READ] offset={0} length={1} hex={2}", pos, bytes.size(), Hex(bytes)));
}

void FrameScope::UnknownType(std::string_view typeName) const {
    engine::Log::Warning("Unknown typeName: " + std::string(typeName));
}

void FrameScope::UnknownField(unsigned index, std::string_view schema) const {
    Fail("Unknown field index " + std::to_string(index) + " of " + std::string(schema) + " at offset=" +
         std::to_string(pos - 1));
}

void FrameScope::ReadPackets(const FrameHandlers& handlers) {
    const std::size_t total = message.size();
    while (pos < total) {
        end = total;
        const std::size_t length = ReadU16();
        if (length == 0) {
            ++emptyPackets;
            continue;
        }
        const std::size_t packetEnd = pos + length;
        if (packetEnd > total) {
            engine::Log::Error(fmt::format("[PACKET OOB] offset={0} length={1} total={2}", pos, length, total));
            return;
        }
        // a packet is read within its own bounds: a header or body running past them fails like a read past
        // the message
        end = packetEnd;
        ReadU32();  // header words the client does not use
        ReadU32();
        const std::uint8_t kind = ReadU8();
        const std::uint8_t operation = ReadU8();
        Dispatch(kind, operation, handlers);
        pos = packetEnd;
    }
}

void FrameScope::Dispatch(std::uint8_t kind, std::uint8_t operation, const FrameHandlers& handlers) {
    switch (kind) {
    case kKindShip:
        if (!handlers.ships) return;
        if (operation == kOpAdd) ReadAdds(*handlers.ships);
        else if (operation == kOpPatch && !handlers.ships->ReadPatchBody(*this)) ReadPatches(*handlers.ships);
        else if (operation == kOpRemove) ReadRemoves(*handlers.ships);
        return;
    case kKindProjectile:
        if (!handlers.projectiles) return;
        if (operation == kOpAdd) ReadAdds(*handlers.projectiles);
        else if (operation == kOpPatch && !handlers.projectiles->ReadPatchBody(*this))
            ReadPatches(*handlers.projectiles);
        else if (operation == kOpRemove) ReadRemoves(*handlers.projectiles);
        return;
    case kKindTreasure:  // treasures are never patched
        if (!handlers.treasures) return;
        if (operation == kOpAdd) ReadAdds(*handlers.treasures);
        else if (operation == kOpRemove) ReadRemoves(*handlers.treasures);
        return;
    case kKindChat:
        if (operation == kOpAdd && handlers.chat) ReadChat(*handlers.chat);
        return;
    default: return;
    }
}

void FrameScope::ReadChat(ChatLineSink& chat) {
    std::string channelId = DecodeText(ReadBytes(ReadU16()));
    std::string text = DecodeText(ReadBytes(ReadU16()));
    chat.ReceiveChatLine(channelId, text);
}

}  // namespace network
