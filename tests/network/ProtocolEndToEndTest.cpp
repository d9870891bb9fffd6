#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/PacketEncoder.h"
#include "engine/Scene.h"
#include "world/ChatNetwork.h"
#include "network/protocol/FrameHandlers.h"
#include "network/FrameTestSupport.h"
#include "network/socket/GameSocket.h"
#include "world/WebSocketConnection.h"

namespace {

using devserver::PacketEncoder;

bool PumpUntil(network::GameSocket& socket, const std::function<bool()>& done, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        socket.Drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The local server's own encoder sends state over a real socket; the session's decoder hands the client's
// registries and chat exactly what was sent.
class ProtocolEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Start();
        auto& object = scene.CreateObject("Network");
        socket = &object.AddComponent<network::GameSocket>();
        session = &object.AddComponent<world::WebSocketConnection>();
        chatRelay = &object.AddComponent<world::ChatNetwork>();
        chatRelay->chat = &chatWindow;
        session->ws = socket;
        session->chatNetwork = chatRelay;
        session->Handlers().ships = &ships;
        session->Handlers().projectiles = &projectiles;
        session->Handlers().treasures = &treasures;
        socket->caFile = server.CaFile();
        socket->Url = server.WsUrl("/?auth=t");
        socket->OnOpen.Add([this] { opened = true; });
        session->BindFrameDecoder();
    }

    void Open() {
        socket->Connect();
        ASSERT_TRUE(PumpUntil(*socket, [&] { return opened; }));
        ASSERT_TRUE(server.WaitForConnections(1, 5));
    }

    devserver::DevServer server;
    engine::Scene scene;
    network::GameSocket* socket = nullptr;
    world::WebSocketConnection* session = nullptr;
    world::ChatNetwork* chatRelay = nullptr;
    frametest::RecordingRegistry<network::PlayerSchema> ships;
    frametest::RecordingRegistry<network::ProjectileSchema> projectiles;
    frametest::RecordingRegistry<network::TreasureSchema> treasures;
    frametest::RecordingChat chatWindow;
    bool opened = false;
};

TEST_F(ProtocolEndToEndTest, AddsPatchesRemovesAndChatArriveAsSent) {
    Open();
    ships.knownIds = {"12"};
    projectiles.knownIds = {"p1"};
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kAdd);
    frametest::WriteFullShip(e, "12", 500);
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kTreasure, PacketEncoder::kAdd);
    e.U8(1).Text("t1").U8(2).Vector2(3.5f, -4.25f).U8(3).Text("chest");
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch);
    e.Id("12").U8(2).U8(13).Vector2(2.0f, 2.5f).U8(32).BeginScope();
    e.BeginScope().Text("harpoon_basic").I64(3).EndScope();
    e.EndScope();
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kProjectile, PacketEncoder::kPatch).Id("p1").U8(1).U8(13).Bool(true).EndPacket();
    e.ChatLine("s0", "Ahoy!");
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kRemove).Id("12").BeginScope().U8(10).U32(0).EndScope();
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kTreasure, PacketEncoder::kRemove).Id("t1").BeginScope().EndScope().EndPacket();
    ASSERT_TRUE(server.SendBinary(e.Take(), 3));

    ASSERT_TRUE(PumpUntil(*socket, [&] { return !treasures.events.empty() && treasures.events.back().what == "remove"; }));

    ASSERT_EQ(ships.events.size(), 4u);
    EXPECT_EQ(ships.events[0].what, "add");
    EXPECT_EQ(ships.events[0].record, frametest::ExpectedFullShip("12", 500));
    network::PlayerSchema position;
    position.position = {2.0f, 2.5f};
    network::PlayerSchema items;
    items.items = network::SchemaDictionary<std::string, std::int64_t>{{"harpoon_basic", 3}};
    EXPECT_EQ(ships.events[1].field, "position");
    EXPECT_EQ(ships.events[1].record, position);
    EXPECT_EQ(ships.events[2].field, "items");
    EXPECT_EQ(ships.events[2].record, items);
    EXPECT_EQ(ships.events[3].what, "remove");
    EXPECT_EQ(ships.events[3].record, network::PlayerSchema{});
    ASSERT_EQ(projectiles.events.size(), 1u);
    EXPECT_EQ(projectiles.events[0].field, "isFinished");
    ASSERT_EQ(treasures.events.size(), 2u);
    EXPECT_EQ(treasures.events[0].record, (network::TreasureSchema{"t1", {3.5f, -4.25f}, "chest"}));
    EXPECT_EQ(treasures.events[1].id, "t1");
    ASSERT_EQ(chatWindow.lines.size(), 1u);
    EXPECT_EQ(chatWindow.lines[0].channelId, "s0");
    EXPECT_EQ(chatWindow.lines[0].text, "Ahoy!\n");
}

TEST_F(ProtocolEndToEndTest, CommandsReachTheServerOnlyOnceTheSocketIsOpen) {
    session->SendCommand("stop_attack");  // before the connection: dropped, not queued
    Open();
    session->SendCommand("move", nlohmann::ordered_json{{"x", 1.1f}, {"y", -2.0f}});
    ASSERT_TRUE(server.WaitForRecords("command", 1, 5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a late stop_attack would show up by now
    const auto commands = server.Records("command");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]["name"], "move");
    EXPECT_EQ(commands[0]["args"].dump(), R"({"x":1.1,"y":-2.0})");
}

}  // namespace
