#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "devserver/PacketEncoder.h"

namespace devserver {

// The fields of one patch entry (or one remove entry): each a wire index and its value.
class FieldPatch {
public:
    PacketEncoder& Field(std::uint8_t index) {
        ++count;
        return fields.U8(index);
    }
    bool Empty() const { return count == 0; }

private:
    friend class Outbox;
    PacketEncoder fields;
    std::uint8_t count = 0;
};

// The changes of one map, as packets in the order they happened, ready to send: consecutive changes of one
// kind and operation share a packet, so a patch never reaches the client before the add it patches, nor a
// removal before the patches that came first.
class Outbox {
public:
    // The encoder inside an open packet of that kind and operation, to write one whole entry or record.
    PacketEncoder& Entry(std::uint8_t kind, std::uint8_t operation);
    void Patch(std::uint8_t kind, std::string_view id, const FieldPatch& patch);
    // A remove entry with the fields sent with it.
    void Remove(std::uint8_t kind, std::string_view id, const FieldPatch& fields = {});
    void Chat(std::string_view channelId, std::string_view line);

    bool Empty() const { return encoder.Bytes().empty() && !open; }
    std::size_t Size() const { return encoder.Bytes().size(); }  // bytes so far, the open packet's included
    // Everything so far as one message; the outbox starts empty again.
    std::vector<std::uint8_t> Take();
    void Clear();

private:
    void Close();

    // A packet carries at most 65,535 bytes; one is closed well before that, leaving room for one entry.
    static constexpr std::size_t kPacketBytes = 48 * 1024;

    PacketEncoder encoder;
    bool open = false;
    std::uint8_t openKind = 0, openOperation = 0;
    std::size_t packetStart = 0;
};

}  // namespace devserver
