#include <gtest/gtest.h>

#include "PortalTestScene.h"
#include "hud/PortalPageRequests.h"
#include "portal/PiratePortalRank.h"
#include "ui/controls/Button.h"

namespace {

using nlohmann::json;
using portal::PiratePortalRank;

json Row(const std::string& name, int pvpPoints, long long xp) {
    return {{"pvpPoints", pvpPoints}, {"Player", {{"username", name}, {"xp", xp}}}};
}

class RankTest : public portaltest::PortalTest {
protected:
    PiratePortalRank& OpenLoaded() {
        auto& page = Get<PiratePortalRank>();
        // what the chat's "/rank" raises
        hud::PortalPageRequests::rankOpenRequested.Raise();
        EXPECT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1 && Table(page); }));
        return page;
    }
    static ui::Element& View(PiratePortalRank& page) { return *page.body->ChildAt(0); }
    // The table after the header, or none while a refresh is on its way.
    static ui::Element* Table(PiratePortalRank& page) {
        if (page.body->ChildCount() == 0 || View(page).ChildCount() < 2) return nullptr;
        return View(page).ChildAt(1);
    }
    // Each row's cells as shown.
    static std::vector<std::vector<std::string>> Cells(PiratePortalRank& page) {
        std::vector<std::vector<std::string>> rows;
        ui::Element& body = Table(page)->Q<ui::ScrollView>()->ContentContainerElement();
        ui::Element* list = body.ChildAt(0);
        for (int i = 0; i < list->ChildCount(); ++i) {
            std::vector<std::string> cells;
            for (auto* label : list->ChildAt(i)->QueryAll<ui::Label>()) cells.push_back(label->Text());
            rows.push_back(cells);
        }
        return rows;
    }
    static ui::Label* Cell(PiratePortalRank& page, int row, int column) {
        ui::Element& body = Table(page)->Q<ui::ScrollView>()->ContentContainerElement();
        return body.ChildAt(0)->ChildAt(row)->QueryAll<ui::Label>()[static_cast<std::size_t>(column)];
    }
    static ui::Button* RefreshButton(PiratePortalRank& page) {
        return page.body->ChildCount() ? View(page).Q<ui::Button>() : nullptr;
    }
};

TEST_F(RankTest, TheChatsRequestOpensTheRankingOfTheWorldInItsOrder) {
    auto& page = OpenLoaded();
    EXPECT_NE(FindText(View(page), "TOP PIRATES"), nullptr);
    ASSERT_NE(RefreshButton(page), nullptr);
    EXPECT_EQ(RefreshButton(page)->Text(), "Refresh");
    EXPECT_NE(FindText(View(page), "Showing top 10 players from the last 90 days."), nullptr);
    std::vector<std::string> headers;
    for (auto* label : Table(page)->ChildAt(0)->QueryAll<ui::Label>()) headers.push_back(label->Text());
    EXPECT_EQ(headers, (std::vector<std::string>{"#", "Player", "PvP Points", "XP"}));

    const std::string space = "\u00a0";
    EXPECT_EQ(Cells(page), (std::vector<std::vector<std::string>>{{"1.", "Kidd", "2" + space + "450", "91" + space + "000"},
                                                                 {"2.", "Anne", "1" + space + "980", "48" + space + "200"},
                                                                 {"3.", "Mary", "1" + space + "210", "21" + space + "000"},
                                                                 {"4.", "Calico", "640", "9" + space + "800"},
                                                                 {"5.", "Jack", "95", "4" + space + "100"},
                                                                 {"6.", "Bonny", "0", "1" + space + "200"},
                                                                 {"7.", "Guest", "0", "0"}}));
    EXPECT_EQ(Cell(page, 0, 2)->Style().GetColor(), (ui::Color{1, 0, 0, 1}));
    EXPECT_EQ(Cell(page, 0, 2)->Style().GetFontStyle(), ui::FontStyle::Bold);
    EXPECT_EQ(Cell(page, 0, 3)->Style().GetFontStyle(), ui::FontStyle::Normal);
    Shot("portal_rank");
}

TEST_F(RankTest, RowsShowAsSentWhateverTheirContent) {
    struct Case {
        const char* name;
        json rows;
        std::vector<std::vector<std::string>> cells;
    };
    json noPlayer = {{"pvpPoints", 3}};
    const Case cases[] = {
        {"none", json::array(), {}},
        // the server ranks: the page does not sort again
        {"unsorted", json::array({Row("Low", 1, 10), Row("High", 900, 20)}),
         {{"1.", "Low", "1", "10"}, {"2.", "High", "900", "20"}}},
        // a name is shown as written, not read as markup
        {"markup in a name", json::array({Row("<color=red>Blood</color>", 5, 5)}),
         {{"1.", "<noparse><</noparse>color=red>Blood<noparse><</noparse>/color>", "5", "5"}}},
        {"a row without its player", json::array({noPlayer}), {{"1.", "", "3", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply("/user/rank-list", Reply(c.rows));
        auto& page = OpenLoaded();
        EXPECT_EQ(Cells(page), c.cells);
        EXPECT_NE(FindText(View(page), "Showing top 10 players from the last 90 days."), nullptr);
        page.Close();
    }
}

TEST_F(RankTest, ARefreshKeepsTheHeaderSoAFailedOneCanBeTriedAgain) {
    auto& page = OpenLoaded();
    server.SetReply("/user/rank-list", Reply(json::array({Row("Fresh", 7, 70)})));
    server.SetDelay("/user/rank-list", 0.3);
    Click(Pages(), *RefreshButton(page));
    EXPECT_EQ(Table(page), nullptr) << "the old list goes at once";
    ASSERT_EQ(page.body->ChildCount(), 1) << "the header stays";
    EXPECT_NE(FindText(View(page), "TOP PIRATES"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Table(page) != nullptr; }));
    EXPECT_EQ(Cells(page), (std::vector<std::vector<std::string>>{{"1.", "Fresh", "7", "70"}}));
    EXPECT_EQ(page.body->ChildCount(), 1);
    server.SetDelay("/user/rank-list", 0);

    server.SetReply("/user/rank-list", {503, R"({"tag":"error","message":"The ranking is being counted"})"});
    Click(Pages(), *RefreshButton(page));
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertTitle(), "Alert");
    EXPECT_EQ(AlertMessage(), "The ranking is being counted");
    EXPECT_EQ(Table(page), nullptr);
    ASSERT_NE(RefreshButton(page), nullptr);
    Shot("portal_rank_refresh_failed");
    alert->Close();

    server.SetReply("/user/rank-list", Reply(json::array({Row("Again", 8, 80)})));
    Click(Pages(), *RefreshButton(page));
    ASSERT_TRUE(RunUntil([&] { return Table(page) != nullptr; }));
    EXPECT_EQ(Cells(page), (std::vector<std::vector<std::string>>{{"1.", "Again", "8", "80"}}));
}

TEST_F(RankTest, AFailedFirstLoadLeavesThePageEmpty) {
    server.SetReply("/user/rank-list", {503, R"({"tag":"error","message":"The ranking is being counted"})"});
    auto& page = Get<PiratePortalRank>();
    PiratePortalRank::Open();
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertMessage(), "The ranking is being counted");
    EXPECT_EQ(page.body->ChildCount(), 0);
}

}  // namespace
