#pragma once
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/ChatView.h"
#include "network/protocol/FrameHandlers.h"
#include "network/protocol/FrameScope.h"
#include "network/protocol/SyncRegistry.h"

namespace frametest {

// "0a 00 ff" -> {0x0a, 0x00, 0xff}; spaces are ignored.
inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    int high = -1;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

// A registry that writes down what the decoder hands it, in order.
template <class R>
class RecordingRegistry : public network::SyncRegistry<R> {
public:
    struct Event {
        std::string what;  // "add", "remove", "patch", "reset"
        std::string id;
        std::string field;  // patches
        R record;
    };

    std::vector<std::string> knownIds;  // entities that patches find
    std::vector<Event> events;

    void Add(const std::string& id, R& record) override { events.push_back({"add", id, {}, record}); }
    void Remove(const std::string& id, R& record) override { events.push_back({"remove", id, {}, record}); }
    void Reset() override { events.push_back({"reset", {}, {}, R{}}); }
    bool BeginPatch(std::string_view id) override {
        for (const auto& known : knownIds)
            if (known == id) {
                patching = known;
                return true;
            }
        return false;
    }
    void ApplyPatch(const network::SchemaField<R>& field, R& record) override {
        events.push_back({"patch", patching, std::string(field.name), record});
    }

protected:
    std::string patching;
};

// An id's bytes as one little-endian number, zero-filled: the key of an id of up to 8 bytes.
inline std::uint64_t KeyOf(std::string_view id) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < id.size() && i < 8; ++i)
        key |= std::uint64_t{static_cast<unsigned char>(id[i])} << (8 * i);
    return key;
}

// The same, read by the decoder with its own type: patch bodies take the route of the client's registries,
// with direct calls and whole bulk entries at once.
template <class R>
class DirectRecordingRegistry final : public RecordingRegistry<R> {
public:
    using RecordingRegistry<R>::BeginPatch;
    // Finds entities by the key the reader hands over (not by the text), as the client's ship registry does.
    bool BeginPatch(std::string_view, std::uint64_t key) {
        for (const auto& known : this->knownIds)
            if (KeyOf(known) == key) {
                this->patching = known;
                return true;
            }
        return false;
    }
    bool ReadPatchBody(network::FrameScope& scope) override {
        scope.ReadPatches(*this);
        return true;
    }
};

class RecordingChat : public world::ChatView {
public:
    struct Line {
        std::string channelId;
        std::string text;
    };
    std::vector<Line> lines;
    void AppendMessage(const std::string& channelId, const std::string& text) override {
        lines.push_back({channelId, text});
    }
    void ClearMessages() override {}
    void LoadHistory() override {}
};

}  // namespace frametest

#include "devserver/PacketEncoder.h"
#include "network/protocol/PlayerSchema.h"

namespace frametest {

// A ship record with every one of its 38 fields set to a distinct value, as the server writes it in an add
// body (each field: its index byte, then the value).
inline void WriteFullShip(devserver::PacketEncoder& e, const std::string& id, std::uint32_t hp) {
    auto text = [&](int index, std::string_view v) { e.U8(static_cast<std::uint8_t>(index)).Text(v); };
    auto entry = [&](auto&& writeContent) {
        e.BeginScope();
        writeContent();
        e.EndScope();
    };
    text(1, "player");
    text(2, id);
    text(3, "Anne");
    text(4, "TR");
    text(5, "sloop");
    text(6, "smoke");
    text(7, "wreck");
    e.U8(8).U8(7);
    e.U8(9).U8(3);
    e.U8(10).U32(hp);
    e.U8(11).U32(1000);
    e.U8(12).Float(2.5f);
    e.U8(13).Vector2(1.5f, -2.25f);
    e.U8(14).Vector2(0.0f, 1.0f);
    e.U8(15).Bool(true);
    e.U8(16).U8(4);
    e.U8(17).Cords2({{1.0f, 1.0f}, {2.0f, -3.5f}});
    e.U8(18).U64(1700000000123ull);
    text(19, "42");
    text(20, "cannonball_iron");
    text(21, "harpoon_basic");
    e.U8(22).U64(5000000000ull);
    e.U8(23).U32(12);
    e.U8(24).U32(900);
    e.U8(25).U32(450);
    e.U8(26).U64(0x100000002ull);
    e.U8(27).U16(65534);
    e.U8(28).U8(2);
    e.U8(29).Bool(true);
    e.U8(30).Bool(false);
    e.U8(31).BeginScope();
    entry([&] { e.Text("9").U8(1).U32(77); });
    e.EndScope();
    e.U8(32).BeginScope();
    entry([&] { e.Text("cannonball_iron").I64(250); });
    e.EndScope();
    e.U8(33).BeginScope();
    entry([&] { e.Text("n1").U8(1).Text("Ahoy"); });
    e.EndScope();
    e.U8(34).BeginScope();
    entry([&] { e.Text("q1").Text("3/10"); });
    entry([&] { e.Text("q2").Text("done"); });
    e.EndScope();
    e.U8(35).BeginScope();
    entry([&] { e.Text("cannonGun").I64(1500); });
    e.EndScope();
    e.U8(36).BeginScope();
    entry([&] { e.Text("cannonGun").I64(-1); });
    e.EndScope();
    e.U8(37).U8(1);
    e.U8(38).U32(31);
}

inline network::PlayerSchema ExpectedFullShip(const std::string& id, std::uint32_t hp) {
    network::PlayerSchema s;
    s.entityType = "player";
    s.id = id;
    s.username = "Anne";
    s.guildTag = "TR";
    s.skinName = "sloop";
    s.damagedEffectName = "smoke";
    s.destroyedEffectName = "wreck";
    s.level = 7;
    s.mapId = 3;
    s.hp = hp;
    s.maxHp = 1000;
    s.speed = 2.5f;
    s.position = {1.5f, -2.25f};
    s.positionDirection = {0.0f, 1.0f};
    s.isHeavyDamaged = true;
    s.enabledSpecials = 4;
    s.calculatedGridPath = network::SyncPath{{1.0f, 1.0f}, {2.0f, -3.5f}};
    s.lastAssaultedAt = 1700000000123ull;
    s.targetId = "42";
    s.selectedCannonballItem = "cannonball_iron";
    s.selectedHarpoonItem = "harpoon_basic";
    s.gold = 5000000000ull;
    s.pearls = 12;
    s.maxXp = 900;
    s.levelXp = 450;
    s.loggingOutTime = 0x100000002ull;
    s.tagMask = 65534;
    s.decksCount = 2;
    s.isRepairing = true;
    s.isAttacking = false;
    s.enemies = network::SchemaDictionary<std::string, network::MapEnemySchema>{{"9", {77}}};
    s.items = network::SchemaDictionary<std::string, std::int64_t>{{"cannonball_iron", 250}};
    s.notifications = network::SchemaDictionary<std::string, network::MapNotificationSchema>{{"n1", {"Ahoy"}}};
    s.quests = network::SchemaDictionary<std::string, std::string>{{"q1", "3/10"}, {"q2", "done"}};
    s.countdowns = network::SchemaDictionary<std::string, std::int64_t>{{"cannonGun", 1500}};
    s.countdownLasts = network::SchemaDictionary<std::string, std::int64_t>{{"cannonGun", -1}};
    s.mapEventsCount = 1;
    s.pvpPoints = 31;
    return s;
}

}  // namespace frametest
