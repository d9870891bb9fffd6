#include <gtest/gtest.h>

#include "SocketTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Scene.h"
#include "network/socket/GameSocket.h"

namespace {

// The program's live map as a client sees it: the whole state first, then moves, and chat echoed.
TEST(SocketScriptedWorldTest, GreetsMovesAndEchoesChat) {
    devserver::DevServer server;
    devserver::ScriptedWorld world(server);
    world.Start();
    server.Start();

    engine::Scene scene;
    auto& socket = scene.CreateObject("Network").AddComponent<network::GameSocket>();
    socket.caFile = server.CaFile();
    socket.Url = server.WsUrl("/?auth=&v=0&p=Linux&sp=19");
    std::vector<std::vector<std::uint8_t>> messages;
    socket.OnBinary.Add([&](const std::vector<std::uint8_t>& m) { messages.push_back(m); });
    socket.Connect();
    auto drain = [&] { socket.Drain(); };
    ASSERT_TRUE(sockettest::PumpUntil([&] { return messages.size() >= 2; }, drain));
    EXPECT_EQ(messages[0], devserver::ScriptedWorld::InitialState());

    socket.SendText(R"({"name":"chat","args":{"channelId":"s0","message":"ahoy"}})");
    auto echo = devserver::ScriptedWorld::ChatEcho(R"({"channelId":"s0","message":"ahoy"})");
    ASSERT_TRUE(sockettest::PumpUntil(
        [&] { return std::find(messages.begin(), messages.end(), echo) != messages.end(); }, drain));
    socket.Close();
}

}  // namespace
