// The whole client, headless, against the local world: a player opens the guild page from the bar, founds a
// guild (the ship wears its tag), invites a player, who joins a few seconds later, makes the member a mate
// and kicks it, as the player does it: clicks and keystrokes. Screenshots: "screenshots/guild_e2e_*.png".
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "LocalWorld.h"
#include "portal/PiratePortalGuild.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"

namespace {

using portal::PiratePortalGuild;

class GuildEndToEnd : public localworld::LocalWorld {
protected:
    GuildEndToEnd() : LocalWorld({}, "guild_e2e_", 1920, 1080) {}
    void SetUp() override {
        LocalWorld::SetUp();
        SignIn("Guest", "harbor");
    }
    bool RunUntil(const std::function<bool()>& done) { return LocalWorld::RunUntil(done, 600); }
    void Click(const ui::Element& element) {
        ClickElement(element);
        Frame();
    }
    static ui::Label* Text(ui::Element& root, const std::string& text) {
        for (auto* label : root.QueryAll<ui::Label>())
            if (label->Text() == text) return label;
        return nullptr;
    }
    static ui::Button* Button(ui::Element& root, const std::string& text) {
        for (auto* b : root.QueryAll<ui::Button>())
            if (b->Text() == text) return b;
        return nullptr;
    }
    ui::Element& RootOf(const char* object) {
        return engine.scene.Find(object)->GetComponent<ui::UIDocument>()->RootVisualElement();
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

TEST_F(GuildEndToEnd, APlayerFoundsAGuildInvitesAPlayerAndManagesTheMember) {
    ASSERT_TRUE(RunUntil([&] { return Me() != nullptr; }));
    Frame();
    Click(*Text(RootOf("PiratePortalButtons"), "GUILD"));
    auto& page = *engine.scene.FindObjectOfType<PiratePortalGuild>(true);
    ASSERT_TRUE(RunUntil([&] { return Text(*page.body, "CREATE GUILD") != nullptr; }));

    // founding costs the fee, and the ship wears the tag
    auto fields = page.body->QueryAll<ui::TextField>();
    ASSERT_EQ(fields.size(), 2u);
    TypeInto(*fields[0], "Sea Wolves");
    TypeInto(*fields[1], "SW");
    Click(*Button(*page.body, "CREATE"));
    ASSERT_TRUE(RunUntil([&] { return Text(*page.body, "Sea Wolves <color=yellow>[SW]</color>") != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Me()->guildTag == "SW" && Me()->gold == 500; }));
    Shot("overview");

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
    Shot("member_dialog");
    Click(*Button(*ManageDialog(), "Kick"));
    ui::Element& confirm = RootOf("UIConfirmAlert");
    ASSERT_NE(Button(confirm, "OK"), nullptr);
    Click(*Button(confirm, "OK"));
    ASSERT_TRUE(RunUntil([&] { return ManageDialog() == nullptr && RoleOf(4) == "none" && !MemberRow(page, "Jack"); }));
    Shot("members");
}

}  // namespace
