#include <vector>

#include "world/ChatNetwork.h"
#include "network/protocol/FieldTable.h"
#include "network/protocol/FrameHandlers.h"
#include "network/protocol/FrameScope.h"
#include "network/socket/GameSocket.h"
#include "network/ping/PerformanceStats.h"
#include "network/protocol/SyncValue.h"
#include "world/WebSocketConnection.h"
#include "network/ping/WorkerPing.h"

namespace world {

using namespace network;

std::map<std::string, FieldTable> WebSocketConnection::fieldMaps;

FrameHandlers& WebSocketConnection::Handlers() {
    if (!frameHandlers) frameHandlers = std::make_shared<FrameHandlers>();
    return *frameHandlers;
}

void WebSocketConnection::OnFrame(std::span<const std::uint8_t> message) {
    PerformanceStats::AddReceivedBytes(message.size());
    FrameHandlers& handlers = Handlers();
    handlers.chat = chatNetwork.Get();
    if (!FrameScope::DecodeMessage(message, handlers, traceReads)) return;
    if (WorkerPing* ping = workerPing.Get()) ping->TrySendPing();
}

void WebSocketConnection::BindFrameDecoder() {
    GameSocket* socket = ws.Get();
    if (!socket) return;
    engine::Handle<WebSocketConnection> self(this);
    socket->OnBinary.Add([self](const std::vector<std::uint8_t>& message) {
        if (WebSocketConnection* session = self.Get()) session->OnFrame(message);
    });
}

std::span<const std::uint8_t> WebSocketConnection::ReadBytes(std::span<const std::uint8_t> message, std::size_t& pos,
                                                             std::size_t count) {
    FrameScope scope(message, pos, traceReads);
    auto bytes = scope.ReadBytes(count);
    pos = scope.Position();
    return bytes;
}

std::string WebSocketConnection::DecodeText(std::span<const std::uint8_t> bytes) {
    return FrameScope::DecodeText(bytes);
}

void WebSocketConnection::ReadValue(const std::function<void(SyncValue&&)>& setter, std::string_view typeName,
                                    std::string_view keyType, std::string_view valueType,
                                    std::span<const std::uint8_t> message, std::size_t& pos) {
    ValueSpec spec;
    spec.wire = ParseWireType(typeName);
    spec.key = FieldTable::ParseKind(keyType);
    spec.value = FieldTable::ParseKind(valueType);
    if (spec.value == ValueKind::Record) spec.valueRecord = valueType;
    spec.typeName = typeName;
    FrameScope scope(message, pos, traceReads);
    scope.ReadValue(spec, [&](auto&& value) { setter(SyncValue(std::move(value))); });
    pos = scope.Position();
}

template <class R>
FieldTable WebSocketConnection::BuildFieldMap() {
    return FieldTable::Of(R::Schema());
}

template FieldTable WebSocketConnection::BuildFieldMap<PlayerSchema>();
template FieldTable WebSocketConnection::BuildFieldMap<ProjectileSchema>();
template FieldTable WebSocketConnection::BuildFieldMap<TreasureSchema>();
template FieldTable WebSocketConnection::BuildFieldMap<MapNotificationSchema>();
template FieldTable WebSocketConnection::BuildFieldMap<MapEnemySchema>();

void WebSocketConnection::BuildFieldMaps() {
    fieldMaps.clear();
    fieldMaps.emplace(PlayerSchema::kSchemaName, BuildFieldMap<PlayerSchema>());
    fieldMaps.emplace(ProjectileSchema::kSchemaName, BuildFieldMap<ProjectileSchema>());
    fieldMaps.emplace(TreasureSchema::kSchemaName, BuildFieldMap<TreasureSchema>());
    fieldMaps.emplace(MapNotificationSchema::kSchemaName, BuildFieldMap<MapNotificationSchema>());
    fieldMaps.emplace(MapEnemySchema::kSchemaName, BuildFieldMap<MapEnemySchema>());
}

}  // namespace world
