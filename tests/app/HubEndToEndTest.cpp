// The whole client, headless, against the local world: the hub opens from the button bar, every page loads
// from the server, and buying, docking and taking a quest change what the pages (and the ship) show. Clicks
// go through SDL's queue to the documents, as the window system delivers them. Screenshots go under the
// build folder ("screenshots/hub_*.png").
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "LocalClient.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Clock.h"
#include "hud/UICriticalAlert.h"
#include "network/ServerEndpoints.h"
#include "network/SocketTestSupport.h"
#include "network/web/WebRequest.h"
#include "platform/HttpClient.h"
#include "portal/PiratePortalCashStore.h"
#include "portal/PiratePortalDiary.h"
#include "portal/PiratePortalDock.h"
#include "portal/PiratePortalMarket.h"
#include "portal/PiratePortalQuest.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/TreasuresNetwork.h"

namespace {

using world::PlayersNetwork;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 1920, kHeight = 1080;

class HubEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        devserver::ScriptedWorldOptions o;
        o.drivenClock = true;
        o.world.startUnixMs = clock.UnixMillis();
        world = std::make_unique<devserver::ScriptedWorld>(server, o);
        world->Start();
        server.Start();
        ASSERT_TRUE(client.Build(server));
        std::filesystem::create_directories(std::string(TDR_BINARY_DIR) + "/screenshots");
    }
    void TearDown() override {
        engine.RequestQuit();
        engine.Step();
        server.Stop();
        network::ServerEndpoints::Current() = endpoints;
        platform::HttpClient::ConfigureCurrent({});
        network::WebRequest::CurrentOptions().credentials = nullptr;
        PlayersNetwork::players.clear();
        PlayersNetwork::myLocalMapEntity = nullptr;
        world::TreasuresNetwork::treasures.clear();
        world::MapNetwork::gridSize = 100;
    }

    void Frame() {
        engine.Step();
        world->Advance(kFrame);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        return sockettest::PumpUntil(done, [&] { Frame(); }, seconds);
    }
    void Shot(const std::string& name) {
        engine.RequestScreenshot(std::string(TDR_BINARY_DIR) + "/screenshots/hub_" + name + ".png");
        Frame();
        EXPECT_TRUE(engine.LastScreenshotOk());
    }
    // A left click on an element, at its centre, through SDL's queue. The documents take events with the layout
    // of the last frame: a change made outside a frame needs one before the click.
    void Click(const ui::Element& element) {
        ui::Rect r = element.WorldBound();
        const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.clicks = 1;
        SDL_PushEvent(&e);
        Frame();
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
        Frame();
        Frame();
    }
    static ui::Label* Text(ui::Element& root, const std::string& text) {
        for (auto* label : root.QueryAll<ui::Label>())
            if (label->Text() == text) return label;
        return nullptr;
    }
    ui::Element& BarRow() {
        auto* bar = engine.scene.Find("PiratePortalButtons")->GetComponent<ui::UIDocument>();
        return bar->RootVisualElement();
    }
    template <class Page>
    Page& Get() {
        return *engine.scene.FindObjectOfType<Page>(true);
    }
    static ui::Element* Tile(portal::PiratePortalWindow& page, int index, int columns) {
        ui::Element& content = page.body->Q<ui::ScrollView>()->ContentContainerElement();
        return content.ChildAt(index / columns)->ChildAt(index % columns);
    }
    static ui::Button* Button(ui::Element& root, const std::string& text) {
        for (auto* b : root.QueryAll<ui::Button>())
            if (b->Text() == text) return b;
        return nullptr;
    }
    scene::MapEntity* Me() const { return PlayersNetwork::myLocalMapEntity.Get(); }
    hud::UICriticalAlert& Alert() { return *engine.scene.FindObjectOfType<hud::UICriticalAlert>(); }

    network::ServerEndpoints endpoints = network::ServerEndpoints::Current();
    engine::FakeClock clock{0.0, 1'800'000'000'000LL};
    devserver::DevServer server;
    std::unique_ptr<devserver::ScriptedWorld> world;
    localclient::LocalClient client{clock, kWidth, kHeight};
    engine::Engine& engine = client.engine;
};

TEST_F(HubEndToEnd, TheBarOpensEveryPageAndPurchasesDockingAndQuestsShowInThem) {
    ASSERT_TRUE(RunUntil([&] { return Me() != nullptr; }));
    Frame();

    // the market from the bar: the balance, the list, and ten chain shots bought
    Click(*Text(BarRow(), "MARKET"));
    auto& market = Get<portal::PiratePortalMarket>();
    ASSERT_TRUE(RunUntil([&] { return market.body->ChildCount() == 1; }));
    EXPECT_EQ(market.goldBalanceText->Text(), "1\u00a0500");
    Shot("market");
    Click(*Button(*market.body, "BUY"));
    ASSERT_TRUE(RunUntil([&] { return Me()->gold == 1300 && Alert().shownCount == 1; }));
    EXPECT_EQ(market.goldBalanceText->Text(), "1\u00a0300");
    EXPECT_EQ(Alert().shownMessage, "You bought 10 \u00d7 Chain shot.");

    // a brig from the ships tab
    Click(*market.shipsTabButton);
    ASSERT_TRUE(RunUntil([&] { return Text(*market.body, "Dockable:") != nullptr; }));
    Click(*Tile(market, 1, 2));
    Click(*Button(*market.body, "BUY"));
    ASSERT_TRUE(RunUntil([&] { return Me()->gold == 100 && Alert().shownCount == 2; }));
    EXPECT_EQ(market.goldBalanceText->Text(), "100");

    // the cash store from the market's button
    Click(*Text(*market.header, "Cash Store"));
    auto& store = Get<portal::PiratePortalCashStore>();
    ASSERT_TRUE(RunUntil([&] { return store.body->ChildCount() == 1; }));
    EXPECT_NE(Text(*store.body, "Starter pack"), nullptr);
    store.Close();
    Frame();

    // the dock lists the brig; a tap on it and the ship wears it
    Click(*Text(BarRow(), "DOCK"));
    auto& dock = Get<portal::PiratePortalDock>();
    ASSERT_TRUE(RunUntil([&] { return dock.body->ChildCount() == 1; }));
    ASSERT_NE(Text(*dock.body, "Brig"), nullptr);
    Click(*Tile(dock, 1, 3));
    ASSERT_TRUE(RunUntil([&] { return Me()->skinName == "brig"; }));
    EXPECT_EQ(Me()->maxHp, 1200u);
    Shot("dock");
    dock.Close();
    Frame();

    // a quest taken: the page closes and the ship carries its lines
    Click(*Text(BarRow(), "QUESTS"));
    auto& quests = Get<portal::PiratePortalQuest>();
    ASSERT_TRUE(RunUntil([&] { return quests.body->ChildCount() == 1; }));
    Click(*Text(*quests.body, "First blood"));
    Click(*Button(*quests.body, "Accept quest"));
    ASSERT_TRUE(RunUntil([&] { return !quests.Enabled() && Me()->quests.size() == 1; }));
    EXPECT_EQ(Me()->quests[0], (std::pair<std::string, std::string>{"Sink raiders", "0/2"}));
    Click(*Text(BarRow(), "QUESTS"));
    ASSERT_TRUE(RunUntil([&] { return quests.body->ChildCount() == 1; }));
    EXPECT_EQ(Text(*quests.body, "First blood")->Style().GetColor(), (ui::Color{0, 1, 0, 1}));
    Click(*Text(*quests.body, "First blood"));
    EXPECT_NE(Button(*quests.body, "Cancel quest"), nullptr);
    quests.Close();
    Frame();

    // the diary has it all
    portal::PiratePortalDiary::Open();
    auto& diary = Get<portal::PiratePortalDiary>();
    ASSERT_TRUE(RunUntil([&] { return diary.body->ChildCount() == 1; }));
    for (const char* entry : {"Bought 10 Chain shot", "Bought the Brig", "Docked the Brig", "Took the quest First blood"})
        EXPECT_NE(Text(*diary.body, entry), nullptr) << entry;
    Shot("diary");
    diary.Close();
}

}  // namespace
