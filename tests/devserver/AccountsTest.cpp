// The local server's sign-in over real sockets: the fixture accounts, tokens traded and forgotten, the
// accounts that answer late or fail like a broken server, the test control's close, and the secrets kept out
// of the record file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "WorldTestSupport.h"
#include "devserver/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Scene.h"
#include "network/SocketTestSupport.h"
#include "network/socket/GameSocket.h"
#include "platform/HttpClient.h"
#include "support/TempDir.h"

namespace {

using devserver::Accounts;
using nlohmann::json;

struct Reply {
    long status = 0;
    json body;
    double seconds = 0;
};

class AccountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        server.Start();
        platform::HttpClientOptions clientOptions;
        clientOptions.caFile = server.CaFile();
        client = std::make_unique<platform::HttpClient>(clientOptions);
    }

    Reply Post(const std::string& path, platform::HttpFields form, const std::string& token = "") {
        platform::HttpRequest request;
        request.url = server.ApiUrl(path);
        request.method = platform::HttpMethod::Post;
        request.form = std::move(form);
        if (!token.empty()) request.headers = {{"X-API-KEY", token}};
        auto started = std::chrono::steady_clock::now();
        auto transfer = client->Send(std::move(request));
        EXPECT_TRUE(sockettest::PumpUntil([&] { return transfer->IsDone(); }, [&] { client->Poll(); }));
        Reply reply{transfer->Status(), json::parse(transfer->Body(), nullptr, false)};
        reply.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return reply;
    }
    Reply Login(const std::string& username, const std::string& password) {
        return Post("/user/login", {{"username", username}, {"password", password}, {"platform", "Linux"}});
    }

    static devserver::DevServerOptions Recording(const testsupport::TempDir& folder) {
        devserver::DevServerOptions o;
        o.recordPath = (folder.Path() / "record.jsonl").string();
        return o;
    }

    testsupport::TempDir dir;
    devserver::DevServerOptions options = Recording(dir);
    devserver::DevServer server{options};
    devserver::ScriptedWorld world{server, {worldtest::Options(), true}};
    std::unique_ptr<platform::HttpClient> client;
};

TEST_F(AccountsTest, APasswordBuysATokenThatTradesForAFreshOneUntilLogout) {
    Reply login = Login("guest", "harbor");  // the user name in any case
    ASSERT_EQ(login.status, 200);
    EXPECT_EQ(login.body["tag"], "ok");
    std::string token = login.body["message"];
    EXPECT_EQ(token.rfind("local-", 0), 0u);
    EXPECT_NE(Login("Guest", "harbor").body["message"], token) << "every login hands out its own token";

    Reply fresh = Post("/user/token", {}, token);
    ASSERT_EQ(fresh.status, 200);
    std::string next = fresh.body["message"];
    EXPECT_NE(next, token);
    Reply stale = Post("/user/token", {}, token);
    EXPECT_EQ(stale.status, 401) << "the traded token is forgotten";
    EXPECT_EQ(stale.body["message"], Accounts::kSessionExpired);

    EXPECT_EQ(Post("/user/logout", {}, next).status, 200);
    EXPECT_EQ(Post("/user/token", {}, next).status, 401);
    EXPECT_EQ(Post("/user/token", {}).status, 401) << "no token, no session";
}

TEST_F(AccountsTest, WrongOrMissingCredentialsAndTheBrokenAndSlowAccounts) {
    struct Case {
        const char* username;
        const char* password;
        int status;
        const char* message;  // null: no envelope
    };
    const Case cases[] = {
        {"Guest", "Harbor", 401, Accounts::kWrongPassword},
        {"Nobody", "harbor", 401, Accounts::kWrongPassword},
        {"", "", 401, Accounts::kWrongPassword},
        {"Broken", "harbor", 500, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username);
        Reply reply = Login(c.username, c.password);
        EXPECT_EQ(reply.status, c.status);
        if (c.message) EXPECT_EQ(reply.body["message"], c.message);
        else EXPECT_TRUE(reply.body.is_discarded()) << "a broken server's reply has no body";
    }
    Reply slow = Login("Slowpoke", "harbor");
    EXPECT_EQ(slow.status, 200);
    EXPECT_GE(slow.seconds, 0.95);
}

TEST_F(AccountsTest, TheTestControlClosesEveryConnectionWithItsCode) {
    engine::Scene scene;
    auto& socket = scene.CreateObject("Network").AddComponent<network::GameSocket>();
    socket.caFile = server.CaFile();
    socket.Url = server.WsUrl("/?auth=&v=0&p=Linux&sp=19");
    std::vector<int> closes;
    socket.OnClosed.Add([&](int code) { closes.push_back(code); });
    socket.Connect();
    ASSERT_TRUE(server.WaitForConnections(1, 5));

    EXPECT_EQ(Post("/devserver/close", {{"code", "99"}}).status, 400);
    EXPECT_EQ(Post("/devserver/close", {{"code", "1002x"}}).status, 400);
    EXPECT_EQ(Post("/devserver/close", {{"code", "1002"}}).status, 200);
    ASSERT_TRUE(sockettest::PumpUntil([&] { return !closes.empty(); }, [&] { socket.Drain(); }));
    EXPECT_EQ(closes, std::vector<int>{1002});
}

TEST_F(AccountsTest, ThePasswordAndTheTokenNeverReachTheRecordFile) {
    std::string token = Login("Guest", "harbor").body["message"];
    Post("/user/token", {{"token", token}}, token);
    server.Stop();
    std::ifstream in(options.recordPath);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("harbor"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find(token), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(R"("password":"***")"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(R"("body":"password=***&platform=Linux&username=Guest")"), std::string::npos)
        << "the raw body is masked too";
}

}  // namespace
