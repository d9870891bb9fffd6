// The guild page against the local world: its sections and tabs, the actions each role is offered, the
// members' dialog, the islands' towers, founding a guild and taking an invitation.
#include <gtest/gtest.h>

#include <regex>
#include <utility>

#include <nlohmann/json.hpp>

#include "PortalTestScene.h"
#include "portal/PiratePortalGuild.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/TextField.h"
#include "uikit/TextUtils.h"

namespace {

using nlohmann::json;
using portal::PiratePortalGuild;
using Section = PiratePortalGuild::Section;
using Table = std::vector<std::vector<std::string>>;

constexpr ui::Color kGold{1.0f, 0.8431373f, 0.0f, 1.0f};

std::string Plain(const std::string& markup) { return std::regex_replace(markup, std::regex("<[^>]*>"), ""); }

class GuildTest : public portaltest::PortalTest {
protected:
    // One of the server's own answers, as another client would get it.
    void Hub(const std::string& path, const json& form) {
        world->Inspect([&](devserver::World& w) {
            auto answer = w.HubRequest("POST", path, form);
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->status, 200) << path << ": " << answer->body.dump();
        });
    }
    // The guest starts as the captain of "Tidereach Rovers"; deleting it by the server's path leaves the guest
    // in no guild, with the invitations waiting.
    void LeaveTheRovers() { Hub("/guild/del", json::object()); }
    // The player's standing in the local world once out of the Rovers: a captain has founded "Sea Wolves", a
    // mate has handed its captaincy to Jack, a sailor has taken the invitation of "Tide Wardens" (with its
    // islands).
    void Become(const std::string& role) {
        LeaveTheRovers();
        if (role == "sailor") return Hub("/guild/invites/accept", {{"guildId", "5"}});
        Hub("/guild/create", {{"name", "Sea Wolves"}, {"tag", "SW"}});
        Hub("/guild/invites", {{"username", "Jack"}});
        world->Advance(3.1);
        if (role == "mate") Hub("/guild/members/role", {{"playerId", "4"}, {"role", "captain"}});
    }
    PiratePortalGuild& Page() { return Get<PiratePortalGuild>(); }
    // Opens the page and waits for its section, with the Overview's log table or invitations.
    PiratePortalGuild& OpenLoaded() {
        auto& page = Page();
        PiratePortalGuild::Open();
        EXPECT_TRUE(RunUntil([&] { return SectionLoaded(page); }));
        return page;
    }
    static bool SectionLoaded(PiratePortalGuild& page) {
        if (page.body->ChildCount() != 1) return false;
        return page.currentSection != Section::Overview || page.body->Q<ui::ScrollView>() != nullptr;
    }
    void ShowTab(PiratePortalGuild& page, ui::Button& tab) {
        page.body->Clear();
        Click(Pages(), tab);
        EXPECT_TRUE(RunUntil([&] { return SectionLoaded(page); }));
    }
    static ui::Button* FindButton(ui::Element& root, const std::string& text) {
        for (auto* b : root.QueryAll<ui::Button>())
            if (b->Text() == text) return b;
        return nullptr;
    }
    static std::vector<std::string> ButtonTexts(ui::Element& root) {
        std::vector<std::string> texts;
        for (auto* b : root.QueryAll<ui::Button>()) texts.push_back(b->Text());
        return texts;
    }
    // The Overview's card of a guild, and its row of actions.
    static ui::Element& Card(PiratePortalGuild& page) { return *page.body->ChildAt(0)->ChildAt(0); }
    static ui::Element& Actions(PiratePortalGuild& page) { return *Card(page).ChildAt(4); }
    // The body rows of the last table under an element: each cell's first text (a button cell's button).
    static ui::Element* TableBody(ui::Element& root) {
        auto scrolls = root.QueryAll<ui::ScrollView>();
        return scrolls.empty() ? nullptr : scrolls.back()->ContentContainerElement().ChildAt(0);
    }
    static Table TableRows(ui::Element& root) {
        Table rows;
        ui::Element* body = TableBody(root);
        for (int i = 0; body && i < body->ChildCount(); ++i) {
            std::vector<std::string> cells;
            ui::Element* row = body->ChildAt(i);
            for (int c = 0; c < row->ChildCount(); ++c) {
                auto labels = row->ChildAt(c)->QueryAll<ui::Label>();
                cells.push_back(labels.empty() ? "" : labels[0]->Text());
            }
            rows.push_back(cells);
        }
        return rows;
    }
    // The row of a table whose first cell reads this name once its markup is taken away.
    static ui::Element* RowNamed(ui::Element& root, const std::string& name) {
        ui::Element* body = TableBody(root);
        for (int i = 0; body && i < body->ChildCount(); ++i) {
            auto labels = body->ChildAt(i)->ChildAt(0)->QueryAll<ui::Label>();
            if (!labels.empty() && Plain(labels[0]->Text()) == name) return body->ChildAt(i);
        }
        return nullptr;
    }
    // The members whose "Manage" may be clicked.
    static std::vector<std::string> Manageable(ui::Element& root) {
        std::vector<std::string> names;
        ui::Element* body = TableBody(root);
        for (int i = 0; body && i < body->ChildCount(); ++i) {
            ui::Element* row = body->ChildAt(i);
            ui::Button* manage = FindButton(*row, "Manage");
            if (manage && manage->EnabledInHierarchy())
                names.push_back(Plain(row->ChildAt(0)->QueryAll<ui::Label>()[0]->Text()));
        }
        return names;
    }
    void ManageMember(PiratePortalGuild& page, const std::string& name) {
        ui::Element* row = RowNamed(*page.body, name);
        ASSERT_NE(row, nullptr) << name;
        Click(Pages(), *FindButton(*row, "Manage"));
        ASSERT_NE(ManageDialog(), nullptr);
    }
    ui::Element& PagesRoot() {
        return scene.Find("PiratePortal")->GetComponent<ui::UIDocument>()->RootVisualElement();
    }
    ui::Element* ManageDialog() { return PagesRoot().Q<ui::Element>(PiratePortalGuild::kManageWindowName); }
    ui::Element& ConfirmRoot() {
        return scene.Find("UIConfirmAlert")->GetComponent<ui::UIDocument>()->RootVisualElement();
    }
    // The confirm dialog's title and message; "" while it is closed.
    std::string ConfirmShown() {
        auto labels = ConfirmRoot().QueryAll<ui::Label>();
        return labels.size() < 2 ? "" : labels[0]->Text() + "|" + labels[1]->Text();
    }
    void AnswerConfirm(const char* button) {
        ui::Button* b = FindButton(ConfirmRoot(), button);
        ASSERT_NE(b, nullptr) << "no confirm dialog";
        Click(PanelOf("UIConfirmAlert"), *b);
    }
    bool WaitForRequests(const std::string& path, std::size_t n) {
        return RunUntil([&] { return Requests(path).size() >= n; });
    }
    void ClickButton(ui::Element& root, const std::string& text) {
        ui::Button* b = FindButton(root, text);
        ASSERT_NE(b, nullptr) << text;
        Click(Pages(), *b);
    }
    // Confirms the manage dialog and waits for the request it starts.
    bool ConfirmDialog(const std::string& path, std::size_t requestsBefore) {
        ui::Button* confirm = ManageDialog() ? FindButton(*ManageDialog(), "Confirm") : nullptr;
        if (!confirm) return false;
        Click(Pages(), *confirm);
        return RunUntil([&] { return Requests(path).size() > requestsBefore; });
    }
    std::string RoleOf(int playerId) {
        std::string role = "none";
        world->Inspect([&](devserver::World& w) {
            if (const auto* g = std::as_const(w).PlayerGuild())
                if (const auto* m = g->Member(playerId)) role = m->Pending() ? "pending" : m->role;
        });
        return role;
    }
    std::string PlayerGuildName() {
        std::string name;
        world->Inspect([&](devserver::World& w) {
            if (const auto* g = std::as_const(w).PlayerGuild()) name = g->name;
        });
        return name;
    }
    static ui::TextField& Field(ui::Element& root, int index = 0) { return *root.QueryAll<ui::TextField>()[index]; }
};

// ---- what each role is offered ----

struct RoleCase {
    const char* role;
    std::vector<std::string> overviewButtons;
    bool invite;
    std::vector<std::string> manageable;  // the members whose "Manage" is enabled
    bool roleDropdown;
};

void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.role; }

class GuildRoleTest : public GuildTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(GuildRoleTest, EachRoleIsOfferedItsActions) {
    const RoleCase& c = GetParam();
    Become(c.role);
    auto& page = OpenLoaded();
    EXPECT_EQ(ButtonTexts(Actions(page)), c.overviewButtons);
    EXPECT_TRUE(page.membersTab->EnabledSelf());
    EXPECT_TRUE(page.islandsTab->EnabledSelf());

    ShowTab(page, *page.membersTab);
    EXPECT_EQ(FindButton(*page.body, "Invite player")->EnabledInHierarchy(), c.invite);
    EXPECT_EQ(Manageable(*page.body), c.manageable) << "a captain's row never";
    if (c.manageable.empty()) return;
    ManageMember(page, c.manageable.back());
    EXPECT_EQ(ManageDialog()->Q<ui::Dropdown>() != nullptr, c.roleDropdown);
    EXPECT_EQ(FindText(*ManageDialog(), "Be careful, only one captain may exist in the guild!") != nullptr,
              c.roleDropdown);
}

INSTANTIATE_TEST_SUITE_P(Roles, GuildRoleTest,
                         ::testing::Values(RoleCase{"captain", {"Delete guild", "Manage", "Send"}, true, {"Jack"}, true},
                                           RoleCase{"mate", {"Leave guild", "Send"}, true, {"Guest"}, false},
                                           RoleCase{"sailor", {"Leave guild"}, false, {}, false}),
                         [](const auto& info) { return std::string(info.param.role); });

// ---- the frame, the Overview and the tabs ----

TEST_F(GuildTest, TheOtherSectionsOpenOnlyWithTheViewersOwnRecord) {
    json guild = {{"id", 5},   {"name", "Tide Wardens"}, {"tag", "TW"}, {"membersCount", 3},
                  {"maxMembersCount", 20}, {"gold", 0},  {"tribute", 0}};
    json one = guild, two = guild;
    one["Players"] = json::array({{{"id", 1}, {"role", "sailor"}}});
    two["Players"] = json::array({{{"id", 1}, {"role", "sailor"}}, {{"id", 2}, {"role", "captain"}}});
    server.SetReply("/guild/bonuses", Reply(json::array()));
    server.SetReply("/guild/logs", Reply(json::array()));
    struct Case {
        const char* name;
        json record;
        bool enabled;
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        {"the viewer's record", one, true, {"Leave guild"}},
        {"two players", two, false, {"Leave guild"}},
        // a guild without its viewer offers what a sailor is offered
        {"no player", guild, false, {"Leave guild"}},
    };

    // before the first record, nothing says who the viewer is
    server.SetDelay("/guild", 0.3);
    auto& page = Page();
    PiratePortalGuild::Open();
    Frame();
    EXPECT_FALSE(page.membersTab->EnabledSelf());
    EXPECT_FALSE(page.islandsTab->EnabledSelf());
    server.SetDelay("/guild", 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply("/guild", Reply(c.record));
        page.Close();
        OpenLoaded();
        EXPECT_EQ(page.membersTab->EnabledSelf(), c.enabled);
        EXPECT_EQ(page.islandsTab->EnabledSelf(), c.enabled);
        EXPECT_EQ(ButtonTexts(Actions(page)), c.actions);
    }
}

TEST_F(GuildTest, TheOverviewShowsTheGuildItsBonusesAndItsLog) {
    Become("sailor");
    auto& page = OpenLoaded();
    ui::Element& card = Card(page);
    EXPECT_NE(FindText(card, "Tide Wardens <color=yellow>[TW]</color>"), nullptr);
    EXPECT_NE(FindText(card, " 4 / 20"), nullptr);
    EXPECT_NE(FindText(card, " 250\u00a0000"), nullptr);
    EXPECT_NE(FindText(card, " 5%"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return FindText(card, "XP +2%") != nullptr; }));
    EXPECT_NE(FindText(card, "Gold +5%"), nullptr);
    EXPECT_EQ(FindText(card, "You guild need guild island for bonuses."), nullptr);

    // the latest first, each with its time in UTC
    std::vector<std::pair<std::int64_t, std::string>> logs;
    world->Inspect([&](devserver::World& w) { logs = std::as_const(w).PlayerGuild()->logs; });
    ASSERT_EQ(logs.size(), 3u);
    Table rows = TableRows(*page.body);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [at, message] = logs[logs.size() - 1 - i];
        EXPECT_EQ(rows[i], std::vector<std::string>{"<size=18>[" + uikit::TextUtils::FormatUnixMillisUtc(at) +
                                                    "</size>]: <color=yellow>" + message + "</color>"});
    }
    EXPECT_TRUE(std::regex_match(rows[0][0], std::regex(R"(<size=18>\[\d\d/\d\d \d\d:\d\d:\d\d UTC</size>\]: )"
                                                        R"(<color=yellow>Guest joined the guild</color>)")))
        << rows[0][0];
    Shot("portal_guild_overview");
}

TEST_F(GuildTest, TheCaptainSetsTheTributeWithAPointAndSendsGold) {
    Become("captain");
    auto& page = OpenLoaded();
    ASSERT_TRUE(RunUntil([&] { return FindText(Card(page), "You guild need guild island for bonuses.") != nullptr; }));
    EXPECT_EQ(Card(page).ChildAt(5)->ChildCount(), 2) << "the heading and the notice, no bonus line";

    ClickButton(Actions(page), "Manage");
    ASSERT_NE(ManageDialog(), nullptr);
    EXPECT_EQ(Field(*ManageDialog()).Value(), "0") << "the present tribute";
    // a refusal leaves the dialog with what was typed
    Field(*ManageDialog()).SetValue("a lot");
    ASSERT_TRUE(ConfirmDialog("/guild/config", 0));
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertTitle(), "Alert");
    EXPECT_EQ(AlertMessage(), "The tribute is a number from 0 to 100, such as 12.5.");
    ASSERT_NE(ManageDialog(), nullptr);
    EXPECT_EQ(Field(*ManageDialog()).Value(), "a lot");
    alert->Close();

    // typed with a decimal comma, posted with the point the server reads
    Field(*ManageDialog()).SetValue("12,5");
    ASSERT_TRUE(ConfirmDialog("/guild/config", 1));
    EXPECT_EQ(Requests("/guild/config")[1]["body"], "tribute=12.5");
    ASSERT_TRUE(RunUntil([&] { return ManageDialog() == nullptr && SectionLoaded(page); }));
    EXPECT_FALSE(AlertShown());
    ASSERT_TRUE(RunUntil([&] { return FindText(Card(page), " 12.5%") != nullptr; }));
    ClickButton(Actions(page), "Manage");
    EXPECT_EQ(Field(*ManageDialog()).Value(), "12.5");
    ClickButton(*ManageDialog(), "Cancel");
    EXPECT_EQ(ManageDialog(), nullptr);

    // gold goes to a member by name; the server's refusal keeps the dialog
    ASSERT_TRUE(RunUntil([&] { return !TableRows(*page.body).empty(); })) << "the reloaded Overview's log";
    ClickButton(Actions(page), "Send");
    Field(*ManageDialog(), 0).SetValue("Guest");
    Field(*ManageDialog(), 1).SetValue("10");
    Shot("portal_guild_send_gold");
    ASSERT_TRUE(ConfirmDialog("/guild/send-gold", 0));
    EXPECT_EQ(Requests("/guild/send-gold")[0]["body"], "gold=10&username=Guest");
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "The guild has not that much gold."; }));
    EXPECT_NE(ManageDialog(), nullptr);
    alert->Close();
    server.SetReply("/guild/send-gold", Reply("Sent 10 gold to Guest."));
    const std::size_t loads = Requests("/guild").size();
    ASSERT_TRUE(ConfirmDialog("/guild/send-gold", 1));
    ASSERT_TRUE(RunUntil([&] { return ManageDialog() == nullptr && Requests("/guild").size() > loads; }));

    // closing the page takes an open dialog with it
    ClickButton(Actions(page), "Send");
    ASSERT_NE(ManageDialog(), nullptr);
    page.Close();
    EXPECT_EQ(ManageDialog(), nullptr);
}

TEST_F(GuildTest, LeavingAsksFirstAndPostsNoField) {
    Become("sailor");
    auto& page = OpenLoaded();
    ClickButton(Actions(page), "Leave guild");
    EXPECT_EQ(ConfirmShown(), "Wait..|Are you sure?");
    AnswerConfirm("Cancel");
    RunFor(0.2);
    EXPECT_TRUE(Requests("/guild/members/del").empty());
    EXPECT_EQ(PlayerGuildName(), "Tide Wardens");

    ClickButton(Actions(page), "Leave guild");
    AnswerConfirm("OK");
    ASSERT_TRUE(WaitForRequests("/guild/members/del", 1));
    EXPECT_EQ(Requests("/guild/members/del")[0]["body"], "");
    // the Overview reloads, now with the form to found a guild
    ASSERT_TRUE(RunUntil([&] { return FindText(*page.body, "CREATE GUILD") != nullptr; }));
    EXPECT_EQ(PlayerGuildName(), "");
    EXPECT_FALSE(page.membersTab->EnabledSelf());
}

TEST_F(GuildTest, ThePageReopensOnTheSectionShownLastAndATabLeftBehindDropsItsLoad) {
    Become("sailor");
    auto& page = OpenLoaded();
    ShowTab(page, *page.islandsTab);
    page.Close();
    EXPECT_TRUE(page.Enabled()) << "closing leaves the page's requests going";
    page.body->Clear();
    PiratePortalGuild::Open();
    ASSERT_TRUE(RunUntil([&] { return SectionLoaded(page) && FindText(*page.body, "Island: Coral Bay"); }));
    EXPECT_EQ(page.currentSection, Section::Islands);
    EXPECT_EQ(page.islandsTab->Style().GetColor(), kGold);
    EXPECT_NE(page.overviewTab->Style().GetColor(), kGold);

    // the members were still on their way when the Overview was chosen: the Overview stays
    server.SetDelay("/guild/members", 0.3);
    Click(Pages(), *page.membersTab);
    Click(Pages(), *page.overviewTab);
    ASSERT_TRUE(RunUntil([&] { return FindButton(*page.body, "Leave guild") != nullptr; }));
    RunFor(0.5);
    EXPECT_EQ(page.body->ChildCount(), 1);
    EXPECT_EQ(FindButton(*page.body, "Invite player"), nullptr);
    EXPECT_EQ(page.currentSection, Section::Overview);
}

// ---- members and roles ----

TEST_F(GuildTest, APlayerFoundsAGuildInvitesAMemberAndManagesIt) {
    LeaveTheRovers();
    auto& page = OpenLoaded();
    ui::Element* form = page.body->ChildAt(0)->ChildAt(0);
    Field(*form, 0).SetValue("Sea Wolves");
    Field(*form, 1).SetValue("SW");
    ClickButton(*form, "CREATE");
    ASSERT_TRUE(RunUntil([&] { return FindText(*page.body, "Sea Wolves <color=yellow>[SW]</color>") != nullptr; }));
    EXPECT_EQ(Requests("/guild/create")[0]["form"], (json{{"name", "Sea Wolves"}, {"tag", "SW"}}));
    EXPECT_TRUE(page.membersTab->EnabledSelf());

    // the invitation: the dialog closes and the members reload with the player still to come
    ShowTab(page, *page.membersTab);
    ClickButton(*page.body, "Invite player");
    ASSERT_NE(ManageDialog(), nullptr);
    Field(*ManageDialog()).SetValue("Jack");
    ClickButton(*ManageDialog(), "Invite");
    ASSERT_TRUE(RunUntil([&] { return ManageDialog() == nullptr && RowNamed(*page.body, "Jack"); }));
    EXPECT_EQ(Requests("/guild/invites").back()["body"], "username=Jack");
    EXPECT_EQ(TableRows(*page.body)[1][4], "N/A (pending)");
    world->Advance(3.1);
    ShowTab(page, *page.membersTab);
    Table rows = TableRows(*page.body);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"<color=green>Guest</color>", "1", "0", rows[0][3], "Captain",
                                                 "Manage"}));
    // seen ten minutes before the world's clock: green or orange by the wall clock's lead
    EXPECT_EQ(Plain(rows[1][0]), "Jack");
    EXPECT_EQ(rows[1], (std::vector<std::string>{rows[1][0], "5", "4\u00a0100", rows[1][3], "Sailor", "Manage"}));
    EXPECT_FALSE(rows[1][3].empty()) << "the member's map";
    Shot("portal_guild_members");

    // the dropdown starts on the member's role; confirming it untouched keeps that role
    ManageMember(page, "Jack");
    EXPECT_NE(FindText(*ManageDialog(), "Jack"), nullptr);
    auto* role = ManageDialog()->Q<ui::Dropdown>();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->Value(), "sailor");
    Shot("portal_guild_member_dialog");
    ASSERT_TRUE(ConfirmDialog("/guild/members/role", 0));
    EXPECT_EQ(Requests("/guild/members/role")[0]["body"], "playerId=4&role=sailor");

    // a new role: the table reloads behind the dialog, which stays
    role->SetValue("mate");
    ASSERT_TRUE(ConfirmDialog("/guild/members/role", 1));
    ASSERT_TRUE(RunUntil([&] { return TableRows(*page.body).size() == 2 && TableRows(*page.body)[1][4] == "Mate"; }));
    EXPECT_EQ(RoleOf(4), "mate");
    EXPECT_NE(ManageDialog(), nullptr);

    // handing over the captaincy asks first
    role->SetValue("captain");
    ClickButton(*ManageDialog(), "Confirm");
    EXPECT_EQ(ConfirmShown(), "Wait..|Are you sure?");
    AnswerConfirm("Cancel");
    RunFor(0.2);
    EXPECT_EQ(Requests("/guild/members/role").size(), 2u);
    EXPECT_EQ(RoleOf(4), "mate");

    // and so does kicking; once kicked the dialog closes and the members reload
    ClickButton(*ManageDialog(), "Kick");
    EXPECT_EQ(ConfirmShown(), "Wait..|Are you sure?");
    AnswerConfirm("OK");
    ASSERT_TRUE(WaitForRequests("/guild/members/del", 1));
    EXPECT_EQ(Requests("/guild/members/del")[0]["body"], "playerId=4");
    ASSERT_TRUE(RunUntil([&] { return ManageDialog() == nullptr && TableRows(*page.body).size() == 1; }));
    EXPECT_EQ(RoleOf(4), "none");

    // the captain deletes the guild, after asking
    ShowTab(page, *page.overviewTab);
    ClickButton(Actions(page), "Delete guild");
    AnswerConfirm("OK");
    ASSERT_TRUE(RunUntil([&] { return FindText(*page.body, "CREATE GUILD") != nullptr; }));
    EXPECT_EQ(Requests("/guild/del")[0]["body"], "");
    EXPECT_EQ(PlayerGuildName(), "");
}

TEST_F(GuildTest, TheCaptaincyGoesOverOnlyOnceConfirmed) {
    Become("captain");
    auto& page = OpenLoaded();
    ShowTab(page, *page.membersTab);
    ManageMember(page, "Jack");
    ManageDialog()->Q<ui::Dropdown>()->SetValue("captain");
    ClickButton(*ManageDialog(), "Confirm");
    AnswerConfirm("OK");
    ASSERT_TRUE(WaitForRequests("/guild/members/role", 1));
    EXPECT_EQ(Requests("/guild/members/role")[0]["body"], "playerId=4&role=captain");
    ASSERT_TRUE(RunUntil([&] { return RoleOf(4) == "captain"; }));
    EXPECT_EQ(RoleOf(1), "mate") << "one captain";
    ASSERT_TRUE(RunUntil([&] { return TableRows(*page.body).size() == 2 && TableRows(*page.body)[1][4] == "Captain"; }));
}

TEST_F(GuildTest, AMatesDialogHasNoRolesToGiveButKicks) {
    Become("mate");
    Hub("/guild/invites", {{"username", "Calico"}});
    auto& page = OpenLoaded();
    ShowTab(page, *page.membersTab);
    EXPECT_EQ(Manageable(*page.body), (std::vector<std::string>{"Guest", "Calico"}));
    // never seen: no level, no experience, the name in white
    EXPECT_EQ(TableRows(*page.body)[2], (std::vector<std::string>{"<color=white>Calico</color>", "-", "-", "Coral Bay",
                                                                   "N/A (pending)", "Manage"}));
    ManageMember(page, "Calico");
    EXPECT_EQ(ManageDialog()->Q<ui::Dropdown>(), nullptr);
    ClickButton(*ManageDialog(), "Confirm");
    RunFor(0.2);
    EXPECT_TRUE(Requests("/guild/members/role").empty()) << "nothing to confirm";
    EXPECT_NE(ManageDialog(), nullptr);

    // a kick of the invited player withdraws the invitation
    ClickButton(*ManageDialog(), "Kick");
    AnswerConfirm("OK");
    ASSERT_TRUE(RunUntil([&] { return ManageDialog() == nullptr && TableRows(*page.body).size() == 2; }));
    EXPECT_EQ(Requests("/guild/members/del")[0]["body"], "playerId=5");
    EXPECT_EQ(RoleOf(5), "none");
}

TEST_F(GuildTest, ARefusedKickLeavesTheDialogOpen) {
    Become("captain");
    server.SetReply("/guild/members/del", {400, json{{"tag", "error"}, {"message", "Not now."}}.dump()});
    auto& page = OpenLoaded();
    ShowTab(page, *page.membersTab);
    ManageMember(page, "Jack");
    ClickButton(*ManageDialog(), "Kick");
    AnswerConfirm("OK");
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "Not now."; }));
    EXPECT_NE(ManageDialog(), nullptr);
    EXPECT_EQ(RoleOf(4), "sailor");
}

// ---- islands and towers ----

TEST_F(GuildTest, TheFirstIslandsTowersShowWithTheirStateAndAnUpgradeReportsTheAnswer) {
    Become("sailor");
    auto& page = OpenLoaded();
    server.SetDelay("/guild/towers", 0.3);
    page.body->Clear();
    Click(Pages(), *page.islandsTab);
    ASSERT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1; }));
    ui::Label* title = page.body->ChildAt(0)->ChildAt(1)->Q<ui::Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "") << "named once its towers arrive";
    EXPECT_EQ(ButtonTexts(*page.body->ChildAt(0)->ChildAt(0)), (std::vector<std::string>{"Coral Bay", "Harbor"}));
    ASSERT_TRUE(RunUntil([&] { return title->Text() == "Island: Coral Bay"; }));
    EXPECT_EQ(Requests("/guild/towers")[0]["query"], (json{{"islandId", "11"}}));
    server.SetDelay("/guild/towers", 0);

    std::int64_t finish = 0;
    world->Inspect([&](devserver::World& w) {
        finish = std::as_const(w).PlayerGuild()->islands[0].towers[1].finishesAtMs;
    });
    const Table expected = {
        {"Slot 1", "7\u00a0200 / 9\u00a0000", "2", "Upgrade"},
        {"Slot 2", "<color=lime>Building...</color> Finish at:", uikit::TextUtils::FormatUnixMillisUtc(finish),
         "Upgrade"},
        {"Tower 3", "-", "-", "Upgrade"},
    };
    ASSERT_EQ(TableRows(*page.body), expected);
    const bool repairable[] = {true, true, false};
    ui::Element* body = TableBody(*page.body);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(FindButton(*body->ChildAt(i), "Upgrade")->EnabledInHierarchy());
        EXPECT_EQ(FindButton(*body->ChildAt(i), "Repair")->EnabledInHierarchy(), repairable[i]);
    }
    Shot("portal_guild_islands");

    // the third slot is posted as 2; the answer shows and the table stays as it was
    Click(Pages(), *FindButton(*body->ChildAt(2), "Upgrade"));
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(Requests("/guild/tower/upgrade")[0]["body"], "islandId=11&slotId=2");
    EXPECT_EQ(AlertTitle(), "Alert");
    EXPECT_EQ(AlertMessage(), "A Watchtower is being built.");
    EXPECT_EQ(TableRows(*page.body), expected);
    alert->Close();
    Click(Pages(), *FindButton(*body->ChildAt(0), "Repair"));
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(Requests("/guild/tower/repair")[0]["body"], "id=t-11-0");
    EXPECT_EQ(AlertMessage(), "The tower is repaired.");
    alert->Close();

    ClickButton(*page.body->ChildAt(0)->ChildAt(0), "Harbor");
    ASSERT_TRUE(RunUntil([&] { return title->Text() == "Island: Harbor"; }));
    EXPECT_EQ(TableRows(*page.body), (Table{{"Slot 1", "2\u00a0500 / 5\u00a0000", "1", "Upgrade"}}));
}

// ---- founding a guild and taking an invitation ----

TEST_F(GuildTest, OnceTheStartingGuildIsDeletedTheFormAndTheInvitationsStandSideBySide) {
    // the guest starts as the Rovers' captain, and the page shows them
    auto& page = OpenLoaded();
    ASSERT_TRUE(RunUntil([&] { return FindText(Card(page), "Gold +3%") != nullptr; }));
    EXPECT_NE(FindText(Card(page), "Tidereach Rovers <color=yellow>[TDR]</color>"), nullptr);
    EXPECT_NE(FindText(Card(page), " 3 / 20"), nullptr);
    EXPECT_EQ(ButtonTexts(Actions(page)), (std::vector<std::string>{"Delete guild", "Manage", "Send"}));
    EXPECT_EQ(TableRows(*page.body).size(), 4u) << "the Rovers' log";
    Shot("portal_guild_start");

    // deleted from the page, after asking
    ClickButton(Actions(page), "Delete guild");
    EXPECT_EQ(ConfirmShown(), "Wait..|Are you sure?");
    AnswerConfirm("OK");
    ASSERT_TRUE(RunUntil([&] { return FindText(*page.body, "CREATE GUILD") != nullptr && SectionLoaded(page); }));
    EXPECT_EQ(PlayerGuildName(), "");
    ui::Element& view = *page.body->ChildAt(0);
    ASSERT_EQ(view.ChildCount(), 2);
    ui::Element& form = *view.ChildAt(0);
    EXPECT_NE(FindText(form, "CREATE GUILD"), nullptr);
    EXPECT_NE(FindText(form, "1\u00a0000x."), nullptr);
    EXPECT_NE(FindText(*view.ChildAt(1), "JOIN GUILD"), nullptr);
    EXPECT_EQ(TableRows(*view.ChildAt(1)),
              (Table{{"[<color=yellow>TW</color>]", "3", "Accept"}, {"[<color=yellow>SD</color>]", "1", "Accept"}}));
    Shot("portal_guild_create");

    // the page refuses nothing: empty fields go to the server, whose refusal keeps the form
    ClickButton(form, "CREATE");
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(Requests("/guild/create")[0]["body"], "name=&tag=");
    EXPECT_EQ(AlertMessage(), "A guild name has 3 to 24 characters.");
    alert->Close();
    Field(form, 1).SetValue("SW");
    ClickButton(form, "CREATE");
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(Field(form, 1).Value(), "SW");
    alert->Close();

    Click(Pages(), *FindButton(*RowNamed(*view.ChildAt(1), "[SD]"), "Accept"));
    ASSERT_TRUE(RunUntil([&] { return FindText(*page.body, "Salt Dogs <color=yellow>[SD]</color>") != nullptr; }));
    EXPECT_EQ(Requests("/guild/invites/accept")[0]["body"], "guildId=6");
    EXPECT_EQ(PlayerGuildName(), "Salt Dogs");
}

TEST_F(GuildTest, AnEmptyInvitationListShowsTheHeaderAlone) {
    LeaveTheRovers();
    server.SetReply("/guild/invites", Reply(json::array()));
    auto& page = OpenLoaded();
    ui::Element& invites = *page.body->ChildAt(0)->ChildAt(1);
    EXPECT_TRUE(TableRows(invites).empty());
    EXPECT_NE(FindText(invites, "Guild"), nullptr);
    EXPECT_NE(FindText(invites, "Members"), nullptr);
}

}  // namespace
