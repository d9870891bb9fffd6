#include "devserver/ScriptedWorld.h"

#include "devserver/ShipAdd.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/PacketEncoder.h"

namespace devserver {

namespace {

struct Ship {
    const char* id;
    const char* entityType;
    const char* username;
    const char* skinName;
    std::uint8_t level;
    std::uint32_t hp;
    float x, y;
    float radius;  // 0: at anchor
};

// The guest's account id is 1 (fixtures/me.json), so ship "1" is the local one.
const Ship kShips[] = {
    {"1", "player", "Guest", "sloop", 1, 1000, 0.0f, 0.0f, 0.0f},
    {"101", "npc", "Merchant", "cog", 3, 800, 6.0f, 0.0f, 6.0f},
    {"102", "npc", "Corsair", "brig", 5, 1200, -4.0f, 3.0f, 4.0f},
    {"103", "npc", "Fisher", "sloop", 2, 500, 2.0f, -7.0f, 2.5f},
};

devserver::ShipAdd ToAdd(const Ship& s) {
    devserver::ShipAdd add;
    add.id = s.id;
    add.entityType = s.entityType;
    add.username = s.username;
    add.skinName = s.skinName;
    add.level = s.level;
    add.hp = add.maxHp = s.hp;
    add.speed = s.radius > 0 ? 1.0f : 0.0f;
    add.x = s.x;
    add.y = s.y;
    return add;
}

}  // namespace

ScriptedWorld::ScriptedWorld(DevServer& s) : server(s) {}

std::vector<std::uint8_t> ScriptedWorld::InitialState() {
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kAdd);
    for (const auto& s : kShips) WriteShipAdd(e, ToAdd(s));
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kTreasure, PacketEncoder::kAdd);
    e.U8(1).Text("t1");
    e.U8(2).Vector2(3.0f, 3.0f);
    e.U8(3).Text("treasure_chest");
    e.EndPacket();
    e.ChatLine("s0", "<b>Welcome to the local server.</b>");
    return e.Take();
}

std::vector<std::uint8_t> ScriptedWorld::MovesAt(double seconds) {
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch);
    for (const auto& s : kShips) {
        if (s.radius <= 0) continue;
        double angle = seconds * 0.3 + s.x;  // each ship starts at its own point of the circle
        float cx = s.x - s.radius;
        float x = cx + s.radius * static_cast<float>(std::cos(angle));
        float y = s.y + s.radius * static_cast<float>(std::sin(angle));
        float dx = -static_cast<float>(std::sin(angle));
        float dy = static_cast<float>(std::cos(angle));
        e.Id(s.id).U8(2);
        e.U8(13).Vector2(x, y);
        e.U8(14).Vector2(dx, dy);
    }
    e.EndPacket();
    return e.Take();
}

std::vector<std::uint8_t> ScriptedWorld::ChatEcho(const std::string& argsJson) {
    auto args = nlohmann::json::parse(argsJson, nullptr, false);
    if (!args.is_object() || !args.contains("message") || !args["message"].is_string()) return {};
    std::string channel = args.value("channelId", "s0");
    if (channel.empty() || channel.size() > 64) channel = "s0";
    std::string line = "<b>Guest:</b> " + args["message"].get<std::string>();
    if (line.size() > 1000) line.resize(1000);
    PacketEncoder e;
    e.ChatLine(channel, line);
    return e.Take();
}

void ScriptedWorld::Start() {
    // runs on the server thread: queue, never wait
    server.OnConnectionOpened([this](int connection) { server.SendBinaryBurst(InitialState(), 1, connection); });
    server.Every(kStepSeconds, [this] {
        elapsed += kStepSeconds;
        server.Broadcast(MovesAt(elapsed));
        auto commands = server.Records("command");
        for (; commandsSeen < commands.size(); ++commandsSeen) {
            const auto& c = commands[commandsSeen];
            if (c.value("name", "") != "chat") continue;
            auto echo = ChatEcho(c["args"].dump());
            if (!echo.empty()) server.Broadcast(std::move(echo));
        }
    });
}

}  // namespace devserver
