// The world on the local server, as a client meets it over real sockets: the map on connecting, commands
// played at once, a driven clock, the account and the chat history from the API, and the map change's close.
#include <gtest/gtest.h>

#include <optional>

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
    json Get(const std::string& path) { return Request(path, std::nullopt, 200); }
    json Post(const std::string& path, platform::HttpFields form, long status = 200) {
        return Request(path, std::move(form), status);
    }
    json Request(const std::string& path, std::optional<platform::HttpFields> form, long status) {
        platform::HttpClientOptions options;
        options.caFile = server.CaFile();
        platform::HttpClient client(options);
        platform::HttpRequest request;
        request.url = server.ApiUrl(path);
        if (form) {
            request.method = platform::HttpMethod::Post;
            request.form = std::move(*form);
        }
        auto transfer = client.Send(request);
        sockettest::PumpUntil([&] { return transfer->IsDone(); }, [&] { client.Poll(); });
        EXPECT_EQ(transfer->Status(), status) << path;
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

TEST_F(ScriptedWorldTest, TheMapListBonusMapsAndTheSurveyAnswerFromTheWorld) {
    // the world's maps, then its bonus maps, as a bare list without grids
    json maps = Get("/maps");
    ASSERT_TRUE(maps.is_array());
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0]["name"], "Harbor");
    EXPECT_EQ(maps[1]["name"], "Coral Bay");
    EXPECT_FALSE(maps[0].contains("gridData"));
    EXPECT_EQ(maps[2]["name"], "Trinity");
    EXPECT_EQ(maps[2]["isCustom"], 1);

    json pieces = Get("/bonus-maps/my-list?mapId=90");
    ASSERT_EQ(pieces["message"].size(), 1u);
    json owned = json::parse(pieces["message"][0]["pieces"].get<std::string>());
    EXPECT_EQ(owned.size(), 64u);
    EXPECT_EQ(owned["64"], 1);
    EXPECT_TRUE(Get("/bonus-maps/my-list?mapId=2")["message"].empty());

    // a claim completes the map once and gives its item
    EXPECT_EQ(Post("/bonus-maps/claim", {{"mapId", "90"}})["message"], "Claimed");
    EXPECT_EQ(Post("/bonus-maps/claim", {{"mapId", "90"}}, 400)["message"], "Bonus map already claimed");
    EXPECT_EQ(Post("/bonus-maps/claim", {{"mapId", "x"}}, 400)["message"], "No such bonus map");
    std::int64_t items = 0;
    world.Inspect([&](devserver::World& w) { items = devserver::CountOf(w.Player().items, "map_trinity"); });
    EXPECT_EQ(items, 1);

    // the survey: answered once per account, with its pearls
    std::uint32_t pearls = 0;
    world.Inspect([&](devserver::World& w) { pearls = w.Player().pearls; });
    EXPECT_EQ(Post("/user/marketing-source", {{"source", "Friends"}})["tag"], "ok");
    EXPECT_EQ(Post("/user/marketing-source", {{"source", "Google"}}, 400)["message"], "Already answered");
    json me = Get("/me");
    EXPECT_EQ(me["marketingSource"], "Friends");
    EXPECT_EQ(me["pearls"], pearls + devserver::World::kSurveyPearls);
}

}  // namespace
