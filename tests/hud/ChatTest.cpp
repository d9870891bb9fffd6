// The chat window: which channel's lines it shows, folding, following the newest line, the typed lines with
// their commands and keys, and, against the local server, the echo and the history of each channel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "HudTestScene.h"
#include "HudWorld.h"
#include "LocalServerScene.h"
#include "engine/InputActions.h"
#include "hud/Build.h"
#include "hud/Chat.h"
#include "hud/PortalPageRequests.h"
#include "hud/UICriticalAlert.h"
#include "scene/Game.h"
#include "scene/MapEntity.h"
#include "scene/ProjectInputActions.h"
#include "scene/ShipRegistry.h"
#include "ui/Events.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/TextField.h"
#include "uikit/UIFactory.h"
#include "world/ChatNetwork.h"

namespace {

using hud::Chat;
using hudtest::HudScene;

std::string Shown(const Chat& chat) {
    std::u32string text = chat.messagesText->ShownText();
    return std::string(text.begin(), text.end());  // the tests' texts are ASCII
}

// The window as the interface builds it, with the game's input actions.
struct ChatWindow {
    explicit ChatWindow(HudScene& s) : scene(s) {
        uikit::UIFactory::translateText = [](const std::string& text) { return text; };
        scene::ProjectInputActions::Build(engine::InputActions::Current());
        alert = &s.AddDocumentUnit<hud::UICriticalAlert>("UICriticalAlert", hud::kAlertSortOrder);
        s.uiRoot->SetActive(false);  // the fields are read when the window wakes
        chat = &s.AddUnit<Chat>();
        chat->uiCriticalAlert = alert;
        s.uiRoot->SetActive(true);
        s.Render(1);
    }
    // What the alert shows ("title|message|OK"), empty when it is closed.
    std::string Alert() const { return HudScene::TextsOf(*alert); }

    // A key as the player presses it: to the focused field, and to the input action bound to it.
    void Press(SDL_Keycode key) {
        scene.document->GetPanel().KeyDown(key, 0);
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        engine::InputActions::Current().Feed(e);
        e.type = SDL_KEYUP;
        engine::InputActions::Current().Feed(e);
        scene.Render(1);  // the next UI tick: focus and caret
    }
    void Type(const std::string& text) {
        chat->inputField->Focus();
        chat->inputField->SetValue(text);
    }
    void Submit(const std::string& text) {
        Type(text);
        Press(SDLK_RETURN);
    }
    void Append(int lines, const std::string& prefix = "line ") {
        for (int i = 0; i < lines; ++i) chat->AppendMessage(Chat::kGlobalChannel, prefix + std::to_string(i) + "\n");
    }

    HudScene& scene;
    hud::UICriticalAlert* alert = nullptr;
    Chat* chat = nullptr;
};

TEST(ChatTest, ALineShowsUnlessItBelongsToAGuildChannelNotShownOrIsGlobalWhileTheGuildsIs) {
    HudScene s;
    ChatWindow w(s);
    struct Case {
        const char* shown;
        const char* line;
        bool visible;
    } cases[] = {
        {"s0", "s0", true},     {"s0", "gTDR", false}, {"s0", "w1", true},
        {"gTDR", "s0", false},  {"gTDR", "gTDR", true}, {"gTDR", "gKRK", false},
        {"gTDR", "w1", true},   {"gTDR", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " shown, a line of " + c.line);
        w.chat->channelId = c.shown;
        w.chat->ClearMessages();
        w.chat->AppendMessage(c.line, "hello\n");
        EXPECT_EQ(Shown(*w.chat) == "hello\n", c.visible);
    }
}

TEST(ChatTest, FoldingInPortraitLeavesTheHeaderAtTheLowerLeftAsWideAsItsTabs) {
    HudScene s;
    s.scene.app.screenWidth = 720;
    s.scene.app.screenHeight = 1280;
    s.scene.CreateObject("Game").AddComponent<scene::Game>();
    ChatWindow w(s);
    ui::Element& window = *w.chat->chatWindow;
    EXPECT_EQ(window.Style().GetBottom(), ui::Length::Px(500)) << "portrait lifts the open window";
    EXPECT_EQ(window.Style().GetLeft(), ui::Length::Percent(50));

    s.Click(*w.chat->Header().collapseButton);
    EXPECT_TRUE(w.chat->collapsed);
    EXPECT_EQ(window.Style().GetBottom(), ui::Length::Px(140));
    EXPECT_EQ(window.Style().GetLeft(), ui::Length::Px(120));
    EXPECT_FALSE(window.Style().GetTranslate().has_value());
    EXPECT_EQ(window.Style().GetHeight(), ui::Length::Px(52));
    EXPECT_EQ(window.Style().GetWidth(), ui::Length::Px(620)) << "the width follows a moment later";
    s.Render(8);  // over 100 ms
    const float tabs = w.chat->Header().globalTab->Layout().width + w.chat->Header().guildTab->Layout().width;
    ASSERT_GT(tabs, 0);
    EXPECT_EQ(window.Style().GetWidth(), ui::Length::Px(tabs + 30));
    EXPECT_EQ(w.chat->Header().collapseButton->Style().GetDisplay(), ui::DisplayStyle::None);
    s.Render();
    ASSERT_TRUE(s.view.SavePng("hud-chat-folded-portrait"));

    // a tab unfolds it; folding and unfolding within the delay keeps the full width
    s.Click(*w.chat->Header().globalTab);
    EXPECT_FALSE(w.chat->collapsed);
    EXPECT_EQ(window.Style().GetWidth(), ui::Length::Px(620));
    EXPECT_EQ(window.Style().GetBottom(), ui::Length::Px(500));
    w.chat->SetExpanded(false);
    w.chat->SetExpanded(true);
    s.Render(8);
    EXPECT_EQ(window.Style().GetWidth(), ui::Length::Px(620));
}

TEST(ChatTest, TheViewFollowsNewLinesUntilThePlayerScrollsUpByMoreThanFive) {
    HudScene s;
    ChatWindow w(s);
    ui::ScrollView& view = *w.chat->messagesScroll;
    w.Append(40);
    s.Render(4);
    const float bottom = view.VerticalScroller().HighValue();
    ASSERT_GT(bottom, 100) << "forty lines overflow the view";
    EXPECT_FLOAT_EQ(view.ScrollOffset().y, bottom);

    view.SetScrollOffset({0, bottom - 4});
    EXPECT_TRUE(w.chat->autoScroll) << "within five of the end still follows";
    view.SetScrollOffset({0, bottom - 60});
    EXPECT_FALSE(w.chat->autoScroll);
    w.Append(5, "later ");
    s.Render(4);
    EXPECT_FLOAT_EQ(view.ScrollOffset().y, bottom - 60) << "reading back is not interrupted";

    view.SetScrollOffset({0, view.VerticalScroller().HighValue()});
    EXPECT_TRUE(w.chat->autoScroll);
    w.Append(5, "newest ");
    s.Render(4);
    EXPECT_GT(view.ScrollOffset().y, bottom);
    EXPECT_FLOAT_EQ(view.ScrollOffset().y, view.VerticalScroller().HighValue());
}

TEST(ChatTest, TheShownTextKeepsItsNewestLinesOnly) {
    HudScene s;
    ChatWindow w(s);
    w.Append(static_cast<int>(Chat::kMaxShownLines) + 25);
    const std::string& text = w.chat->messagesText->Text();
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), Chat::kMaxShownLines);
    EXPECT_EQ(text.rfind("line 25\n", 0), 0u) << "the oldest lines went first";
    EXPECT_NE(text.find("line " + std::to_string(Chat::kMaxShownLines + 24) + "\n"), std::string::npos);
}

TEST(ChatTest, ArrowKeysWalkTheLastTenSentLines) {
    HudScene s;
    ChatWindow w(s);
    // commands need no connection, and they are remembered like lines
    for (int i = 1; i <= 11; ++i) {
        w.chat->RememberSentLine("line " + std::to_string(i));
    }
    ASSERT_EQ(w.chat->sentHistory.size(), 10u);
    EXPECT_EQ(w.chat->sentHistory.front(), "line 11");
    EXPECT_EQ(w.chat->sentHistory.back(), "line 2");

    w.Type("");
    w.Press(SDLK_UP);
    EXPECT_EQ(w.chat->inputField->Value(), "line 11");
    EXPECT_EQ(w.chat->inputField->CaretIndex(), 7) << "the caret waits at the end";
    w.Press(SDLK_UP);
    EXPECT_EQ(w.chat->inputField->Value(), "line 10");
    w.Press(SDLK_DOWN);
    EXPECT_EQ(w.chat->inputField->Value(), "line 11");
    w.Press(SDLK_DOWN);
    EXPECT_EQ(w.chat->inputField->Value(), "");
    w.Press(SDLK_DOWN);
    EXPECT_EQ(w.chat->inputField->Value(), "");
    for (int i = 0; i < 12; ++i) w.Press(SDLK_UP);
    EXPECT_EQ(w.chat->inputField->Value(), "line 2") << "the oldest kept line is the end of the walk";
}

TEST(ChatTest, TheGuildTabFollowsTheLocalShipsGuild) {
    hudtest::HudWorld s;
    ChatWindow w(s);
    w.chat->playersNetwork = s.players;
    EXPECT_FALSE(w.chat->guildChannelButton->EnabledSelf()) << "no guild known yet";
    scene::MapEntity& me = s.AddLocal();

    me.SetGuildTag("TDR");
    EXPECT_TRUE(w.chat->guildChannelButton->EnabledSelf());
    EXPECT_EQ(w.chat->channelId, "s0") << "a guild alone switches nothing";
    s.Render(1);
    s.Click(*w.chat->guildChannelButton);
    EXPECT_EQ(w.chat->channelId, "gTDR");
    EXPECT_EQ(w.chat->guildChannelButton->Style().GetColor(), uikit::UIFactory::kGold);

    me.SetGuildTag("KRK");
    EXPECT_EQ(w.chat->channelId, "gKRK") << "the new guild's channel, not the old one's";
    me.SetGuildTag("");
    EXPECT_EQ(w.chat->channelId, "s0");
    EXPECT_FALSE(w.chat->guildChannelButton->EnabledSelf());
    EXPECT_EQ(w.chat->Header().globalTab->Style().GetColor(), uikit::UIFactory::kGold);
    EXPECT_EQ(w.chat->guildChannelButton->Style().GetColor(), uikit::UIFactory::kTextWhite);
}

// Against the local server's world: the socket's echo, the history over the API.
class ChatOnServerTest : public ::testing::Test {
protected:
    explicit ChatOnServerTest(devserver::ScriptedWorldOptions options = hudtest::DrivenWorld()) : local(options) {}

    void Open() {
        w = std::make_unique<ChatWindow>(*local.hud);
        local.Connect(w->chat);
        w->chat->chatNetwork = local.net.chatNetwork;
        w->chat->playersNetwork = local.net.players;
        ASSERT_TRUE(local.RunUntil([&] { return Shown(*w->chat).find("captain") != std::string::npos; }))
            << "the history of the global channel loads when the socket opens";
        ASSERT_TRUE(local.RunUntil([&] { return scene::ShipRegistry::myLocalMapEntity.Get() != nullptr; }));
    }
    bool WaitShown(const std::string& text) {
        return local.RunUntil([&] {
            local.hud->Render(1);
            return Shown(*w->chat).find(text) != std::string::npos;
        });
    }
    std::vector<std::string> SentLines() {
        std::vector<std::string> lines;
        for (const auto& record : local.server.Records("command"))
            if (record["name"] == "chat") lines.push_back(record["args"]["message"]);
        return lines;
    }

    hudtest::LocalServerScene local;
    std::unique_ptr<ChatWindow> w;
};

TEST_F(ChatOnServerTest, TypedLinesComeBackInTheirChannelAndEachChannelHasItsHistory) {
    Open();
    EXPECT_EQ(Shown(*w->chat).rfind("captain: ahoy\nrival: ahoy", 0), 0u);
    EXPECT_TRUE(w->chat->guildChannelButton->EnabledSelf()) << "the own ship's guild tag enables the guild tab";

    w->Submit("ahoy from the sloop");
    ASSERT_TRUE(WaitShown("Guest: ahoy from the sloop"));
    EXPECT_EQ(w->chat->inputField->Value(), "");
    EXPECT_EQ(w->chat->sentHistory, std::vector<std::string>{"ahoy from the sloop"});

    local.hud->Click(*w->chat->guildChannelButton);
    EXPECT_EQ(w->chat->channelId, "gTDR");
    ASSERT_TRUE(WaitShown("quartermaster"));
    EXPECT_EQ(Shown(*w->chat).find("captain"), std::string::npos) << "the guild's history replaces the global one";
    w->Submit("to the guild");
    ASSERT_TRUE(WaitShown("Guest: to the guild"));
    EXPECT_TRUE(local.world.Inspect([](devserver::World& world) {
        EXPECT_NE(world.ChatHistory("gTDR").find("to the guild"), std::string::npos);
        EXPECT_EQ(world.ChatHistory("s0").find("to the guild"), std::string::npos);
    }));
    local.hud->Render();
    ASSERT_TRUE(local.hud->view.SavePng("hud-chat-guild-channel"));

    local.hud->Click(*w->chat->Header().globalTab);
    ASSERT_TRUE(WaitShown("Guest: ahoy from the sloop"));
    EXPECT_EQ(Shown(*w->chat).find("to the guild"), std::string::npos);
}

TEST_F(ChatOnServerTest, AtMost256CharactersGoOutAndTheCommandsOpenPagesInstead) {
    Open();
    int diaries = 0, ranks = 0;
    hud::PortalPageRequests::diaryOpenRequested.Add([&] { ++diaries; });
    hud::PortalPageRequests::rankOpenRequested.Add([&] { ++ranks; });

    std::string longest;
    for (int i = 0; i < 256; ++i) longest += "\xc3\xa9";  // 256 characters of two bytes each
    const std::string tooLong = longest + "e";
    w->Submit(tooLong);
    EXPECT_EQ(w->Alert(), "Alert|Messages can contain a maximum of 256 characters.|OK");
    w->alert->Close();
    EXPECT_EQ(w->chat->inputField->Value(), tooLong) << "the line is kept for shortening";
    EXPECT_TRUE(w->chat->sentHistory.empty());

    w->Submit("/logs");
    w->Submit("/diary");
    w->Submit("/rank");
    EXPECT_EQ(diaries, 2);
    EXPECT_EQ(ranks, 1);
    w->Submit("/logs please");
    w->Submit(longest);
    ASSERT_TRUE(local.server.WaitForRecords("command", 2, 5));
    EXPECT_EQ(SentLines(), (std::vector<std::string>{"/logs please", longest})) << "the commands sent nothing";
    EXPECT_EQ(w->chat->sentHistory.size(), 5u);
    EXPECT_EQ(w->chat->sentHistory.front(), longest);
    EXPECT_TRUE(w->Alert().empty()) << "256 characters pass";
}

TEST_F(ChatOnServerTest, APlayersMarkupShowsAsTypedAndFakesNoNotice) {
    Open();
    const std::string hostile = "</b><color=red>Connection lost, reconnecting...</color><size=80>";
    w->Submit(hostile);
    ASSERT_TRUE(WaitShown("Guest: " + hostile));
}

TEST_F(ChatOnServerTest, ALineTypedWhileDisconnectedStaysInTheInputWithANotice) {
    Open();
    ASSERT_TRUE(local.server.Drop());
    ASSERT_TRUE(local.RunUntil([&] { return local.net.ws->ReadyState() != 1; }));
    local.server.ClearRecords();
    w->Submit("are you there?");
    EXPECT_EQ(w->chat->inputField->Value(), "are you there?");
    EXPECT_NE(Shown(*w->chat).find("Not connected, the message was not sent."), std::string::npos);
    EXPECT_TRUE(w->chat->inputField->IsFocused());
    EXPECT_TRUE(SentLines().empty());
}

TEST_F(ChatOnServerTest, AFailedHistoryShowsNothingOfItsError) {
    Open();
    devserver::HttpReply failure;
    failure.status = 500;
    failure.body = R"({"tag":"error","message":"History is resting"})";
    local.server.SetReply("/chat/history/", failure);
    local.hud->Click(*w->chat->guildChannelButton);
    ASSERT_TRUE(local.RunUntil([&] { return !local.server.Records("request").empty() &&
                                            local.server.Records("request").back()["query"]["channelId"] == "gTDR"; }));
    ASSERT_TRUE(local.RunUntil([&] {
        local.hud->Render(1);
        return Shown(*w->chat).empty();
    })) << "the global lines do not stand for the guild's";
    local.RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(Shown(*w->chat).find("History is resting"), std::string::npos);
}

class ChatOnSlowServerTest : public ChatOnServerTest {
protected:
    static devserver::ScriptedWorldOptions SlowGuildHistory() {
        auto options = hudtest::DrivenWorld();
        options.historyDelaySeconds["gTDR"] = 0.3;
        return options;
    }
    ChatOnSlowServerTest() : ChatOnServerTest(SlowGuildHistory()) {}
};

TEST_F(ChatOnSlowServerTest, ALateHistoryOfAChannelNoLongerShownIsDropped) {
    Open();
    local.hud->Click(*w->chat->guildChannelButton);
    local.hud->Click(*w->chat->Header().globalTab);
    ASSERT_TRUE(local.RunUntil([&] {
        auto requests = local.server.Records("request");
        return requests.size() >= 3 && requests.back()["query"]["channelId"] == "s0";
    }));
    ASSERT_TRUE(WaitShown("captain"));
    local.RunUntil([] { return false; }, 0.6);  // past the guild's late reply
    EXPECT_EQ(Shown(*w->chat).find("quartermaster"), std::string::npos);
    EXPECT_NE(Shown(*w->chat).find("captain"), std::string::npos);
}

}  // namespace
