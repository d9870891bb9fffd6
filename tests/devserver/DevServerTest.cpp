#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/DownloadArea.h"
#include "platform/FileHash.h"
#include "devserver/QueryString.h"
#include "platform/HttpClient.h"
#include <chrono>
#include <sstream>
#include <thread>
#include "support/TempDir.h"

namespace {

TEST(QueryStringTest, DecodesKeysAndValues) {
    auto q = devserver::ParseQuery("auth=a%26b%2Bc&v=0.1.0&empty=&flag&sp=19");
    EXPECT_EQ(q["auth"], "a&b+c");
    EXPECT_EQ(q["v"], "0.1.0");
    EXPECT_EQ(q["empty"], "");
    EXPECT_EQ(q["flag"], "");
    EXPECT_EQ(q["sp"], "19");
    EXPECT_EQ(devserver::PercentDecode("100%"), "100%");
}

// Sends one request and runs the client until it is done.
std::shared_ptr<platform::HttpTransfer> Send(platform::HttpClient& client, platform::HttpRequest request) {
    auto t = client.Send(std::move(request));
    for (int i = 0; i < 5000 && !t->IsDone(); ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return t;
}

TEST(DevServerTest, WritesItsCaAndMasksEverySecretInTheRecordFile) {
    testsupport::TempDir dir;
    devserver::DevServerOptions options;
    options.caOut = (dir.Path() / "ca.pem").string();
    options.recordPath = (dir.Path() / "record.jsonl").string();
    {
        devserver::DevServer server(options);
        server.Start();
        std::ifstream ca(options.caOut);
        std::string first;
        std::getline(ca, first);
        EXPECT_EQ(first, "-----BEGIN CERTIFICATE-----");

        platform::HttpClientOptions clientOptions;
        clientOptions.caFile = options.caOut;
        platform::HttpClient client(clientOptions);
        platform::HttpRequest get;
        get.url = server.ApiUrl("/me?token=secret-query&lang=en");
        get.headers = {{"X-API-KEY", "secret-token"}, {"Authorization", "Bearer secret-bearer"}};
        auto t = Send(client, get);
        ASSERT_TRUE(t->HasReply());
        EXPECT_EQ(t->Status(), 200);  // served from the fixture
        EXPECT_EQ(server.Records("request").at(0)["headers"]["X-API-KEY"], "secret-token");

        platform::HttpRequest post;
        post.method = platform::HttpMethod::Post;
        post.url = server.ApiUrl("/user/login");
        post.form = {{"username", "anne"}, {"password", "secret-password"}, {"token", "secret-form"}};
        Send(client, post);
    }
    std::ifstream record(options.recordPath);
    std::stringstream text;
    text << record.rdbuf();
    for (const char* secret : {"secret-token", "secret-bearer", "secret-query", "secret-password", "secret-form"})
        EXPECT_EQ(text.str().find(secret), std::string::npos) << secret << " in " << text.str();
    EXPECT_NE(text.str().find(R"("X-API-KEY":"***")"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(R"("lang":"en")"), std::string::npos) << "other query keys stay readable";
    EXPECT_NE(text.str().find("username=anne"), std::string::npos) << "other form fields stay readable";
    EXPECT_EQ(devserver::DevServer::Mask(""), "");
    EXPECT_EQ(devserver::DevServer::Mask("secret"), "***");
}

TEST(DevServerTest, ServesOnlyFilesInsideItsFixturesFolder) {
    testsupport::TempDir dir;
    {
        std::ofstream outside(dir.Path() / "outside.json");
        outside << R"({"secret": true})";
    }
    const std::string outsideName = (dir.Path() / "outside").string();  // an absolute path, no extension
    devserver::DevServerOptions options;
    options.caOut = (dir.Path() / "ca.pem").string();
    devserver::DevServer server(options);
    server.Start();
    platform::HttpClientOptions clientOptions;
    clientOptions.caFile = options.caOut;
    platform::HttpClient client(clientOptions);
    struct Case {
        std::string path;
        long status;
    };
    const Case cases[] = {
        {"/me", 200},
        {"/" + outsideName, 404},
        {"/../fixtures/me", 404},
        {"/user/./info", 404},
        {"/user//info", 404},
        {"/m%65", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::HttpRequest get;
        get.url = server.ApiUrl(c.path);
        auto t = Send(client, get);
        ASSERT_TRUE(t->HasReply());
        EXPECT_EQ(t->Status(), c.status);
        EXPECT_EQ(t->Body().find("secret"), std::string::npos);
    }
}

// The website's download area: the version text, the package and its digest, which fits the package served;
// a fixtures folder without them answers 404.
TEST(DevServerTest, ServesTheDownloadAreaWithTheDigestOfItsPackage) {
    testsupport::TempDir dir;
    devserver::DevServerOptions options;
    options.caOut = (dir.Path() / "ca.pem").string();
    devserver::DevServer server(options);
    server.Start();
    platform::HttpClient client(platform::HttpClientOptions{options.caOut});
    auto get = [&](const std::string& path) {
        platform::HttpRequest request;
        request.url = server.ApiUrl(path);
        return Send(client, request);
    };
    auto version = get(devserver::DownloadArea::kVersionPath);
    auto package = get(devserver::DownloadArea::kPackagePath);
    auto digest = get(devserver::DownloadArea::kDigestPath);
    ASSERT_TRUE(version->HasReply() && package->HasReply() && digest->HasReply());
    EXPECT_EQ(version->Body(), "0.2.0\n");
    EXPECT_EQ(package->Status(), 200);
    EXPECT_NE(package->Body().find("versionName: 0.2.0"), std::string::npos);
    std::ofstream(dir.Path() / "package", std::ios::binary) << package->Body();
    EXPECT_EQ(digest->Body(), *platform::FileHash::Sha256Hex(dir.Path() / "package") + "  TDR_Android.apk\n");

    devserver::DevServerOptions bare = options;
    bare.fixturesDir = dir.Path().string();
    bare.caOut = (dir.Path() / "bare-ca.pem").string();
    devserver::DevServer empty(bare);
    empty.Start();
    platform::HttpClient bareClient(platform::HttpClientOptions{bare.caOut});
    for (const char* path : {devserver::DownloadArea::kVersionPath, devserver::DownloadArea::kPackagePath,
                             devserver::DownloadArea::kDigestPath}) {
        SCOPED_TRACE(path);
        platform::HttpRequest request;
        request.url = empty.ApiUrl(path);
        auto t = Send(bareClient, request);
        ASSERT_TRUE(t->HasReply());
        EXPECT_EQ(t->Status(), 404);
    }
}

}  // namespace
