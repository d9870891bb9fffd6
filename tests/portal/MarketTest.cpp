// The market page: its window, the items tab and the ships tab, against the local world.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PortalTestScene.h"
#include "hud/CurrenciesBox.h"
#include "network/records/DataPlayers.h"
#include "portal/PiratePortalMarket.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Image.h"
#include "world/WebSocketConnection.h"

namespace {

using nlohmann::json;
using portal::PiratePortalMarket;

json Item(const std::string& id, float level, int gold, int pearls, const json& amounts = "",
          const json& data = nullptr) {
    return {{"id", id},         {"name", "Item " + id}, {"description", "About " + id}, {"gold", gold},
            {"pearls", pearls}, {"amounts", amounts},   {"data", data},                 {"level", level}};
}

json Design(const std::string& id, float cannons, float range, float speed, int hp, int repair, bool warship = false) {
    return {{"id", id},       {"name", id},         {"cannonCount", cannons}, {"cannonRange", range},
            {"speed", speed}, {"baseMaxHp", hp},    {"baseRepairHp", repair}, {"gold", 100},
            {"pearls", 0},    {"requireWarship", warship}, {"dockable", !warship}};
}

class MarketTest : public portaltest::PortalTest {
protected:
    PiratePortalMarket& OpenLoaded() {
        auto& page = Get<PiratePortalMarket>();
        PiratePortalMarket::Open();
        EXPECT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1; }));
        return page;
    }
    static ui::ScrollView& Grid(PiratePortalMarket& page) { return *page.body->Q<ui::ScrollView>(); }
    static ui::Element* Tile(PiratePortalMarket& page, int index, int columns) {
        return Grid(page).ContentContainerElement().ChildAt(index / columns)->ChildAt(index % columns);
    }
    static ui::Element* Details(PiratePortalMarket& page) { return page.body->ChildAt(0)->ChildAt(1); }
    static ui::Dropdown& Amount(PiratePortalMarket& page) { return *Details(page)->Q<ui::Dropdown>(); }
    static ui::Button& Buy(PiratePortalMarket& page) { return *FindButton(*Details(page), "BUY"); }
    static ui::Button* FindButton(ui::Element& root, const std::string& text) {
        for (auto* b : root.QueryAll<ui::Button>())
            if (b->Text() == text) return b;
        return nullptr;
    }
    // The purchase box's two rows: whether each shows, and its text.
    static std::pair<std::string, std::string> Totals(PiratePortalMarket& page) {
        auto rows = Details(page)->ChildAt(Details(page)->ChildCount() - 1);
        auto text = [&](int i) {
            ui::Element* row = rows->ChildAt(i);
            return Displayed(row) ? row->QueryAll<ui::Label>()[0]->Text() : std::string("-");
        };
        const int first = rows->Q<ui::Dropdown>() ? 1 : 0;
        return {text(first), text(first + 1)};
    }
    // A stat bar of the details: its value text and its fill's width in percent.
    static std::pair<std::string, float> Bar(PiratePortalMarket& page, const std::string& label) {
        ui::Label* left = FindText(*Details(page), label);
        if (!left) return {"none", -1};
        ui::Element* row = left->Parent();
        ui::Element* bar = row->Parent();
        if (!Displayed(bar)) return {"hidden", -1};
        auto width = bar->ChildAt(0)->Style().GetWidth();
        return {static_cast<ui::Label*>(row->ChildAt(1))->Text(), width ? width->value : -1};
    }
    std::vector<std::string> Posted(const std::string& path, const char* key) {
        std::vector<std::string> out;
        for (auto& r : Requests(path)) out.push_back(r["form"].value(key, ""));
        return out;
    }
};

TEST_F(MarketTest, ItemsComeThreeARowAndTilesAboveThePlayersLevelAreLocked) {
    world::WebSocketConnection::me.level = 1;
    hud::CurrenciesBox::SetCurrencies(1500, 20);
    auto& page = OpenLoaded();
    EXPECT_EQ(Rows(Grid(page)), (std::vector<RowShape>{{3, 0}, {3, 0}, {1, 2}}));
    EXPECT_EQ(page.goldBalanceText->Text(), "1\u00a0500");
    EXPECT_EQ(page.pearlsBalanceText->Text(), "20");

    // the first unlocked item is chosen: its amounts grouped, its totals for the first amount
    ui::Label* title = Details(page)->QueryAll<ui::Label>()[0];
    EXPECT_EQ(title->Text(), "Chain shot");
    EXPECT_EQ(Amount(page).Choices(), (std::vector<std::string>{"10", "100", "1\u00a0000"}));
    EXPECT_TRUE(Displayed(&Amount(page)));
    EXPECT_EQ(Totals(page), (std::pair<std::string, std::string>{"200", "-"}));
    EXPECT_EQ(Bar(page, "Duration:").first, "hidden");
    EXPECT_TRUE(Buy(page).EnabledSelf());

    // a locked tile: the lock, the level, no prices, and taps do nothing
    ui::Element* fire = Tile(page, 5, 3);
    EXPECT_NE(FindText(*fire, "level "), nullptr);
    EXPECT_NE(FindText(*fire, "5"), nullptr);
    EXPECT_FALSE(Displayed(FindText(*fire, "60"))) << "no prices on a locked tile";
    EXPECT_NE(FindText(*Tile(page, 6, 3), "10"), nullptr);
    Click(Pages(), *fire);
    EXPECT_EQ(title->Text(), "Chain shot");
    Shot("portal_market_items");

    // the barrel: pearls only, both stats in seconds
    Click(Pages(), *Tile(page, 2, 3));
    EXPECT_EQ(title->Text(), "Gunpowder barrel");
    EXPECT_EQ(Totals(page), (std::pair<std::string, std::string>{"-", "5"}));
    EXPECT_EQ(Bar(page, "Duration:").first, "10s");
    EXPECT_EQ(Bar(page, "Cooldown:").first, "30s");
    // the plate: one amount (no choice shown), a cooldown alone
    Click(Pages(), *Tile(page, 3, 3));
    EXPECT_FALSE(Displayed(&Amount(page)));
    EXPECT_EQ(Bar(page, "Duration:").first, "hidden");
    EXPECT_EQ(Bar(page, "Cooldown:").first, "30s");
    EXPECT_EQ(Totals(page), (std::pair<std::string, std::string>{"400", "-"}));
}

TEST_F(MarketTest, AmountTextsGiveTheirChoices) {
    struct Case {
        const char* amounts;
        std::vector<std::string> choices;
        bool shown;
    };
    const Case cases[] = {
        {"1,10,100", {"1", "10", "100"}, true},
        {" 1, 10 ,100 ", {"1", "10", "100"}, true},
        {"1000", {"1\u00a0000"}, true},
        {"", {"1"}, false},
        {"1", {"1"}, false},
        {"5, five, 7", {"5", "7"}, true},  // a part that is no number is left out
        {"[10,100]", {"1"}, false},
        {"99999999999", {"1"}, false},     // beyond 32 bits
    };
    world::WebSocketConnection::me.level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amounts);
        server.SetReply("/market/items", Reply(json::array({Item("cannonball_2", 1, 15, 0, c.amounts)})));
        auto& page = OpenLoaded();
        EXPECT_EQ(Amount(page).Choices(), c.choices);
        EXPECT_EQ(Amount(page).Value(), c.choices[0]);
        EXPECT_EQ(Displayed(&Amount(page)), c.shown);
        page.Close();
    }
}

TEST_F(MarketTest, TotalsAreWholeNumbersAndBuyingSendsTheAmountChosen) {
    world::WebSocketConnection::me.level = 1;
    // 2^24 + 1 gold: a float total would lose the last digits
    server.SetReply("/market/items",
                    Reply(json::array({Item("cannonball_2", 1, 16'777'217, 15, "10, 1000")})));
    server.SetReply("/market/items/buy", Reply("Bought"));
    auto& page = OpenLoaded();
    EXPECT_EQ(Totals(page), (std::pair<std::string, std::string>{"167\u00a0772\u00a0170", "150"}));
    Amount(page).SetIndex(1);
    EXPECT_EQ(Totals(page), (std::pair<std::string, std::string>{"16\u00a0777\u00a0217\u00a0000", "15\u00a0000"}));
    Click(Pages(), Buy(page));
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "Bought"; }));
    EXPECT_EQ(Posted("/market/items/buy", "amount"), (std::vector<std::string>{"1000"}));
    EXPECT_EQ(Posted("/market/items/buy", "id"), (std::vector<std::string>{"cannonball_2"}));
}

TEST_F(MarketTest, APurchaseShowsTheServersAnswerAndOnlyTheUpgradeReloadsTheList) {
    world::WebSocketConnection::me.level = 1;
    auto& page = OpenLoaded();
    Click(Pages(), Buy(page));  // ten chain shots
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "You bought 10 \u00d7 Chain shot."; }));
    EXPECT_EQ(AlertTitle(), "Alert");
    alert->Close();
    std::uint64_t gold = 0;
    world->Inspect([&](devserver::World& w) { gold = w.Player().gold; });
    EXPECT_EQ(gold, 1300u);
    RunFor(0.1);
    EXPECT_EQ(Requests("/market/items").size(), 1u);

    Click(Pages(), *Tile(page, 4, 3));  // the cargo hold, bought once
    Click(Pages(), Buy(page));
    ASSERT_TRUE(RunUntil([&] { return Requests("/market/items").size() == 2 && page.body->ChildCount() == 1 &&
                                      Rows(Grid(page)).size() == 2; }));
    EXPECT_EQ(AlertMessage(), "You bought 1 \u00d7 Cargo hold.");
    alert->Close();
    EXPECT_EQ(Rows(Grid(page)), (std::vector<RowShape>{{3, 0}, {3, 0}}));

    // a refusal shows the server's reason and changes nothing
    Click(Pages(), *Tile(page, 3, 3));  // the plate, 400 gold of the 300 left
    Click(Pages(), Buy(page));
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "Not enough gold."; }));
}

TEST_F(MarketTest, WithNothingToChooseTheDetailsStayEmptyAndBuyIsOff) {
    const json lists[] = {json::array({Item("a", 3, 10, 0), Item("b", 7, 0, 10)}), json::array()};
    world::WebSocketConnection::me.level = 2;
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        server.SetReply("/market/items", Reply(list));
        auto& page = OpenLoaded();
        EXPECT_FALSE(Buy(page).EnabledSelf());
        EXPECT_EQ(Details(page)->QueryAll<ui::Label>()[0]->Text(), "");
        EXPECT_FALSE(Displayed(&Amount(page)));
        EXPECT_EQ(Totals(page), (std::pair<std::string, std::string>{"-", "-"}));
        EXPECT_EQ(Bar(page, "Cooldown:").first, "hidden");
        page.Close();
    }
}

TEST_F(MarketTest, ATabSwitchDropsTheListOfTheTabLeft) {
    server.SetDelay("/market/items", 0.25);
    auto& page = Get<PiratePortalMarket>();
    PiratePortalMarket::Open();
    ASSERT_TRUE(RunUntil([&] { return Requests("/market/items").size() == 1; }));
    page.shipsTabButton->Click();
    EXPECT_EQ(page.currentTab, "ships");
    EXPECT_EQ(page.shipsTabButton->Style().GetColor(), uikit::UIFactory::kGold);
    EXPECT_EQ(page.itemsTabButton->Style().GetColor(), uikit::UIFactory::kTextWhite);
    ASSERT_TRUE(RunUntil([&] { return FindText(*page.body, "Dockable:"); }));
    RunFor(0.4);
    EXPECT_NE(FindText(*page.body, "Dockable:"), nullptr) << "the items list came late and was dropped";
    EXPECT_EQ(page.body->ChildCount(), 1);

    // closed on the ships tab, it opens on it again
    page.Close();
    PiratePortalMarket::Open();
    ASSERT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1; }));
    EXPECT_NE(FindText(*page.body, "Dockable:"), nullptr);
    EXPECT_EQ(Requests("/market/items").size(), 1u);
}

TEST_F(MarketTest, TheBalanceFollowsTheCurrenciesAlsoWhileClosed) {
    auto& page = OpenLoaded();
    page.Close();
    hud::CurrenciesBox::SetCurrencies(12'345'678'901ULL, 7);
    EXPECT_EQ(page.goldBalanceText->Text(), "12\u00a0345\u00a0678\u00a0901");
    EXPECT_EQ(page.pearlsBalanceText->Text(), "7");
}

TEST(MarketFloatTest, TryGetFloatReadsNumbersInTheInvariantCulture) {
    const auto object = json::parse(R"({"n": 30, "f": 2.5, "s": "12.75", "bad": "12,5", "word": "soon",
                                        "null": null, "list": [1], "yes": true})")
                            .get<uikit::TextUtils::JsonObject>();
    struct Case {
        const char* key;
        bool found;
        float value;
    };
    const Case cases[] = {{"n", true, 30},      {"f", true, 2.5f},     {"s", true, 12.75f}, {"bad", false, 0},
                          {"word", false, 0},   {"null", false, 0},    {"list", false, 0},  {"yes", true, 1},
                          {"missing", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        float value = -1;
        EXPECT_EQ(PiratePortalMarket::TryGetFloat(object, c.key, value), c.found);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(MarketTest, ShipsComeTwoARowWithStatsScaledAgainstTheBestRegularDesign) {
    auto& page = OpenLoaded();
    page.shipsTabButton->Click();
    ASSERT_TRUE(RunUntil([&] { return FindText(*page.body, "Dockable:"); }));
    EXPECT_EQ(Rows(Grid(page)), (std::vector<RowShape>{{2, 0}, {2, 0}}));
    // the cog against the galleon's 8 cannons, 6 range, 2000 HP, 90 repair and the brig's 1.6 speed
    EXPECT_EQ(Bar(page, "Cannons"), (std::pair<std::string, float>{"2", 25}));
    EXPECT_EQ(Bar(page, "Range (Cannons)"), (std::pair<std::string, float>{"5", 75}));  // 4.5, whole
    EXPECT_EQ(Bar(page, "Speed (Ship)").first, "1.2");
    EXPECT_FLOAT_EQ(Bar(page, "Speed (Ship)").second, 75);
    EXPECT_EQ(Bar(page, "HP"), (std::pair<std::string, float>{"800", 40}));
    EXPECT_FLOAT_EQ(Bar(page, "Repair (HP)").second, 40.0f / 90.0f * 100.0f);
    EXPECT_NE(FindText(*Details(page), "yes"), nullptr);
    EXPECT_EQ(Totals(page), (std::pair<std::string, std::string>{"600", "-"}));
    Shot("portal_market_ships");

    Click(Pages(), *Tile(page, 2, 2));  // the galleon: the best of four stats, pearls only
    EXPECT_EQ(Bar(page, "Cannons"), (std::pair<std::string, float>{"8", 100}));
    EXPECT_FLOAT_EQ(Bar(page, "Speed (Ship)").second, 62.5f);
    EXPECT_EQ(Totals(page), (std::pair<std::string, std::string>{"-", "500"}));

    Click(Pages(), *Tile(page, 3, 2));  // the man-o'-war: the warship's notice in place of the stats
    EXPECT_EQ(Bar(page, "Cannons").first, "hidden");
    ui::Label* notice = FindText(*Details(page), "This design can only be equipped on\nThe Warship");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(Displayed(notice));
    Shot("portal_market_warship");
}

TEST_F(MarketTest, WarshipOnlyDesignsDoNotSetTheScale) {
    struct Case {
        const char* name;
        json designs;
        std::vector<RowShape> rows;
        std::pair<std::string, float> cannons;  // of the first design
    };
    const Case cases[] = {
        {"only warships",
         json::array({Design("w1", 20, 9, 3, 5000, 200, true), Design("w2", 10, 9, 3, 5000, 200, true)}),
         {{2, 0}}, {"hidden", -1}},
        {"a warship first", json::array({Design("a", 4, 6, 2, 1000, 50), Design("w", 40, 9, 3, 5000, 200, true),
                                          Design("b", 8, 3, 1, 500, 100)}),
         {{2, 0}, {1, 1}}, {"4", 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply("/market/ships", Reply(c.designs));
        auto& page = Get<PiratePortalMarket>();
        page.currentTab = "ships";
        OpenLoaded();
        EXPECT_EQ(Rows(Grid(page)), c.rows);
        EXPECT_EQ(Bar(page, "Cannons"), c.cannons);
        page.Close();
    }
    // only warships: every scale stays 1, so a tapped warship's stats would read as their own size
}

TEST_F(MarketTest, BuyingAShipShowsTheServersAnswerEitherWayAndReloadsNothing) {
    auto& page = Get<PiratePortalMarket>();
    page.currentTab = "ships";
    OpenLoaded();
    Click(Pages(), *Tile(page, 1, 2));  // the brig, 1200 of the 1500 gold
    Click(Pages(), Buy(page));
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "The Brig waits for you in the dock."; }));
    alert->Close();
    Click(Pages(), *Tile(page, 2, 2));  // the galleon, 500 pearls of 20
    Click(Pages(), Buy(page));
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "Not enough pearls."; }));
    EXPECT_EQ(AlertTitle(), "Alert");
    EXPECT_EQ(Requests("/market/ships").size(), 1u);
    std::vector<std::string> owned;
    world->Inspect([&](devserver::World& w) { owned = w.OwnedDesigns(); });
    EXPECT_EQ(owned, (std::vector<std::string>{"sloop", "brig"}));

    // no design: an empty grid and panel, and BUY does nothing
    server.SetReply("/market/ships", Reply(json::array()));
    page.Close();
    OpenLoaded();
    EXPECT_TRUE(Rows(Grid(page)).empty());
    EXPECT_FALSE(Displayed(FindText(*Details(page), "Dockable:")));
    Click(Pages(), Buy(page));
    RunFor(0.2);
    EXPECT_EQ(Requests("/market/ships/buy").size(), 2u);
}

}  // namespace
