// Feeds arbitrary messages to the frame decoder (what WebSocketConnection::OnFrame runs) over every schema,
// and arbitrary bytes to the value reader under every wire type. Any crash, over-read (ASan) or undefined
// behaviour (UBSan) fails.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "network/protocol/ChatLineSink.h"
#include "network/protocol/FrameHandlers.h"
#include "network/protocol/FrameScope.h"

namespace {

// Finds every entity whose id starts with an even byte, so patches take both routes, and touches every
// value it is given so the sanitizers see them read.
template <class R>
class TouchingRegistry : public network::SyncRegistry<R> {
public:
    void Add(const std::string& id, R& record) override { Touch(id, record); }
    void Remove(const std::string& id, R& record) override { Touch(id, record); }
    void Reset() override {}
    bool BeginPatch(std::string_view id) override { return !id.empty() && (id[0] & 1) == 0; }
    void ApplyPatch(const network::SchemaField<R>& field, R& record) override { Touch(std::string(field.name), record); }

private:
    void Touch(const std::string& id, const R& record) {
        sink += id.size();
        sink += record == R{} ? 1 : 2;
    }
    std::size_t sink = 0;
};

// Ships are read with the registry's own type, as the client's ship registry reads them (whole entries of bulk
// fields at once); projectiles and treasures through the interface.
template <class R>
class DirectTouchingRegistry final : public TouchingRegistry<R> {
public:
    using TouchingRegistry<R>::BeginPatch;
    // by the id's key, whose lowest byte is the id's first
    bool BeginPatch(std::string_view id, std::uint64_t key) { return !id.empty() && (key & 1) == 0; }
    bool ReadPatchBody(network::FrameScope& scope) override {
        scope.ReadPatches(*this);
        return true;
    }
};

class QuietChat : public network::ChatLineSink {
public:
    void ReceiveChatLine(const std::string& channelId, const std::string& text) override {
        sink += channelId.size() + text.size();
    }
    std::size_t sink = 0;
};

struct Harness {
    Harness() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        handlers.ships = &ships;
        handlers.projectiles = &projectiles;
        handlers.treasures = &treasures;
        handlers.chat = &chatWindow;
    }
    DirectTouchingRegistry<network::PlayerSchema> ships;
    TouchingRegistry<network::ProjectileSchema> projectiles;
    TouchingRegistry<network::TreasureSchema> treasures;
    QuietChat chatWindow;
    network::FrameHandlers handlers;
};

using network::ValueKind;
using network::WireType;

constexpr network::ValueSpec Spec(WireType wire, ValueKind key = ValueKind::None, ValueKind value = ValueKind::None,
                                  std::string_view record = {}) {
    network::ValueSpec spec;
    spec.wire = wire;
    spec.key = key;
    spec.value = value;
    spec.valueRecord = record;
    spec.typeName = "nonsense";
    return spec;
}

constexpr network::ValueSpec kTypes[] = {
    Spec(WireType::Text), Spec(WireType::UInt8), Spec(WireType::UInt16), Spec(WireType::UInt32),
    Spec(WireType::UInt64), Spec(WireType::Int32), Spec(WireType::Float), Spec(WireType::Bool),
    Spec(WireType::Vector2), Spec(WireType::Cords2),
    Spec(WireType::Dictionary, ValueKind::String, ValueKind::Record, "MapEnemySchema"),
    Spec(WireType::Dictionary, ValueKind::String, ValueKind::Int64),
    Spec(WireType::Dictionary, ValueKind::String, ValueKind::Record, "MapNotificationSchema"),
    Spec(WireType::Dictionary, ValueKind::String, ValueKind::String),
    Spec(WireType::Dictionary, ValueKind::Int32, ValueKind::Bool),
    Spec(WireType::Dictionary, ValueKind::Int32, ValueKind::Int32),
    Spec(WireType::Unknown),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    std::span<const std::uint8_t> bytes(data, size);
    // the last byte, when it is 0xff..0xef, picks a value reader run instead of a whole message
    if (size >= 2 && data[size - 1] >= 0xef) {
        const network::ValueSpec& spec = kTypes[(0xff - data[size - 1]) % std::size(kTypes)];
        network::FrameScope scope(bytes.first(size - 1));
        try {
            scope.ReadValue(spec, [](auto&&) {});
        } catch (const network::FrameScope::Error&) {
        }
        return 0;
    }
    network::FrameScope::DecodeMessage(bytes, harness.handlers);
    return 0;
}
