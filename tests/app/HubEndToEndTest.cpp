// The whole client, headless, against the local world: the hub opens from the button bar, every page loads
// from the server, and buying, docking and taking a quest change what the pages (and the ship) show.
// Screenshots: "screenshots/hub_*.png" under the build folder.
#include <gtest/gtest.h>

#include <string>

#include "LocalWorld.h"
#include "hud/UICriticalAlert.h"
#include "network/SocketTestSupport.h"
#include "portal/PiratePortalCashStore.h"
#include "portal/PiratePortalDiary.h"
#include "portal/PiratePortalDock.h"
#include "portal/PiratePortalMarket.h"
#include "portal/PiratePortalQuest.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// The hub's window wants a screen at least 900 high.
class HubEndToEnd : public localworld::LocalWorld {
protected:
    HubEndToEnd() : LocalWorld({}, "hub_", kWidth, kHeight) {}
    void SetUp() override {
        LocalWorld::SetUp();
        SignIn("Guest", "harbor");
    }

    // Frames until done holds, for at most ten seconds of frames.
    bool RunUntil(const std::function<bool()>& done) { return LocalWorld::RunUntil(done, 600); }
    // A click at the centre of an element, and a frame for what it opened to lay out.
    void Click(const ui::Element& element) {
        ClickElement(element);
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
    // The alert's document: what it shows now.
    ui::Element& AlertRoot() {
        auto* alert = engine.scene.FindObjectOfType<hud::UICriticalAlert>(true);
        return alert->GetComponent<ui::UIDocument>()->RootVisualElement();
    }
    bool AlertShows(const std::string& message) { return Text(AlertRoot(), message) != nullptr; }
    // OK on the alert, which lies over everything until then.
    void DismissAlert() {
        ASSERT_NE(Button(AlertRoot(), "OK"), nullptr);
        Click(*Button(AlertRoot(), "OK"));
        ASSERT_EQ(Button(AlertRoot(), "OK"), nullptr);
    }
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
    ASSERT_TRUE(RunUntil([&] { return Me()->gold == 1300 && AlertShows("You bought 10 \u00d7 Chain shot."); }));
    EXPECT_EQ(market.goldBalanceText->Text(), "1\u00a0300");
    Shot("market_bought");
    DismissAlert();

    // a brig from the ships tab
    Click(*market.shipsTabButton);
    ASSERT_TRUE(RunUntil([&] { return Text(*market.body, "Dockable:") != nullptr; }));
    Click(*Tile(market, 1, 2));
    Click(*Button(*market.body, "BUY"));
    ASSERT_TRUE(RunUntil([&] { return Me()->gold == 100 && AlertShows("The Brig waits for you in the dock."); }));
    EXPECT_EQ(market.goldBalanceText->Text(), "100");
    DismissAlert();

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
    ASSERT_TRUE(RunUntil([&] { return !quests.Enabled() && Me()->quests.Find("Sink raiders"); }));
    EXPECT_EQ(*Me()->quests.Find("Sink raiders"), "0/2");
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
    for (const char* entry :
         {"Bought 10 Chain shot", "Bought the Brig", "Docked the Brig", "Took the quest First blood"})
        EXPECT_NE(Text(*diary.body, entry), nullptr) << entry;
    Shot("diary");
    diary.Close();
}

}  // namespace
