#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "world/ChatView.h"
#include "network/records/DataMaps.h"
#include "network/records/DataPlayers.h"
#include "scene/CameraControl.h"
#include "support/LogCapture.h"

namespace {

using world::WebSocketConnection;

const std::string kReconnectLine = "<b>Connection lost, reconnecting...</b>\n";

class FakeChat final : public world::ChatView {
public:
    std::vector<std::string> lines;
    int historyLoads = 0;
    void AppendMessage(const std::string& channelId, const std::string& text) override {
        lines.push_back(channelId + "|" + text);
    }
    void ClearMessages() override {}
    void LoadHistory() override { ++historyLoads; }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

// The network object as the scene holds it, against the local server.
class Session : public sessiontest::NetworkObject {
public:
    explicit Session(devserver::DevServer& server, std::string token = "") : server(server), access(server, token) {
        static_cast<NetworkObject&>(*this) = sessiontest::BuildNetworkObject(scene, access, {&chat, {}});
        connection->endpoints.website = "https://example.test";
        network->SetActive(true);
        profileListener = WebSocketConnection::AddProfileLoadedListener([this] { ++profileLoads; });
        ws->OnOpen.Add([this] { ++opens; });
        ws->OnClosed.Add([this](int code) { closes.push_back(code); });
    }
    ~Session() { WebSocketConnection::RemoveProfileLoadedListener(profileListener); }

    // Frames of about a millisecond while the loopback I/O runs: too short for the 3-s rule to fire.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        return sessiontest::RunFramesUntil(scene, done, {0.001, seconds});
    }
    // Scene time without waiting for I/O.
    void RunSceneSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) scene.RunFrame(0.25);
    }
    // Open, and the open notice handled.
    bool Open() { return ws->ReadyState() == 1 && opens > 0; }
    std::size_t Fetches() const { return server.Records("request").size(); }

    devserver::DevServer& server;
    engine::Scene scene;
    sessiontest::ServerAccess access;
    FakeChat chat;
    int profileLoads = 0;
    int opens = 0;
    std::vector<int> closes;
    engine::Event<>::Id profileListener = 0;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override { server.Start(); }
    devserver::DevServer server;
};

TEST_F(SessionTest, EmptyTokenGivesAnEmptyAuthAndAnEmptyKeyHeader) {
    Session s(server);
    ASSERT_TRUE(s.RunUntil([&] { return s.Open(); }));
    EXPECT_NE(s.ws->Url.find("?auth=&v="), std::string::npos) << s.ws->Url;
    auto request = server.Records("request").at(0);
    EXPECT_EQ(request["path"], "/me");
    ASSERT_TRUE(request["headers"].contains("X-API-KEY"));
    EXPECT_EQ(request["headers"]["X-API-KEY"], "");
    auto socket = server.Records("connection").at(0);
    EXPECT_EQ(socket["target"].get<std::string>().rfind("/?auth=&v=", 0), 0u) << socket["target"];
    EXPECT_EQ(socket["query"]["p"], "Linux");
    EXPECT_EQ(socket["query"]["sp"], "19");
    EXPECT_FALSE(socket["query"]["v"].get<std::string>().empty());
}

TEST_F(SessionTest, TokenReachesTheServerUnchangedAndNeverTheLog) {
    const std::string token = "a&b+c#d%e f=g";
    testsupport::LogCapture log;
    Session s(server, token);
    ASSERT_TRUE(s.RunUntil([&] { return s.Open(); }));
    EXPECT_EQ(server.Records("connection").at(0)["query"]["auth"], token);
    EXPECT_EQ(server.Records("request").at(0)["headers"]["X-API-KEY"], token);
    ASSERT_TRUE(server.WaitForConnections(1, 5));
    ASSERT_TRUE(server.Drop());
    ASSERT_TRUE(s.RunUntil([&] { return log.Contains("ERR "); }));
    for (const auto& line : log.Texts()) EXPECT_EQ(line.find("a&b"), std::string::npos) << line;
}

TEST_F(SessionTest, OpenFetchesTheAccountThenRebuildsTheWorld) {
    scene::CameraControl::followPositionEnabled = false;
    Session s(server);
    ASSERT_TRUE(s.RunUntil([&] { return s.Open() && s.chat.historyLoads > 0; }));
    EXPECT_EQ(s.profileLoads, 1);
    ASSERT_TRUE(WebSocketConnection::me.username.has_value());
    EXPECT_EQ(*WebSocketConnection::me.username, "Guest");
    ASSERT_TRUE(WebSocketConnection::me.Map);
    EXPECT_EQ(WebSocketConnection::me.Map->name.value_or(""), "Sunny Bay");
    for (int resets : {s.map->resets, s.projectiles->resets, s.treasures->resets}) EXPECT_EQ(resets, 1);
    EXPECT_TRUE(scene::CameraControl::followPositionEnabled);
    EXPECT_EQ(s.chat.historyLoads, 1);
    EXPECT_EQ(s.connection->disconnectedSeconds, 0.0f);
}

TEST_F(SessionTest, EachCloseCodeResetsTheWorldThenActsByCode) {
    struct Case {
        int code;
        bool backToLogin;
        bool alert;
        bool reconnectAtOnce;
    };
    const Case cases[] = {
        {1002, true, true, false}, {3000, true, false, false}, {3001, false, false, true}, {4000, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        server.ClearRecords();
        std::size_t connectionsBefore = server.ConnectionCount();
        Session s(server);
        ASSERT_TRUE(s.RunUntil([&] { return s.Open(); }));
        int resetsAtOpen = s.map->resets;
        ASSERT_TRUE(server.WaitForConnections(connectionsBefore + 1, 5));
        ASSERT_TRUE(server.CloseWithStatus(c.code));
        ASSERT_TRUE(s.RunUntil([&] { return !s.closes.empty(); }));
        EXPECT_EQ(s.closes, std::vector<int>{c.code});
        EXPECT_EQ(s.map->resets, resetsAtOpen + 1);
        EXPECT_EQ(s.treasures->resets, resetsAtOpen + 1);
        EXPECT_EQ(s.login->ActiveSelf(), c.backToLogin);
        EXPECT_EQ(s.network->ActiveSelf(), !c.backToLogin);
        EXPECT_EQ(s.alert->shownCount, c.alert ? 1 : 0);
        if (c.alert) {
            EXPECT_EQ(s.alert->shownTitle, "Alert");
            EXPECT_EQ(
                s.alert->shownMessage,
                "Game client version is outdated.\n\nTo update, go to https://example.test, download the new APK, "
                "and install it.");
        }
        if (c.reconnectAtOnce) {
            ASSERT_TRUE(s.RunUntil([&] { return s.opens == 2; }));
            EXPECT_EQ(s.Fetches(), 2u);
            EXPECT_EQ(server.ConnectionCount(), connectionsBefore + 2);
            EXPECT_EQ(s.map->resets, resetsAtOpen + 2);  // the close, then the new open
        } else {
            EXPECT_EQ(s.Fetches(), 1u);
        }
        s.RunSceneSeconds(3.5);  // with the object inactive nothing reconnects; otherwise the 3-s rule does
        bool ruleFires = !c.backToLogin && !c.reconnectAtOnce;
        EXPECT_EQ(s.chat.Count("s0|" + kReconnectLine), ruleFires ? 1 : 0);
        if (ruleFires) {
            EXPECT_TRUE(s.RunUntil([&] { return s.opens == 2; }));
            EXPECT_EQ(s.Fetches(), 2u);
        }
        if (c.backToLogin) {
            EXPECT_EQ(s.Fetches(), 1u);
        }
    }
}

TEST_F(SessionTest, ReceiveFailureResetsTheWorldAndThe3SecondRuleReconnects) {
    testsupport::LogCapture log;
    Session s(server);
    ASSERT_TRUE(s.RunUntil([&] { return s.Open(); }));
    ASSERT_TRUE(server.WaitForConnections(1, 5));
    ASSERT_TRUE(server.Drop());
    ASSERT_TRUE(s.RunUntil([&] { return !s.closes.empty(); }));
    EXPECT_EQ(s.closes, std::vector<int>{1006});
    EXPECT_EQ(s.map->resets, 2);
    EXPECT_TRUE(log.Contains("ERR "));
    s.RunSceneSeconds(2.5);
    EXPECT_EQ(s.chat.Count("s0|" + kReconnectLine), 0);
    s.RunSceneSeconds(0.75);
    EXPECT_EQ(s.chat.Count("s0|" + kReconnectLine), 1);
    ASSERT_TRUE(s.RunUntil([&] { return s.opens == 2; }));
    EXPECT_EQ(s.Fetches(), 2u);
    EXPECT_EQ(server.ConnectionCount(), 2u);
}

TEST_F(SessionTest, ConnectingSocketNeverTriggersTheRule) {
    server.SetHandshakeMode(devserver::HandshakeMode::Stall);
    Session s(server);
    s.connection->endpoints.timeoutSeconds = 60;
    ASSERT_TRUE(s.RunUntil([&] { return s.ws->ReadyState() == 0; }));
    s.RunSceneSeconds(6);
    EXPECT_EQ(s.ws->ReadyState(), 0);
    EXPECT_EQ(s.chat.Count("s0|" + kReconnectLine), 0);
}

TEST_F(SessionTest, StalledConnectTimesOutAsErrorThen1006) {
    server.SetHandshakeMode(devserver::HandshakeMode::Stall);
    testsupport::LogCapture log;
    Session s(server);
    s.connection->endpoints.timeoutSeconds = 0.3;
    ASSERT_TRUE(s.RunUntil([&] { return s.map->resets >= 1; }));  // the 1006 close resets the world
    EXPECT_TRUE(log.Contains("ERR Connect timed out"));
    EXPECT_NE(s.ws->ReadyState(), 0);
}

TEST_F(SessionTest, StalledFetchStoresNothingConnectsNothingAndIsNeverDoubled) {
    testsupport::LogCapture log;
    server.SetReply("/me", devserver::HttpReply::Stalled());
    Session s(server);
    s.connection->endpoints.timeoutSeconds = 1.0;
    ASSERT_TRUE(s.RunUntil([&] { return s.Fetches() == 1; }));
    s.RunSceneSeconds(3.25);  // the rule fires while the fetch still runs
    EXPECT_EQ(s.chat.Count("s0|" + kReconnectLine), 1);
    EXPECT_TRUE(s.connection->FetchRunning());
    ASSERT_TRUE(s.RunUntil([&] { return !s.connection->FetchRunning(); }));
    EXPECT_EQ(s.Fetches(), 1u);
    EXPECT_EQ(s.profileLoads, 0);
    EXPECT_EQ(server.Records("connection").size(), 0u);
    EXPECT_TRUE(log.Contains("Account fetch failed"));
}

TEST_F(SessionTest, AccountReplyThatIsNotJsonStoresNothingAndDoesNotConnect) {
    testsupport::LogCapture log;
    WebSocketConnection::me = {};
    WebSocketConnection::me.username = "Before";
    server.SetReply("/me", {502, "<html>bad gateway</html>", "text/html"});
    Session s(server);
    ASSERT_TRUE(s.RunUntil([&] { return s.Fetches() == 1 && !s.connection->FetchRunning(); }));
    s.RunUntil([] { return false; }, 0.05);
    EXPECT_EQ(WebSocketConnection::me.username.value_or(""), "Before");
    EXPECT_EQ(s.profileLoads, 0);
    EXPECT_EQ(server.Records("connection").size(), 0u);
    EXPECT_TRUE(log.Contains("Account fetch (status 502)"));
}

TEST_F(SessionTest, AccountWithoutAMapIsAFailedFetchAndThe3SecondRuleAsksAgain) {
    testsupport::LogCapture log;
    WebSocketConnection::me = {};
    WebSocketConnection::me.username = "Before";
    server.SetReply("/me", {401, R"({"tag":"error","message":"Invalid token"})"});
    Session s(server);
    ASSERT_TRUE(s.RunUntil([&] { return s.Fetches() == 1 && !s.connection->FetchRunning(); }));
    s.RunUntil([] { return false; }, 0.05);
    EXPECT_EQ(WebSocketConnection::me.username.value_or(""), "Before") << "nothing stored";
    EXPECT_EQ(s.profileLoads, 0);
    EXPECT_EQ(server.Records("connection").size(), 0u) << "no socket that would sit on no map";
    EXPECT_TRUE(log.Contains("Account fetch (status 401): the account has no map"));

    server.ClearReplies();  // the account is placed again
    s.RunSceneSeconds(3.25);
    ASSERT_TRUE(s.RunUntil([&] { return s.Open() && s.chat.historyLoads > 0; }));
    EXPECT_EQ(s.Fetches(), 2u);
    EXPECT_EQ(s.profileLoads, 1);
    EXPECT_TRUE(WebSocketConnection::me.Map);
}

TEST_F(SessionTest, QuitClosesTheSocket) {
    Session s(server);
    ASSERT_TRUE(s.RunUntil([&] { return s.Open(); }));
    s.scene.Quit();
    EXPECT_EQ(s.ws->ReadyState(), -1);
}

// The session's command sender drops what it cannot send: nothing is queued for the open.
TEST_F(SessionTest, CommandsBeforeOpenAreNeverSentLater) {
    Session s(server);
    s.connection->SendCommand("before_any_socket");
    ASSERT_TRUE(s.RunUntil([&] { return s.ws->ReadyState() == 0; }));
    s.connection->SendCommand("while_connecting");
    ASSERT_TRUE(s.RunUntil([&] { return s.Open(); }));
    s.connection->SendCommand("late");
    ASSERT_TRUE(server.WaitForRecords("command", 1, 5));
    s.RunUntil([] { return false; }, 0.05);
    auto commands = server.Records("command");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]["name"], "late");
}

}  // namespace
