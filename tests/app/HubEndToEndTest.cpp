// The whole client, headless, against the local world: the hub opens from the button bar, every page loads
// from the server, and buying, docking and taking a quest change what the pages (and the ship) show; the
// starting guild deleted, a guild founded, a player invited, and the member made a mate and kicked.
// Screenshots: "screenshots/hub_*.png" under the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "LocalWorld.h"
#include "hud/Chat.h"
#include "hud/UICriticalAlert.h"
#include "network/SocketTestSupport.h"
#include "portal/PiratePortalCashStore.h"
#include "portal/PiratePortalDiary.h"
#include "portal/PiratePortalDock.h"
#include "portal/PiratePortalGuild.h"
#include "portal/PiratePortalMapEvents.h"
#include "portal/PiratePortalMarket.h"
#include "portal/PiratePortalQuest.h"
#include "portal/PiratePortalRank.h"
#include "portal/PiratePortalSkills.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/TextField.h"
#include "uikit/TextUtils.h"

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
        auto* bar = Engine().scene.Find("PiratePortalButtons")->GetComponent<ui::UIDocument>();
        return bar->RootVisualElement();
    }
    template <class Page>
    Page& Get() {
        return *Engine().scene.FindObjectOfType<Page>(true);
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
        auto* alert = Engine().scene.FindObjectOfType<hud::UICriticalAlert>(true);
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

// The guild page as a player uses it: clicks and keystrokes, and the world's answers.
class GuildEndToEnd : public HubEndToEnd {
protected:
    using PiratePortalGuild = portal::PiratePortalGuild;
    ui::Element& RootOf(const char* object) {
        return Engine().scene.Find(object)->GetComponent<ui::UIDocument>()->RootVisualElement();
    }
    ui::Element* ManageDialog() { return RootOf("PiratePortal").Q<ui::Element>(PiratePortalGuild::kManageWindowName); }
    // A click into a field, then the keystrokes.
    void TypeInto(ui::TextField& field, const std::string& text) {
        Click(field);
        Type(text);
        ASSERT_EQ(field.Value(), text);
    }
    // The member's row in the members' table, found by its name cell.
    static ui::Element* MemberRow(PiratePortalGuild& page, const std::string& name) {
        for (auto* label : page.body->QueryAll<ui::Label>())
            if (label->Text().find(">" + name + "<") != std::string::npos) return label->Parent()->Parent();
        return nullptr;
    }
    std::string RoleOf(int playerId) {
        std::string role = "none";
        world.Inspect([&](devserver::World& w) {
            if (const auto* g = std::as_const(w).PlayerGuild())
                if (const auto* m = g->Member(playerId)) role = m->Pending() ? "pending" : m->role;
        });
        return role;
    }
};

TEST_F(GuildEndToEnd, APlayerLeavesTheStartingGuildFoundsOneInvitesAPlayerAndManagesTheMember) {
    ASSERT_TRUE(RunUntil([&] { return Me() != nullptr; }));
    Frame();
    auto* chat = Engine().scene.FindObjectOfType<hud::Chat>();
    ASSERT_NE(chat, nullptr);
    // the guest sails as the Rovers' captain: the page, the ship and the chat's guild tab agree
    EXPECT_EQ(Me()->guildTag, "TDR");
    EXPECT_TRUE(chat->guildChannelButton->EnabledSelf());
    Click(*Text(RootOf("PiratePortalButtons"), "GUILD"));
    auto& page = *Engine().scene.FindObjectOfType<PiratePortalGuild>(true);
    ASSERT_TRUE(RunUntil([&] { return Text(*page.body, "Tidereach Rovers <color=yellow>[TDR]</color>") != nullptr &&
                                      Text(*page.body, "Gold +3%") != nullptr; }));
    Shot("guild_start");

    // deleted after the confirmation: the tag and the guild channel go with it
    Click(*Button(*page.body, "Delete guild"));
    ASSERT_NE(Button(RootOf("UIConfirmAlert"), "OK"), nullptr);
    Click(*Button(RootOf("UIConfirmAlert"), "OK"));
    ASSERT_TRUE(RunUntil([&] { return Text(*page.body, "CREATE GUILD") != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Me()->guildTag.empty(); }));
    EXPECT_FALSE(chat->guildChannelButton->EnabledSelf());

    // founding costs the fee, and the ship wears the tag
    auto fields = page.body->QueryAll<ui::TextField>();
    ASSERT_EQ(fields.size(), 2u);
    TypeInto(*fields[0], "Sea Wolves");
    TypeInto(*fields[1], "SW");
    Click(*Button(*page.body, "CREATE"));
    ASSERT_TRUE(RunUntil([&] { return Text(*page.body, "Sea Wolves <color=yellow>[SW]</color>") != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Me()->guildTag == "SW" && Me()->gold == 500; }));
    EXPECT_TRUE(chat->guildChannelButton->EnabledSelf());
    ASSERT_TRUE(RunUntil([&] { return Text(*page.body, "You guild need guild island for bonuses.") != nullptr; }));
    ASSERT_TRUE(RunUntil([&] {
        for (auto* label : page.body->QueryAll<ui::Label>())
            if (label->Text().find("Guild founded by Guest") != std::string::npos) return true;
        return false;
    }));
    Shot("guild_overview");

    // the invitation, by name
    Click(*page.membersTab);
    ASSERT_TRUE(RunUntil([&] { return Button(*page.body, "Invite player") != nullptr; }));
    Click(*Button(*page.body, "Invite player"));
    ASSERT_NE(ManageDialog(), nullptr);
    TypeInto(*ManageDialog()->Q<ui::TextField>(), "Jack");
    Click(*Button(*ManageDialog(), "Invite"));
    ASSERT_TRUE(RunUntil([&] { return ManageDialog() == nullptr && MemberRow(page, "Jack"); }));
    EXPECT_NE(Text(*MemberRow(page, "Jack"), "N/A (pending)"), nullptr);

    // a few seconds of the world later Jack has joined (the world's clock moved on without drawing them)
    world.Advance(3.1);
    ASSERT_EQ(RoleOf(4), "sailor");
    Click(*page.membersTab);
    ASSERT_TRUE(RunUntil([&] { return MemberRow(page, "Jack") && Text(*MemberRow(page, "Jack"), "Sailor"); }));

    // made a mate, then kicked after the confirmation
    Click(*Button(*MemberRow(page, "Jack"), "Manage"));
    ASSERT_NE(ManageDialog(), nullptr);
    ManageDialog()->Q<ui::Dropdown>()->SetValue("mate");
    Click(*Button(*ManageDialog(), "Confirm"));
    ASSERT_TRUE(RunUntil([&] { return RoleOf(4) == "mate" && Text(*MemberRow(page, "Jack"), "Mate"); }));
    Shot("guild_member_dialog");
    Click(*Button(*ManageDialog(), "Kick"));
    ui::Element& confirm = RootOf("UIConfirmAlert");
    ASSERT_NE(Button(confirm, "OK"), nullptr);
    Click(*Button(confirm, "OK"));
    ASSERT_TRUE(RunUntil([&] { return ManageDialog() == nullptr && RoleOf(4) == "none" && !MemberRow(page, "Jack"); }));
    Shot("guild_members");
}

TEST_F(HubEndToEnd, ASkillLearnedTheEventsCountingDownAndTheRanksAskedForInTheChat) {
    // the pages' times are read against the world's clock
    uikit::TextUtils::SetClock(&clock);
    ASSERT_TRUE(RunUntil([&] { return Me() != nullptr; }));
    Frame();
    // the convoy runs from the start: the ship counts it and the bar's events button is green
    ASSERT_TRUE(RunUntil([&] { return Text(BarRow(), "EVENTS")->Style().GetColor() == ui::Color{0, 1, 0, 1}; }));

    Click(*Text(BarRow(), "SKILLS"));
    auto& skills = Get<portal::PiratePortalSkills>();
    ASSERT_TRUE(RunUntil([&] { return skills.body->ChildCount() == 2; }));
    EXPECT_EQ(skills.crystalsText->Text(), "6");
    ui::Element* firstNode = skills.body->ChildAt(0)->ChildAt(0)->ChildAt(0);
    Click(*firstNode->Q<ui::Button>());
    ASSERT_TRUE(RunUntil([&] { return skills.crystalsText->Text() == "5"; }));
    EXPECT_NE(Text(*skills.body, "1 / 5"), nullptr);
    Shot("skills");
    skills.Close();
    Frame();

    Click(*Text(BarRow(), "EVENTS"));
    auto& events = Get<portal::PiratePortalMapEvents>();
    ASSERT_TRUE(RunUntil([&] { return events.body->ChildCount() == 1; }));
    ui::Label* startsIn = Text(*events.body, "Starts in");
    ASSERT_NE(startsIn, nullptr);
    ui::Label* left = startsIn->Parent()->QueryAll<ui::Label>()[1];
    auto seconds = [](const std::string& text) {
        int m = 0, s = 0;
        return std::sscanf(text.c_str(), " %dm %ds", &m, &s) == 2 ? m * 60 + s : -1;
    };
    const int before = seconds(left->Text());
    EXPECT_GT(before, 60) << left->Text();
    ASSERT_TRUE(RunUntil([&] { return seconds(left->Text()) != before; }));
    EXPECT_EQ(seconds(left->Text()), before - 1);
    Shot("map_events");
    events.Close();
    Frame();

    // "/rank" in the chat
    auto* chat = Engine().scene.FindObjectOfType<hud::Chat>();
    ASSERT_NE(chat, nullptr);
    chat->inputField->Focus();
    chat->inputField->SetValue("/rank");
    Frame();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&e);
    Frame();
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    Frame();
    auto& rank = Get<portal::PiratePortalRank>();
    ASSERT_TRUE(RunUntil([&] { return rank.body->ChildCount() == 1 && Text(*rank.body, "Kidd") != nullptr; }));
    EXPECT_NE(Text(*rank.body, "1."), nullptr);
    EXPECT_NE(Text(*rank.body, "Guest"), nullptr);
    Shot("rank");
    rank.Close();
}

}  // namespace
