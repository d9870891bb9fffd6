#include <gtest/gtest.h>

#include "PortalTestScene.h"
#include "network/records/DataPlayers.h"
#include "portal/PiratePortalQuest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "world/WebSocketConnection.h"

namespace {

using nlohmann::json;
using portal::PiratePortalQuest;

bool MapInput() { return engine::InputActions::Current().FindActionMap("Controller")->Enabled(); }

json Quest(int id, const json& records) {
    return {{"id", id},
            {"title", "Quest " + std::to_string(id)},
            {"description", "Do it"},
            {"level", 2.5},
            {"xp", 0},
            {"gold", 0},
            {"pearls", 0},
            {"designId", ""},
            {"isDailyQuest", false},
            {"QuestTasks", json::array({{{"description", "Sink"}, {"requiredCount", 5}}})},
            {"PlayerQuests", records}};
}

class QuestTest : public portaltest::PortalTest {
protected:
    PiratePortalQuest& OpenLoaded() {
        auto& page = Get<PiratePortalQuest>();
        PiratePortalQuest::Open();
        EXPECT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1; }));
        return page;
    }
    static ui::Element& List(PiratePortalQuest& page) {
        return page.body->Q<ui::ScrollView>()->ContentContainerElement();
    }
    static ui::Element& Details(PiratePortalQuest& page) { return *page.body->ChildAt(0)->ChildAt(1); }
    static ui::Button* Action(PiratePortalQuest& page) {
        for (auto* b : Details(page).QueryAll<ui::Button>())
            if (b->Text() == "Accept quest" || b->Text() == "Cancel quest") return b;
        return nullptr;
    }
    void Choose(PiratePortalQuest& page, int index) { Click(Pages(), *List(page).ChildAt(index)); }
    // The reward row's texts after its label.
    static std::vector<std::string> Rewards(PiratePortalQuest& page) {
        ui::Label* label = FindText(Details(page), "<b>Reward:</b>");
        std::vector<std::string> texts;
        if (!label) return texts;
        ui::Element* row = label->Parent();
        for (int i = 1; i < row->ChildCount(); ++i) texts.push_back(row->ChildAt(i)->QueryAll<ui::Label>()[0]->Text());
        return texts;
    }
};

TEST_F(QuestTest, TheListShowsEachQuestAndAChosenQuestsTasksAndRewards) {
    auto& page = OpenLoaded();
    ASSERT_EQ(List(page).ChildCount(), 4);
    EXPECT_EQ(Details(page).ChildCount(), 0) << "nothing chosen at first";
    ui::Element* first = List(page).ChildAt(0);
    EXPECT_NE(FindText(*first, "First blood"), nullptr);
    EXPECT_NE(FindText(*first, "level"), nullptr);
    EXPECT_NE(FindText(*first, " 1"), nullptr);
    ui::Element* daily = List(page).ChildAt(1);
    EXPECT_NE(FindText(*daily, "<color=yellow>Daily Quest</color>"), nullptr);
    EXPECT_EQ(FindText(*daily, "level"), nullptr);

    Choose(page, 0);
    EXPECT_NE(FindText(Details(page), "Two raiders lurk off Turtle Rock. Send them to the bottom."), nullptr);
    EXPECT_NE(FindText(Details(page), "<b>Sink raiders: <color=yellow>2x</color></b>"), nullptr);
    EXPECT_EQ(Rewards(page), (std::vector<std::string>{"<b>100</b>", "<b>500</b>"}));
    ASSERT_NE(Action(page), nullptr);
    EXPECT_EQ(Action(page)->Text(), "Accept quest");
    EXPECT_EQ(Action(page)->Style().GetColor(), (ui::Color{0, 1, 0, 1}));

    Choose(page, 2);  // xp, gold, pearls and a ship
    EXPECT_EQ(Rewards(page), (std::vector<std::string>{"<b>400</b>", "<b>2\u00a0000</b>", "<b>10</b>", ""}));
    ui::Label* reward = FindText(Details(page), "<b>Reward:</b>");
    auto* ship = reward->Parent()->ChildAt(4)->Q<ui::Image>();
    EXPECT_EQ(ship->Style().GetWidth(), ui::Length::Px(128));
    Shot("portal_quests");
}

TEST_F(QuestTest, OnlyTheRunningQuestOffersCancelling) {
    struct Case {
        const char* name;
        json records;
        const char* button;
        bool greenTitle;
    };
    const Case cases[] = {
        {"no record", json::array(), "Accept quest", false},
        {"running", json::array({{{"done", false}}}), "Cancel quest", true},
        // cancelling posts no id: from a finished quest's page it would end whatever other quest runs
        {"done", json::array({{{"done", true}}}), "Accept quest", false},
        {"running after a done one", json::array({{{"done", false}}, {{"done", true}}}), "Cancel quest", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply("/quest/list", Reply(json::array({Quest(7, c.records)})));
        auto& page = OpenLoaded();
        ui::Label* title = FindText(List(page), "Quest 7");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Style().GetColor() == (ui::Color{0, 1, 0, 1}), c.greenTitle);
        Choose(page, 0);
        ASSERT_NE(Action(page), nullptr);
        EXPECT_EQ(Action(page)->Text(), c.button);
        page.Close();
    }
}

TEST_F(QuestTest, AQuestWithoutRewardsShowsTheLabelAlone) {
    server.SetReply("/quest/list", Reply(json::array({Quest(9, json::array())})));
    auto& page = OpenLoaded();
    EXPECT_NE(FindText(List(page), " 2.5"), nullptr);
    Choose(page, 0);
    EXPECT_TRUE(Rewards(page).empty());
    EXPECT_NE(FindText(Details(page), "<b>Reward:</b>"), nullptr);
    EXPECT_NE(FindText(Details(page), "<b>Sink: <color=yellow>5x</color></b>"), nullptr);
}

TEST_F(QuestTest, AcceptingAndCancellingCloseThePageAndTheShipsLinesFollow) {
    world::WebSocketConnection::me.level = 1;
    auto& page = OpenLoaded();
    Choose(page, 2);
    Click(Pages(), *Action(page));
    ASSERT_TRUE(RunUntil([&] { return !page.Enabled(); }));
    EXPECT_TRUE(MapInput());
    EXPECT_FALSE(AlertShown()) << "the answer is not shown";
    EXPECT_EQ(Requests("/quest/accept")[0]["form"], (json{{"id", "3"}}));
    devserver::Texts lines;
    int running = 0;
    world->Inspect([&](devserver::World& w) {
        running = w.RunningQuest();
        lines = w.Player().quests;
    });
    EXPECT_EQ(running, 3);
    // after the map's own quests
    EXPECT_EQ(lines, (devserver::Texts{{"[26 AQ]", "0/1"}, {"Sink 2 ships", "0/2"}, {"Sink any ship", "0/5"},
                                        {"Board a ship", "0/1"}}));

    // another quest cannot start while one runs: the reason shows and the page stays
    OpenLoaded();
    Choose(page, 0);
    Click(Pages(), *Action(page));
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "Finish or cancel your running quest first."; }));
    EXPECT_TRUE(page.Enabled());

    Choose(page, 2);
    ASSERT_EQ(Action(page)->Text(), "Cancel quest");
    Click(Pages(), *Action(page));
    ASSERT_TRUE(RunUntil([&] { return !page.Enabled(); }));
    auto cancels = Requests("/quest/cancel");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0]["body"], "");
    world->Inspect([&](devserver::World& w) {
        running = w.RunningQuest();
        lines = w.Player().quests;
    });
    EXPECT_EQ(running, 0);
    EXPECT_EQ(lines, (devserver::Texts{{"[26 AQ]", "0/1"}, {"Sink 2 ships", "0/2"}}));
}

}  // namespace
