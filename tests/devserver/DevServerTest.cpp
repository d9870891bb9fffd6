#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "devserver/DevServer.h"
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

TEST(DevServerTest, WritesItsCaAndMasksTheTokenInTheRecordFile) {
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
        platform::HttpRequest request;
        request.url = server.ApiUrl("/me");
        request.headers = {{"X-API-KEY", "secret-token"}};
        auto t = client.Send(request);
        for (int i = 0; i < 5000 && !t->IsDone(); ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(t->HasReply());
        EXPECT_EQ(t->Status(), 200);  // served from the fixture
        EXPECT_EQ(server.Records("request").at(0)["headers"]["X-API-KEY"], "secret-token");
    }
    std::ifstream record(options.recordPath);
    std::stringstream text;
    text << record.rdbuf();
    EXPECT_EQ(text.str().find("secret-token"), std::string::npos);
    EXPECT_NE(text.str().find(R"("X-API-KEY":"***")"), std::string::npos) << text.str();
    EXPECT_EQ(devserver::DevServer::Mask(""), "");
    EXPECT_EQ(devserver::DevServer::Mask("secret"), "***");
}

}  // namespace
