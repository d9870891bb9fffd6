// The whole client, headless, from its start to the live map through the login screen, against the local
// server's fixture accounts; then the server's test control closes the socket as for an outdated client and
// the client is back on the login screen under the alert. Screenshots: "screenshots/sign_in_*.png".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalWorld.h"
#include "hud/UICriticalAlert.h"
#include "platform/HttpClient.h"
#include "ui/UIDocument.h"
#include "ui/controls/Label.h"
#include "world/WebSocketConnection.h"

namespace {

class SignInEndToEnd : public localworld::LocalWorld {
protected:
    SignInEndToEnd() : LocalWorld({}, "sign_in_") {}

    std::vector<std::string> AlertTexts() const {
        std::vector<std::string> texts;
        auto* alert = engine.scene.FindObjectOfType<hud::UICriticalAlert>();
        if (!alert) return texts;
        for (ui::Label* l : alert->GetComponent<ui::UIDocument>()->RootVisualElement().QueryAll<ui::Label>())
            texts.push_back(l->Text());
        return texts;
    }
    // The server's test control, as a developer calls it.
    long Control(const std::string& code) {
        platform::HttpClient http(platform::HttpClientOptions{server.CaFile()});
        platform::HttpRequest request;
        request.url = server.ApiUrl("/devserver/close");
        request.method = platform::HttpMethod::Post;
        request.form = {{"code", code}};
        auto transfer = http.Send(std::move(request));
        sockettest::PumpUntil([&] { return transfer->IsDone(); }, [&] { http.Poll(); });
        return transfer->Status();
    }
};

TEST_F(SignInEndToEnd, TheFormSignsInAndSailsAndAnOutdatedCloseBringsTheLoginScreenBack) {
    ASSERT_TRUE(RunUntil([&] { return FormShown(); }, 120));
    Shot("1_form");
    EXPECT_FALSE(client.Network().ActiveSelf());
    EXPECT_EQ(server.ConnectionCount(), 0u) << "nothing connects before the hand-over";
    EXPECT_TRUE(server.Records("request").empty());

    LogInOnForm("guest", "harbor");
    Shot("2_welcome");
    ConnectFromWelcome();
    EXPECT_EQ(world::MapNetwork::mapData.name.value_or(""), "Harbor");
    EXPECT_TRUE(client.Network().ActiveSelf());
    RunUntil([] { return false; }, 60);  // the ships fade in
    Shot("3_map");
    std::string token = client.credentials.GetString("token");
    auto connection = server.Records("connection").back();
    EXPECT_EQ(connection["query"]["auth"], token) << "the session connects with the fresh token";

    ASSERT_EQ(Control("1002"), 200);
    ASSERT_TRUE(RunUntil([&] { return Login()->Object().ActiveSelf() && !AlertTexts().empty(); }, 120));
    EXPECT_FALSE(client.Network().ActiveSelf());
    const std::string website = network::ServerEndpoints::Current().website;
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Alert",
                                                      "Game client version is outdated.\n\nTo update, go to " +
                                                          website + ", download the new APK, and install it.",
                                                      "OK"}));
    // the token is still stored: the login screen offers to connect again
    EXPECT_NE(LoginButton("CONNECT"), nullptr);
    Shot("4_outdated");
    std::size_t connections = server.ConnectionCount();
    RunUntil([] { return false; }, 240);
    EXPECT_EQ(server.ConnectionCount(), connections) << "nothing reconnects behind the login screen";
}

}  // namespace
