// Feeds arbitrary messages to the session's frame decoder over every schema, and arbitrary bytes to the
// value reader under every wire type name. Any crash, over-read (ASan) or undefined behaviour (UBSan) fails.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/Log.h"
#include "network/ChatNetwork.h"
#include "network/ChatView.h"
#include "network/FrameHandlers.h"
#include "network/FrameScope.h"
#include "network/SyncValue.h"
#include "network/WebSocketConnection.h"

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

class QuietChat : public network::ChatView {
public:
    void AppendMessage(const std::string& channelId, const std::string& text) override {
        sink += channelId.size() + text.size();
    }
    void ClearMessages() override {}
    void LoadHistory() override {}
    std::size_t sink = 0;
};

struct Harness {
    Harness() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        chatRelay.chat = &chatWindow;
        session.chatNetwork = &chatRelay;
        session.Handlers().ships = &ships;
        session.Handlers().projectiles = &projectiles;
        session.Handlers().treasures = &treasures;
    }
    TouchingRegistry<network::PlayerSchema> ships;
    TouchingRegistry<network::ProjectileSchema> projectiles;
    TouchingRegistry<network::TreasureSchema> treasures;
    QuietChat chatWindow;
    network::ChatNetwork chatRelay;
    network::WebSocketConnection session;
};

struct TypeCase {
    const char* type;
    const char* key;
    const char* value;
};
constexpr TypeCase kTypes[] = {
    {"text", "", ""}, {"uint_8", "", ""}, {"uint_16", "", ""}, {"uint_32", "", ""}, {"uint_64", "", ""},
    {"int_32", "", ""}, {"float", "", ""}, {"bool", "", ""}, {"vector_2", "", ""}, {"cords_2", "", ""},
    {"dictionary", "string", "MapEnemySchema"}, {"dictionary", "string", "int64"},
    {"dictionary", "string", "MapNotificationSchema"}, {"dictionary", "string", "string"},
    {"dictionary", "int32", "bool"}, {"dictionary", "int32", "int32"}, {"nonsense", "", ""},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    std::span<const std::uint8_t> bytes(data, size);
    // the last byte, when it is 0xff..0xef, picks a value reader run instead of a whole message
    if (size >= 2 && data[size - 1] >= 0xef) {
        const TypeCase& c = kTypes[(0xff - data[size - 1]) % std::size(kTypes)];
        std::size_t pos = 0;
        try {
            network::WebSocketConnection::ReadValue([](network::SyncValue&&) {}, c.type, c.key, c.value,
                                                    bytes.first(size - 1), pos);
        } catch (const network::FrameScope::Error&) {
        }
        return 0;
    }
    harness.session.OnFrame(bytes);
    return 0;
}
