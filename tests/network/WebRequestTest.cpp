#include <gtest/gtest.h>

#include <optional>

#include "WebRequestTestSupport.h"
#include "network/records/DataCashStoreItems.h"
#include "platform/MemoryCredentialStore.h"
#include "support/LogCapture.h"

namespace network {
namespace {

class Caller : public engine::Component {};

// What one request's callbacks received.
struct Outcome {
    int successes = 0;
    int errors = 0;
    std::string message;
    std::string tag;
    std::string error;

    WebRequest::Success<std::string> OnSuccess() {
        return [this](std::string m, std::string t) {
            ++successes;
            message = std::move(m);
            tag = std::move(t);
        };
    }
    WebRequest::Failure OnError() {
        return [this](std::string e) {
            ++errors;
            error = std::move(e);
        };
    }
    int Calls() const { return successes + errors; }
};

class WebRequestTest : public webtest::LocalApiTest {
protected:
    void SetUp() override {
        LocalApiTest::SetUp();
        auto& options = WebRequest::CurrentOptions();
        options.credentials = &credentials;
        options.timeoutSeconds = 5.0;
        caller = &scene.CreateObject("window").AddComponent<Caller>();
        scene.RunFrame(1.0 / 60.0);
    }

    // Runs frames until the condition holds or a few real seconds pass.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5.0) {
        return RunFramesUntil(scene, condition, seconds);
    }
    // Starts a GET of text and runs until it ends (the routine finishes).
    void GetText(const std::string& path, Outcome& outcome, bool withError = true) {
        auto id = caller->StartRoutine(
            WebRequest::Get<std::string>(path, outcome.OnSuccess(), withError ? outcome.OnError() : nullptr));
        ASSERT_TRUE(RunUntil([&] { return !scene.routines.IsRunning(id); }));
    }

    platform::MemoryCredentialStore credentials;
    engine::Scene scene;
    Caller* caller = nullptr;
};

TEST_F(WebRequestTest, TokenHeaderOnlyWithAToken) {
    struct Case {
        const char* token;
        bool headerSent;
    };
    const Case cases[] = {{"", false}, {"abc+/=&token", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        server->ClearRecords();
        credentials.SetString("token", c.token);
        Outcome outcome;
        GetText("/chat/history/?channelId=" + WebRequest::EncodeQueryValue("g#1"), outcome);
        ASSERT_EQ(outcome.successes, 1) << outcome.error;
        auto records = server->Records("request");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["path"], "/chat/history/");
        EXPECT_EQ(records[0]["query"]["channelId"], "g#1");
        EXPECT_EQ(records[0]["headers"].contains("X-API-KEY"), c.headerSent);
        if (c.headerSent) {
            EXPECT_EQ(records[0]["headers"]["X-API-KEY"], c.token);
        }
    }
}

TEST_F(WebRequestTest, RepliesReachTheRightCallback) {
    struct Case {
        const char* name;
        devserver::HttpReply reply;
        bool withError;
        int successes;
        int errors;
        const char* text;  // message or error
        const char* tag;
    };
    const Case cases[] = {
        {"success", {200, R"({"tag":"ok","message":"saved"})"}, true, 1, 0, "saved", "ok"},
        {"null message", {200, R"({"tag":"ok","message":null})"}, true, 1, 0, "", "ok"},
        {"error status with envelope", {400, R"({"tag":"error","message":"Not enough gold"})"}, true, 0, 1,
         "Not enough gold", ""},
        {"error envelope without message", {403, R"({"tag":"error"})"}, true, 0, 1, "", ""},
        {"error status, empty body: the transport's text", {500, ""}, true, 0, 1, "HTTP 500", ""},
        {"no error callback: the error reply reaches success", {404, R"({"tag":"error","message":"Gone"})"}, false,
         1, 0, "Gone", "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->SetReply("/reply", c.reply);
        Outcome outcome;
        GetText("/reply", outcome, c.withError);
        EXPECT_EQ(outcome.successes, c.successes);
        EXPECT_EQ(outcome.errors, c.errors);
        EXPECT_EQ(c.errors ? outcome.error : outcome.message, c.text);
        EXPECT_EQ(outcome.tag, c.tag);
    }
}

TEST_F(WebRequestTest, TransportFailureGivesItsText) {
    devserver::HttpReply drop;
    drop.fail = true;
    server->SetReply("/drop", drop);
    Outcome outcome;
    GetText("/drop", outcome);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(outcome.error.find("HTTP "), std::string::npos) << outcome.error;
}

// A request that ends at once (here: an address the transport refuses outright) still answers on a later frame,
// never inside the call that started it, so the caller's own code after StartRoutine runs first.
TEST_F(WebRequestTest, CallbacksNeverRunInsideTheCallThatStartedTheRequest) {
    network::WebRequest::CurrentOptions().apiBase = "unsupported-scheme://127.0.0.1:1";
    Outcome outcome;
    caller->StartRoutine(WebRequest::Get<std::string>("/now", outcome.OnSuccess(), outcome.OnError()));
    EXPECT_EQ(outcome.errors, 0) << "answered while starting";
    ASSERT_TRUE(RunFramesUntil(scene, [&] { return outcome.errors > 0; }, 5));
}

TEST_F(WebRequestTest, UnreadableBodiesAreLoggedAndCallNothing) {
    struct Case {
        const char* name;
        devserver::HttpReply reply;
        bool withError;
    };
    const Case cases[] = {
        {"html on success", {200, "<html>Bad gateway</html>", "text/html"}, true},
        {"html on failure", {502, "<html>Bad gateway</html>", "text/html"}, true},
        {"html on failure without error callback", {502, "<html>Bad gateway</html>", "text/html"}, false},
        {"empty body on success", {200, ""}, true},
        {"not an envelope", {200, "[1,2]"}, true},
        {"message of the wrong shape", {200, R"({"tag":"ok","message":{"a":1}})"}, true},
        {"broken text in the reply", {500, "{\"tag\":\"Bad gateway\xff\xfe\"}"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->SetReply("/odd", c.reply);
        testsupport::LogCapture log;
        Outcome outcome;
        GetText("/odd", outcome, c.withError);
        EXPECT_EQ(outcome.Calls(), 0);
        EXPECT_TRUE(log.Contains("[WebRequest] GET /odd (status " + std::to_string(c.reply.status) + "): unreadable reply"))
            << testing::PrintToString(log.Texts());
        EXPECT_FALSE(log.Contains("Bad gateway"));
        for (const auto& line : log.Texts())
            for (unsigned char ch : line) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << line;
    }
    EXPECT_EQ(client->ActiveCount(), 0u);
}

TEST_F(WebRequestTest, StoppedRoutinesCallNothingBack) {
    devserver::HttpReply stall;
    stall.stall = true;
    server->SetReply("/slow", stall);
    Outcome outcome;
    caller->StartRoutine(WebRequest::Get<std::string>("/slow", outcome.OnSuccess(), outcome.OnError()));
    ASSERT_TRUE(RunUntil([&] { return server->Records("request").size() == 1; }));
    EXPECT_EQ(client->ActiveCount(), 1u);
    caller->StopAllRoutines();
    EXPECT_EQ(client->ActiveCount(), 0u);  // abandoned, not left to run
    for (int i = 0; i < 10; ++i) scene.RunFrame(1.0 / 60.0);
    EXPECT_EQ(outcome.Calls(), 0);
}

TEST_F(WebRequestTest, NothingIsSentUntilStarted) {
    Outcome outcome;
    {
        auto routine = WebRequest::Get<std::string>("/chat/history/", outcome.OnSuccess(), outcome.OnError());
        client->Poll();
    }
    EXPECT_EQ(client->ActiveCount(), 0u);
    EXPECT_EQ(outcome.Calls(), 0);
}

TEST_F(WebRequestTest, SlowReplyTimesOutThroughTheErrorPath) {
    devserver::HttpReply stall;
    stall.stall = true;
    server->SetReply("/slow", stall);
    WebRequest::CurrentOptions().timeoutSeconds = 0.3;
    Outcome outcome;
    GetText("/slow", outcome);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_NE(outcome.error.find("timed out"), std::string::npos) << outcome.error;
}

TEST_F(WebRequestTest, FormsKeepFieldOrderAndEncoding) {
    struct Case {
        WebRequest::Form form;
        const char* body;
    };
    const Case cases[] = {
        {{{"username", "a b&c=d"}, {"password", "p%+ü"}, {"platform", "Linux"}},
         "username=a%20b%26c%3Dd&password=p%25%2B%C3%BC&platform=Linux"},
        {{{"z", "1"}, {"a", "2"}}, "z=1&a=2"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server->ClearRecords();
        Outcome outcome;
        auto id = caller->StartRoutine(
            WebRequest::Post<std::string>("/user/login", c.form, outcome.OnSuccess(), outcome.OnError()));
        ASSERT_TRUE(RunUntil([&] { return !scene.routines.IsRunning(id); }));
        EXPECT_EQ(outcome.message, "local-session-token");
        auto records = server->Records("request");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["method"], "POST");
        EXPECT_EQ(records[0]["body"], c.body);
        EXPECT_EQ(records[0]["headers"]["Content-Type"], "application/x-www-form-urlencoded");
        for (const auto& [name, value] : c.form) EXPECT_EQ(records[0]["form"][name], value);
    }
}

TEST_F(WebRequestTest, ConcurrentRequestsEachGetTheirReply) {
    server->SetReply("/a", {200, R"({"tag":"a","message":"first"})"});
    server->SetReply("/b", {400, R"({"tag":"error","message":"second"})"});
    devserver::HttpReply stall;
    stall.stall = true;
    server->SetReply("/c", stall);
    Outcome a, b, c;
    std::optional<std::vector<DataCashStoreItems>> items;
    caller->StartRoutine(WebRequest::Get<std::string>("/c", c.OnSuccess(), c.OnError()));
    caller->StartRoutine(WebRequest::Get<std::string>("/a", a.OnSuccess(), a.OnError()));
    caller->StartRoutine(WebRequest::Get<std::string>("/b", b.OnSuccess(), b.OnError()));
    caller->StartRoutine(WebRequest::Get<std::vector<DataCashStoreItems>>(
        "/cash-store/items", [&](std::vector<DataCashStoreItems> m, std::string) { items = std::move(m); }));
    ASSERT_TRUE(RunUntil([&] { return a.Calls() && b.Calls() && items; }));
    EXPECT_EQ(a.message, "first");
    EXPECT_EQ(a.tag, "a");
    EXPECT_EQ(b.error, "second");
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[1].price.ToString(), "4.99");
    EXPECT_EQ(c.Calls(), 0);
    EXPECT_EQ(client->ActiveCount(), 1u);
    scene.Destroy(&caller->Object());  // the owner goes: its pending request goes with it
    scene.RunFrame(1.0 / 60.0);
    EXPECT_EQ(client->ActiveCount(), 0u);
    EXPECT_EQ(c.Calls(), 0);
}

TEST(WebRequestQueryTest, EncodesOneValueOnce) {
    struct Case {
        const char* value;
        const char* encoded;
    };
    const Case cases[] = {
        {"en", "en"},        {"", ""},           {"a b", "a%20b"},      {"x&lang=cs", "x%26lang%3Dcs"},
        {"50%", "50%25"},    {"ü", "%C3%BC"},    {"#/?", "%23%2F%3F"},  {"-_.~", "-_.~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(WebRequest::EncodeQueryValue(c.value), c.encoded);
    }
}

}  // namespace
}  // namespace network
