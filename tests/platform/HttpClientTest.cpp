#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "devserver/DevServer.h"
#include "platform/HttpClient.h"
#include "platform/PendingRequest.h"
#include "support/TempDir.h"

namespace {

using platform::HttpClient;
using platform::HttpMethod;
using platform::HttpRequest;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Start();
        platform::HttpClientOptions options;
        options.caFile = server.CaFile();
        client = std::make_unique<HttpClient>(options);
    }

    // Polls like the frame loop does until the transfer ends.
    void Finish(platform::HttpTransfer& t, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!t.IsDone() && std::chrono::steady_clock::now() < deadline) {
            client->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(t.IsDone());
    }

    devserver::DevServer server;
    std::unique_ptr<HttpClient> client;
};

TEST_F(HttpClientTest, GetSendsHeadersIncludingEmptyOnesAndReadsEveryStatus) {
    struct Case {
        int status;
        std::string body;
    };
    const Case cases[] = {{200, R"({"ok":true})"}, {401, R"({"tag":"error","message":"Bad token"})"}, {500, "oops"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.ClearRecords();
        server.SetReply("/thing", {c.status, c.body});
        HttpRequest request;
        request.url = server.ApiUrl("/thing?x=1");
        request.headers = {{"X-API-KEY", ""}, {"X-Other", "v a&l"}};
        auto t = client->Send(request);
        Finish(*t);
        EXPECT_TRUE(t->HasReply());
        EXPECT_EQ(t->Status(), c.status);
        EXPECT_EQ(t->Body(), c.body);
        auto r = server.Records("request").at(0);
        EXPECT_EQ(r["method"], "GET");
        EXPECT_EQ(r["path"], "/thing");
        EXPECT_EQ(r["query"]["x"], "1");
        ASSERT_TRUE(r["headers"].contains("X-API-KEY"));
        EXPECT_EQ(r["headers"]["X-API-KEY"], "");
        EXPECT_EQ(r["headers"]["X-Other"], "v a&l");
    }
}

TEST_F(HttpClientTest, FormPostIsUrlEncoded) {
    HttpRequest request;
    request.url = server.ApiUrl("/user/login");
    request.method = HttpMethod::Post;
    request.form = {{"username", "Anne Bonny"}, {"password", "a&b=c+d%"}};
    auto t = client->Send(request);
    Finish(*t);
    auto r = server.Records("request").at(0);
    EXPECT_EQ(r["method"], "POST");
    EXPECT_EQ(r["headers"]["Content-Type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(r["form"]["username"], "Anne Bonny");
    EXPECT_EQ(r["form"]["password"], "a&b=c+d%");
}

TEST_F(HttpClientTest, TransportFailuresEndWithTheirText) {
    server.SetReply("/stall", devserver::HttpReply::Stalled());
    server.SetReply("/fail", devserver::HttpReply::Failed());
    struct Case {
        const char* name;
        std::string url;
        double timeout;
        std::string fragment;
        bool timedOut;
    };
    int closedPort = [] {
        devserver::DevServer gone;
        gone.Start();
        int p = gone.ApiPort();
        gone.Stop();
        return p;
    }();
    const Case cases[] = {
        {"stalled reply", server.ApiUrl("/stall"), 0.3, "timed out", true},
        {"dropped connection", server.ApiUrl("/fail"), 5, "", false},
        {"refused", "https://127.0.0.1:" + std::to_string(closedPort) + "/me", 5, "", false},
        {"bad header", "", 5, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url.empty() ? server.ApiUrl("/me") : c.url;
        if (c.url.empty()) request.headers = {{"X-Bad", "a\r\nInjected: 1"}};
        request.timeoutSeconds = c.timeout;
        auto t = client->Send(request);
        Finish(*t);
        EXPECT_FALSE(t->HasReply());
        EXPECT_EQ(t->Status(), 0);
        EXPECT_FALSE(t->Error().empty());
        EXPECT_NE(t->Error().find(c.fragment), std::string::npos) << t->Error();
        EXPECT_EQ(t->TimedOut(), c.timedOut);
    }
}

TEST_F(HttpClientTest, UnknownCaIsRefused) {
    HttpClient plain;  // system trust store only
    HttpRequest request;
    request.url = server.ApiUrl("/me");
    auto t = plain.Send(request);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!t->IsDone() && std::chrono::steady_clock::now() < deadline) {
        plain.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(t->IsDone());
    EXPECT_FALSE(t->HasReply());
    EXPECT_TRUE(server.Records("request").empty());
}

TEST_F(HttpClientTest, TheSharedClientTakesNewOptionsAfterItsFirstUse) {
    HttpRequest request;
    request.url = server.ApiUrl("/me");
    auto once = [&] {
        HttpClient& shared = HttpClient::Current();
        auto t = shared.Send(request);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!t->IsDone() && std::chrono::steady_clock::now() < deadline) {
            shared.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return t->IsDone() && t->HasReply();
    };
    HttpClient::ConfigureCurrent({});
    EXPECT_FALSE(once()) << "the server's CA is not trusted yet";
    platform::HttpClientOptions options;
    options.caFile = server.CaFile();
    HttpClient::ConfigureCurrent(options);
    EXPECT_TRUE(once());
}

TEST_F(HttpClientTest, AbandonEndsATransferAtOnce) {
    server.SetReply("/stall", devserver::HttpReply::Stalled());
    HttpRequest request;
    request.url = server.ApiUrl("/stall");
    auto t = client->Send(request);
    for (int i = 0; i < 20; ++i) {
        client->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    t->Abandon();
    EXPECT_TRUE(t->IsDone());
    EXPECT_TRUE(t->Abandoned());
    EXPECT_EQ(client->ActiveCount(), 0u);
    client->Poll();
    EXPECT_EQ(t->Error(), "abandoned");
}

TEST_F(HttpClientTest, DownloadStreamsToAFileWithProgress) {
    testsupport::TempDir dir;
    std::string body(3 * 1024 * 1024 + 17, 'x');
    server.SetReply("/download/pack.bin", {200, body, "application/octet-stream"});
    HttpRequest request;
    request.url = server.ApiUrl("/download/pack.bin");
    request.downloadPath = (dir.Path() / "pack.bin.new").string();
    auto t = client->Send(request);
    Finish(*t);
    ASSERT_TRUE(t->HasReply());
    EXPECT_TRUE(t->Body().empty());
    EXPECT_EQ(t->BytesReceived(), static_cast<std::int64_t>(body.size()));
    EXPECT_EQ(t->BytesTotal(), static_cast<std::int64_t>(body.size()));
    EXPECT_DOUBLE_EQ(t->Progress(), 1.0);
    std::ifstream in(request.downloadPath, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), body);
}

// A download without a whole-transfer limit still ends when the peer goes silent, through the error path,
// and leaves no partial file behind.
TEST_F(HttpClientTest, ADownloadThatStallsEndsAsTimedOut) {
    testsupport::TempDir dir;
    server.SetReply("/download/pack.bin", devserver::HttpReply::StalledAfter(std::string(100000, 'x'), 1000));
    HttpRequest request;
    request.url = server.ApiUrl("/download/pack.bin");
    request.downloadPath = (dir.Path() / "pack.bin.new").string();
    request.timeoutSeconds = 0;
    request.stallSeconds = 1.0;  // room for a loaded machine's TLS handshake before the first byte
    auto t = client->Send(request);
    Finish(*t);
    EXPECT_FALSE(t->HasReply());
    EXPECT_TRUE(t->TimedOut());
    EXPECT_NE(t->Error().find("No data received"), std::string::npos) << t->Error();
    EXPECT_EQ(t->BytesReceived(), 1000);
    EXPECT_FALSE(std::filesystem::exists(request.downloadPath));
    EXPECT_EQ(client->ActiveCount(), 0u);
}

TEST_F(HttpClientTest, APlainGetReadsTextWithItsOwnTimeOutAndNoHeaders) {
    server.SetReply("/download/version.txt", {200, " 1.2.3\n", "text/plain"});
    server.SetReply("/missing", {404, "gone", "text/plain"});
    server.SetReply("/stall", devserver::HttpReply::Stalled());
    struct Case {
        std::string path;
        bool ok;
        std::string text, errorFragment;
    };
    const Case cases[] = {
        {"/download/version.txt", true, " 1.2.3\n", ""},
        {"/missing", false, "gone", "HTTP 404"},
        {"/stall", false, "", "timed out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server.ClearRecords();
        platform::PendingRequest request(platform::PendingRequest::PlainGet(server.ApiUrl(c.path), 0.5),
                                         client.get());
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.Done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(request.Done());
        EXPECT_EQ(request.Ok(), c.ok);
        EXPECT_EQ(request.Text(), c.text);
        if (c.ok) EXPECT_EQ(request.Error(), "");
        else EXPECT_NE(request.Error().find(c.errorFragment), std::string::npos) << request.Error();
        auto records = server.Records("request");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_FALSE(records[0]["headers"].contains("X-API-KEY"));
    }
}

TEST_F(HttpClientTest, APendingRequestThatGoesAbandonsItsTransfer) {
    server.SetReply("/stall", devserver::HttpReply::Stalled());
    {
        platform::PendingRequest request(platform::PendingRequest::PlainGet(server.ApiUrl("/stall"), 0), client.get());
        EXPECT_FALSE(request.Done());
        EXPECT_EQ(client->ActiveCount(), 1u);
    }
    EXPECT_EQ(client->ActiveCount(), 0u);
}

TEST(HttpClientEncodeTest, FormEncodingEscapesEverythingButUnreserved) {
    EXPECT_EQ(HttpClient::EncodeForm({{"a b", "1&2"}, {"t", "+#%~._-"}}), "a%20b=1%262&t=%2B%23%25~._-");
}

// The shared client lives for the process; new options (another server's CA, the defaults after a reset) hold
// for its next transfers.
TEST_F(HttpClientTest, TheSharedClientTakesNewOptionsForItsNextTransfers) {
    server.SetReply("/thing", {200, "ok", "text/plain"});
    auto get = [&] {
        HttpRequest request;
        request.url = server.ApiUrl("/thing");
        auto t = HttpClient::Current().Send(request);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!t->IsDone() && std::chrono::steady_clock::now() < deadline) {
            HttpClient::Current().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return t;
    };
    HttpClient::ConfigureCurrent({});
    EXPECT_FALSE(get()->HasReply());  // the local server's CA is not trusted
    HttpClient::ConfigureCurrent({server.CaFile()});
    EXPECT_TRUE(get()->HasReply());
}

}  // namespace
