// The world on the local server, as a client meets it over real sockets: the map on connecting, commands
// played at once, a driven clock, the account and the chat history from the API, and the map change's close.
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Scene.h"
#include "network/socket/GameSocket.h"
#include "network/SocketTestSupport.h"
#include "platform/HttpClient.h"

namespace {

using nlohmann::json;

class ScriptedWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        server.Start();
        socket = &scene.CreateObject("Network").AddComponent<network::GameSocket>();
        socket->caFile = server.CaFile();
        socket->Url = server.WsUrl("/?auth=&v=0&p=Linux&sp=19");
        socket->OnBinary.Add([this](const std::vector<std::uint8_t>& m) {
            world.Inspect([&](devserver::World& w) { stream.Read(m, w); });
        });
        socket->OnClosed.Add([this](int code) { closes.push_back(code); });
    }

    bool Pump(const std::function<bool()>& done) {
        return sockettest::PumpUntil(done, [this] { socket->Drain(); });
    }
    void Send(const json& command) { socket->SendText(command.dump()); }
    json Get(const std::string& path) {
        platform::HttpClientOptions options;
        options.caFile = server.CaFile();
        platform::HttpClient client(options);
        platform::HttpRequest request;
        request.url = server.ApiUrl(path);
        auto transfer = client.Send(request);
        sockettest::PumpUntil([&] { return transfer->IsDone(); }, [&] { client.Poll(); });
        EXPECT_EQ(transfer->Status(), 200);
        return json::parse(transfer->Body(), nullptr, false);
    }

    devserver::DevServer server;
    devserver::ScriptedWorld world{server, {worldtest::Options(), true}};
    engine::Scene scene;
    network::GameSocket* socket = nullptr;
    worldtest::Stream stream;
    std::vector<int> closes;
};

TEST_F(ScriptedWorldTest, TheMapOnConnectingThenCommandsAndTheClockMoveIt) {
    socket->Connect();
    ASSERT_TRUE(Pump([&] { return stream.Ships("add", "1").size() == 1; }));
    EXPECT_EQ(stream.ships.events.size(), 4u);
    EXPECT_EQ(stream.treasures.events.size(), 2u);

    Send({{"name", "move"}, {"args", {{"x", -2.0}, {"y", -1.0}}}});
    ASSERT_TRUE(Pump([&] { return !stream.Ships("patch", "1", "calculatedGridPath").empty(); }));
    EXPECT_TRUE(stream.Ships("patch", "1", "position").empty());  // the driven clock has not moved
    ASSERT_TRUE(world.Advance(0.5));
    ASSERT_TRUE(Pump([&] { return !stream.Ships("patch", "1", "position").empty(); }));

    Send({{"name", "chat"}, {"args", {{"channelId", "s0"}, {"message", "ahoy"}}}});
    ASSERT_TRUE(Pump([&] { return stream.chat.lines.size() == 2; }));  // the welcome, then the echo
    EXPECT_EQ(stream.chat.lines[1].text, "<b>Guest:</b> ahoy\n");

    json me = Get("/me");
    EXPECT_EQ(me["Map"]["name"], "Harbor");
    EXPECT_EQ(me["Map"]["gridData"].get<std::string>().size(), 160u * 161u - 1u);
    EXPECT_LT(me["x"].get<float>(), 0.0f);  // the account follows the ship
    json history = Get("/chat/history/?channelId=s0");
    EXPECT_EQ(history["tag"], "ok");
    std::string text = history["message"];
    EXPECT_EQ(text.rfind("<b>captain</b>: ahoy\n", 0), 0u);
    EXPECT_NE(text.find("\n<b>Guest:</b> ahoy"), std::string::npos);
    EXPECT_EQ(Get("/chat/history/?channelId=gNONE")["message"], "");

    // a teleport changes the map: the server closes the socket for the client to fetch the account again
    Send({{"name", "start_teleport_to_map"}, {"args", {{"mapId", "2"}}}});
    ASSERT_TRUE(Pump([&] { return !closes.empty(); }));
    EXPECT_EQ(closes, std::vector<int>{3001});
    EXPECT_EQ(Get("/me")["Map"]["name"], "Coral Bay");
    socket->Close();
}

}  // namespace
