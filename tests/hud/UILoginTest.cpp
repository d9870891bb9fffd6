// The login screen against the local server's fixture accounts: the view the stored token chooses, login and
// connect with their replies and failures, the hand-over to the network object, log-out, the links, and
// what the form and the welcome view look like.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HudTestScene.h"
#include "devserver/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/InputActions.h"
#include "engine/Utf8.h"
#include "hud/Build.h"
#include "hud/UICriticalAlert.h"
#include "hud/UILogin.h"
#include "network/ServerEndpoints.h"
#include "network/SocketTestSupport.h"
#include "network/WebRequestTestSupport.h"
#include "network/web/WebRequest.h"
#include "platform/Browser.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"
#include "platform/MemoryCredentialStore.h"
#include "platform/RecordingBrowser.h"
#include "scene/ProjectInputActions.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/text/RichText.h"
#include "uikit/UIFactory.h"

namespace {

using hud::UILogin;
using hudtest::HudScene;

// Counts the network object's enables: the session's address is rebuilt on each.
class EnableProbe : public engine::Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// The suite's local server runs the scripted world, whose accounts answer the sign-in.
class UILoginTest : public webtest::LocalApiTest {
protected:
    static void SetUpTestSuite() {
        server = new devserver::DevServer();
        world = new devserver::ScriptedWorld(*server, {{}, true});
        world->Start();
        server->Start();
    }
    static void TearDownTestSuite() {
        delete world;  // stops the server its hooks run on
        world = nullptr;
        LocalApiTest::TearDownTestSuite();
    }

    void SetUp() override {
        LocalApiTest::SetUp();
        auto& options = network::WebRequest::CurrentOptions();
        options.credentials = &credentials;
        platform::CredentialStore::SetCurrent(&credentials);
        platform::Browser::SetCurrent(&browser);
        uikit::UIFactory::translateText = [](const std::string& text) { return text; };
        scene::ProjectInputActions::Build(engine::InputActions::Current());
        network = &s.scene.CreateObject("Network");
        network->SetActive(false);
        probe = &network->AddComponent<EnableProbe>();
    }

    // The login screen as the assembly wires it, enabled as the starter does.
    UILogin& Open() {
        login = &s.AddDocumentUnit<UILogin>("UILogin", hud::kLoginSortOrder, false);
        login->uiCriticalAlert = &alert;
        login->network = network;
        login->Object().SetActive(true);
        return *login;
    }

    bool FramesUntil(const std::function<bool()>& done) {
        return sockettest::PumpUntil(done, [&] { s.Frames(); });
    }
    bool RequestsDone() {
        return FramesUntil([&] { return s.scene.routines.Count() == 0; });
    }

    std::vector<ui::TextField*> Fields() { return login->viewContainer->QueryAll<ui::TextField>(); }
    ui::Button* ButtonWith(const std::string& text) {
        for (ui::Button* b : login->viewContainer->QueryAll<ui::Button>())
            if (b->Text() == text) return b;
        return nullptr;
    }
    ui::Label* TextWith(const std::string& text) {
        for (ui::Label* l : login->viewContainer->QueryAll<ui::Label>())
            if (l->Text() == text) return l;
        return nullptr;
    }
    bool FormShown() { return Fields().size() == 2 && ButtonWith("LOGIN"); }
    bool WelcomeShown() { return Fields().empty() && ButtonWith("CONNECT"); }
    std::string AlertText() {
        auto labels = HudScene::PanelOf(alert).Root().QueryAll<ui::Label>();
        std::string text;
        for (ui::Label* l : labels) text += (text.empty() ? "" : "|") + l->Text();
        return text;
    }
    void LogIn(const std::string& username, const std::string& password) {
        Fields()[0]->SetValue(username);
        Fields()[1]->SetValue(password);
        HudScene::Click(*ButtonWith("LOGIN"));
    }
    std::string Token() { return credentials.GetString(UILogin::kTokenKey); }
    std::string Username() { return s.settings.GetString(UILogin::kUsernameKey); }

    inline static devserver::ScriptedWorld* world = nullptr;
    platform::MemoryCredentialStore credentials;
    platform::RecordingBrowser browser;
    HudScene s;
    hud::UICriticalAlert& alert = s.AddDocumentUnit<hud::UICriticalAlert>("UICriticalAlert", hud::kAlertSortOrder);
    engine::SceneObject* network = nullptr;
    EnableProbe* probe = nullptr;
    UILogin* login = nullptr;
};

TEST_F(UILoginTest, TheStoredTokenChoosesTheViewAndTheMapsAreOffWhileItShows) {
    struct Case {
        const char* name;
        bool stored;
        const char* token;
        bool welcome;
    };
    const Case cases[] = {{"absent", false, "", false}, {"empty", true, "", false}, {"one character", true, "x", true}};
    auto& actions = engine::InputActions::Current();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        credentials.DeleteKey(UILogin::kTokenKey);
        if (c.stored) credentials.SetString(UILogin::kTokenKey, c.token);
        UILogin& screen = login ? *login : Open();
        screen.Object().SetActive(true);
        EXPECT_EQ(WelcomeShown(), c.welcome);
        EXPECT_EQ(FormShown(), !c.welcome);
        EXPECT_FALSE(actions.FindActionMap("Controller")->Enabled());
        EXPECT_FALSE(actions.FindActionMap("Chat")->Enabled());
        EXPECT_EQ(HudScene::PanelOf(screen).Root().ChildCount(), 1) << "one frame, however often it is enabled";

        screen.Object().SetActive(false);
        EXPECT_TRUE(actions.FindActionMap("Controller")->Enabled());
        EXPECT_FALSE(actions.FindActionMap("Chat")->Enabled());
        EXPECT_EQ(screen.viewContainer->ChildCount(), 0);
    }
}

TEST_F(UILoginTest, TheFormLogsInWithTheNameAsTypedAndTheTokenGoesOnlyToTheCredentialStore) {
    Open();
    s.RenderAll();
    ASSERT_TRUE(s.view.SavePng("hud-login-form"));
    ui::TextField* username = Fields()[0];
    EXPECT_TRUE(username->IsFocused()) << "the user name takes the keyboard";
    EXPECT_TRUE(Fields()[1]->IsPassword());
    EXPECT_EQ(username->Placeholder(), "Username");
    // stored in 0-255 channels, drawn clamped: white
    EXPECT_EQ(TextWith("Create your account")->Resolved().ink.color, (ui::Color{1, 1, 1, 1}));

    LogIn("guest", "harbor");
    ASSERT_TRUE(FramesUntil([&] { return WelcomeShown(); }));
    EXPECT_EQ(Username(), "guest") << "as typed, not as the server spells it";
    EXPECT_EQ(Token().rfind("local-", 0), 0u);
    EXPECT_FALSE(s.settings.HasKey(UILogin::kTokenKey));
    EXPECT_FALSE(network->ActiveSelf()) << "the player still has to connect";
    ASSERT_NE(TextWith(" guest"), nullptr);

    auto request = server->Records("request").at(0);
    EXPECT_EQ(request["path"], "/user/login");
    EXPECT_EQ(request["form"]["platform"], s.scene.app.platform);
    EXPECT_FALSE(request["headers"].contains("X-API-KEY")) << "no token yet, no header";
}

TEST_F(UILoginTest, FailedLoginsShowTheAlertAndLeaveFormAndStoreAlone) {
    Open();
    struct Case {
        const char* username;
        const char* password;
        std::string alert;
    };
    const Case cases[] = {
        {"", "", std::string("Login Error!|") + devserver::Accounts::kWrongPassword + "|OK"},
        {"Guest", "wrong", std::string("Login Error!|") + devserver::Accounts::kWrongPassword + "|OK"},
        {"Broken", "harbor", "Login Error!|HTTP 500|OK"},  // no body: the transport's text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username);
        server->ClearRecords();
        alert.Close();
        LogIn(c.username, c.password);
        ASSERT_TRUE(FramesUntil([&] { return !AlertText().empty(); }));
        EXPECT_EQ(AlertText(), c.alert);
        EXPECT_TRUE(FormShown());
        EXPECT_EQ(Fields()[0]->Value(), c.username);
        EXPECT_EQ(Fields()[1]->Value(), c.password);
        EXPECT_EQ(Token(), "");
        EXPECT_FALSE(s.settings.HasKey(UILogin::kUsernameKey));
        auto form = server->Records("request").at(0)["form"];
        EXPECT_EQ(form.size(), 3u) << "empty fields still post";
        EXPECT_EQ(form["username"], c.username);
    }
}

TEST_F(UILoginTest, OnlyTheNewestOfOverlappingLoginsSetsTheToken) {
    Open();
    LogIn("Slowpoke", "harbor");  // answers a second late
    LogIn("Anne", "revenge");
    ASSERT_TRUE(FramesUntil([&] { return WelcomeShown(); }));
    std::string anne = Token();
    ASSERT_TRUE(RequestsDone());  // the older reply is in too
    EXPECT_EQ(Token(), anne);
    EXPECT_EQ(Username(), "Anne");
    EXPECT_NE(TextWith(" Anne"), nullptr);
    EXPECT_EQ(server->Records("request").size(), 2u);
}

TEST_F(UILoginTest, ConnectTradesTheTokenAndHandsOverToTheNetworkObject) {
    Open();
    LogIn("Anne", "revenge");
    ASSERT_TRUE(FramesUntil([&] { return WelcomeShown(); }));
    std::string loginToken = Token();
    s.RenderAll();
    ASSERT_TRUE(s.view.SavePng("hud-login-welcome"));
    EXPECT_TRUE(ButtonWith("CONNECT")->IsFocused());

    server->ClearRecords();
    HudScene::Click(*ButtonWith("CONNECT"));
    ASSERT_TRUE(FramesUntil([&] { return !login->Object().ActiveSelf(); }));
    EXPECT_TRUE(network->ActiveSelf());
    EXPECT_EQ(probe->enables, 1);
    EXPECT_NE(Token(), loginToken);
    EXPECT_EQ(Token().rfind("local-", 0), 0u);
    auto request = server->Records("request").at(0);
    EXPECT_EQ(request["path"], "/user/token");
    EXPECT_EQ(request["headers"]["X-API-KEY"], loginToken);
    EXPECT_TRUE(request["form"].empty());
    EXPECT_TRUE(engine::InputActions::Current().FindActionMap("Controller")->Enabled());

    // back from the session (a logged-out close): the stored token offers the welcome view again, and a
    // connect while the network object is active only stores the token and hides the screen
    login->Object().SetActive(true);
    ASSERT_TRUE(WelcomeShown());
    HudScene::Click(*ButtonWith("CONNECT"));
    ASSERT_TRUE(FramesUntil([&] { return !login->Object().ActiveSelf(); }));
    EXPECT_EQ(probe->enables, 1) << "the active network object is left as it is";
}

TEST_F(UILoginTest, ADoubleClickedConnectHandsOverWithTheFirstFreshToken) {
    Open();
    LogIn("Anne", "revenge");
    ASSERT_TRUE(FramesUntil([&] { return WelcomeShown(); }));
    ui::Button* connect = ButtonWith("CONNECT");
    ASSERT_NE(connect, nullptr);
    HudScene::Click(*connect);
    // a loopback reply can come back inside the first click's request, handing over at once: then there is no
    // button left for a second click
    if (connect->GetPanel()) HudScene::Click(*connect);
    ASSERT_TRUE(FramesUntil([&] { return !login->Object().ActiveSelf(); }));
    EXPECT_TRUE(network->ActiveSelf());
    EXPECT_EQ(AlertText(), "") << "the second trade of the same token is refused, and that is not news";
    // the stored token is one the server still knows
    server->ClearRecords();
    std::string error;
    std::optional<std::string> fresh;
    network->AddComponent<EnableProbe>().StartRoutine(network::WebRequest::Post<std::string>(
        "/user/token", {}, [&](std::string token, std::string) { fresh = token; },
        [&](std::string e) { error = e; }));
    ASSERT_TRUE(FramesUntil([&] { return fresh || !error.empty(); }));
    EXPECT_TRUE(fresh.has_value()) << error;
}

TEST_F(UILoginTest, ARefusedConnectWaitsForAnotherStillOnItsWay) {
    devserver::HttpReply late{200, R"({"tag":"ok","message":"fresh"})"};
    late.delaySeconds = 0.3;
    server->SetReply("/user/token", late);
    credentials.SetString(UILogin::kTokenKey, "old-token");
    Open();
    HudScene::Click(*ButtonWith("CONNECT"));
    ASSERT_TRUE(FramesUntil([&] { return server->Records("request").size() == 1; }));
    server->SetReply("/user/token", {401, R"({"tag":"error","message":"refused"})"});
    HudScene::Click(*ButtonWith("CONNECT"));
    ASSERT_TRUE(FramesUntil([&] { return !login->Object().ActiveSelf(); }));
    EXPECT_EQ(Token(), "fresh");
    EXPECT_TRUE(network->ActiveSelf());
    EXPECT_EQ(AlertText(), "");
}

TEST_F(UILoginTest, AFailedConnectForgetsTheTokenAndFallsBackToTheForm) {
    credentials.SetString(UILogin::kTokenKey, "expired");
    Open();
    HudScene::Click(*ButtonWith("CONNECT"));
    ASSERT_TRUE(FramesUntil([&] { return !AlertText().empty(); }));
    EXPECT_EQ(AlertText(), std::string("Login Error!|") + devserver::Accounts::kSessionExpired + "|OK");
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(Token(), "");
    EXPECT_FALSE(network->ActiveSelf());
    s.RenderAll();
    ASSERT_TRUE(s.view.SavePng("hud-login-error"));

    login->Object().SetActive(false);
    login->Object().SetActive(true);
    EXPECT_TRUE(FormShown()) << "a stale token is never offered twice";
}

TEST_F(UILoginTest, LogOutForgetsAtOnceWhateverTheServerSays) {
    credentials.SetString(UILogin::kTokenKey, "old-token");
    s.settings.SetString(UILogin::kUsernameKey, "Anne");
    Open();
    HudScene::Click(*TextWith("(logout)"));
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(Token(), "");
    EXPECT_EQ(Username(), "");
    ASSERT_TRUE(RequestsDone());
    EXPECT_EQ(server->Records("request").at(0)["headers"]["X-API-KEY"], "old-token") << "sent before forgetting";

    // offline: the post fails without a word
    int closedPort = [] {
        devserver::DevServer gone;
        gone.Start();
        int port = gone.ApiPort();
        gone.Stop();
        return port;
    }();
    network::WebRequest::CurrentOptions().apiBase = "https://127.0.0.1:" + std::to_string(closedPort);
    credentials.SetString(UILogin::kTokenKey, "another");
    login->Object().SetActive(false);
    login->Object().SetActive(true);
    HudScene::Click(*TextWith("(logout)"));
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(Token(), "");
    ASSERT_TRUE(RequestsDone());
    EXPECT_EQ(AlertText(), "");
}

TEST_F(UILoginTest, ALogOutDropsAConnectStillOnItsWay) {
    devserver::HttpReply late{200, R"({"tag":"ok","message":"late-token"})"};
    late.delaySeconds = 0.3;
    server->SetReply("/user/token", late);
    credentials.SetString(UILogin::kTokenKey, "old-token");
    Open();
    HudScene::Click(*ButtonWith("CONNECT"));
    HudScene::Click(*TextWith("(logout)"));
    ASSERT_TRUE(RequestsDone());
    EXPECT_EQ(server->Records("request").size(), 2u);
    EXPECT_EQ(Token(), "");
    EXPECT_FALSE(network->ActiveSelf());
    EXPECT_TRUE(login->Object().ActiveSelf());
    EXPECT_TRUE(FormShown());
}

TEST_F(UILoginTest, AStoredNameWithTagsIsGreetedAsWritten) {
    credentials.SetString(UILogin::kTokenKey, "x");
    s.settings.SetString(UILogin::kUsernameKey, "<color=red>Anne</b>");
    Open();
    ui::Label* name = login->viewContainer->QueryAll<ui::Label>().at(1);
    std::u32string shown;
    for (const auto& span : ui::RichText::Parse(name->Text(), {}, true)) shown += span.text;
    EXPECT_EQ(engine::utf8::Encode(shown), " <color=red>Anne</b>");
}

TEST_F(UILoginTest, TheLinksOpenTheWebsiteAndTheForum) {
    const auto& endpoints = network::ServerEndpoints::Current();
    Open();
    HudScene::Click(*TextWith("Create your account"));
    HudScene::Click(*TextWith("Lost password"));
    credentials.SetString(UILogin::kTokenKey, "x");
    login->Object().SetActive(false);
    login->Object().SetActive(true);
    HudScene::Click(*TextWith("forum"));
    EXPECT_EQ(browser.opened, (std::vector<std::string>{endpoints.website + "#register",
                                                        endpoints.forum + "/app.php/user/forgot_password",
                                                        endpoints.forum}));
}

}  // namespace
