#include "devserver/Outbox.h"

namespace devserver {

PacketEncoder& Outbox::Entry(std::uint8_t kind, std::uint8_t operation) {
    bool full = open && encoder.Bytes().size() - packetStart > kPacketBytes;
    if (open && (kind != openKind || operation != openOperation || full)) Close();
    if (!open) {
        packetStart = encoder.Bytes().size();
        encoder.BeginPacket(kind, operation);
        open = true;
        openKind = kind;
        openOperation = operation;
    }
    return encoder;
}

void Outbox::Patch(std::uint8_t kind, std::string_view id, const FieldPatch& patch) {
    if (patch.Empty()) return;
    Entry(kind, PacketEncoder::kPatch).Id(id).U8(patch.count).Raw(patch.fields.Bytes());
}

void Outbox::Remove(std::uint8_t kind, std::string_view id, const FieldPatch& fields) {
    PacketEncoder& e = Entry(kind, PacketEncoder::kRemove).Id(id);
    e.BeginScope().Raw(fields.fields.Bytes()).EndScope();
}

void Outbox::Chat(std::string_view channelId, std::string_view line) {
    Close();
    encoder.ChatLine(channelId, line);
}

void Outbox::Close() {
    if (!open) return;
    encoder.EndPacket();
    open = false;
}

std::vector<std::uint8_t> Outbox::Take() {
    Close();
    return encoder.Take();
}

void Outbox::Clear() { Take(); }

}  // namespace devserver
