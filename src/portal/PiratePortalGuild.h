#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/records/DataGuildIslandTowers.h"
#include "network/records/DataGuildIslands.h"
#include "network/records/DataGuildLogs.h"
#include "network/records/DataGuildMembers.h"
#include "network/records/DataGuilds.h"
#include "network/records/DataPlayers.h"
#include "portal/PiratePortalWindow.h"
#include "ui/Types.h"

namespace ui {
class Dropdown;
class Label;
class TextField;
}  // namespace ui

namespace portal {

// The guild page: the player's guild (its card with the actions the player's role allows, its bonuses and
// log), or the form to found one beside the invitations; the members with their roles; the guild's islands
// and their towers. Each section loads when shown. Unlike the other pages it stays enabled when closed, so a
// request it started goes on (a late reply fills the hidden body, which the next opening clears).
class PiratePortalGuild : public PiratePortalPage<PiratePortalGuild> {
public:
    enum class Section { Overview = 0, Members = 1, Islands = 2 };
    using Members = std::vector<network::DataGuildMembers>;
    using Islands = std::vector<network::DataGuildIslands>;
    using Towers = std::vector<network::DataGuildIslandTowers>;
    using Logs = std::vector<network::DataGuildLogs>;
    using Guilds = std::vector<network::DataGuilds>;

    static constexpr const char* kCaptain = "captain";
    static constexpr const char* kMate = "mate";
    static constexpr const char* kSailor = "sailor";
    static constexpr const char* kManageWindowName = "guild-manage-window";
    // The page's warnings ("Leave guild", the captaincy) and its irreversible actions ("Delete guild", "Kick").
    static constexpr ui::Color kOrange{1, 0.6470588f, 0, 1};
    static constexpr ui::Color kRed{1, 0, 0, 1};

    // What a role may do on the page.
    struct RoleRights {
        bool leave = false;         // "Leave guild"
        bool deleteAndTax = false;  // "Delete guild" and "Manage" (the tribute)
        bool sendGold = false;      // "Send"
        bool manage = false;        // "Invite player" and the members' "Manage"
        bool setRoles = false;      // the role dropdown of the member dialog
        bool operator==(const RoleRights&) const = default;
    };
    static RoleRights RightsOf(const std::string& role);

    // GET "/guild": the record it stores, then what the caller shows.
    struct GuildRequest {
        PiratePortalGuild* page = nullptr;
        std::function<void()> done;

        void OnLoaded(network::DataGuilds record);
    };
    // The section tabs: the three buttons that switch and highlight.
    struct SectionTabs {
        PiratePortalGuild* page = nullptr;
        ui::Button* tabs[3] = {};

        void OnTabClick(Section section);
    };
    // The Overview of a guild as its bonuses and log requests fill it: they keep it, shown or not.
    struct OverviewView {
        PiratePortalGuild* page = nullptr;
        std::shared_ptr<ui::Element> bonuses;
        std::shared_ptr<ui::Element> container;

        void OnBonusesLoaded(const std::vector<std::string>& bonusTexts);
        void OnLogsLoaded(const Logs& logs);
    };
    struct ManageDialog {
        std::function<void()> onConfirm;
        PiratePortalGuild* page = nullptr;
    };
    struct SendGoldDialog {
        PiratePortalGuild* page = nullptr;
        ui::TextField* username = nullptr;
        ui::TextField* gold = nullptr;

        void OnConfirm();
    };
    struct TributeDialog {
        PiratePortalGuild* page = nullptr;
        ui::TextField* tribute = nullptr;

        void OnConfirm();
    };
    // One member's row: its "Manage".
    struct MemberRow {
        network::DataGuildMembers member;
        PiratePortalGuild* page = nullptr;
    };
    struct MemberManageDialog {
        PiratePortalGuild* page = nullptr;
        network::DataPlayers player;
        ui::Dropdown* role = nullptr;  // none unless the viewer is the captain
        std::function<void()> afterKick;

        void OnConfirm();
        void OnKick();
    };
    struct InviteDialog {
        PiratePortalGuild* page = nullptr;
        ui::TextField* username = nullptr;

        void OnConfirm();
    };
    // The islands section: one button an island, the chosen island's title and its towers.
    struct IslandsView {
        PiratePortalGuild* page = nullptr;
        ui::Element* towers = nullptr;
        ui::Label* title = nullptr;
        ui::Element* buttons = nullptr;
        int buttonCount = 0;

        void AddIslandButton(const std::shared_ptr<IslandsView>& self, const network::DataGuildIslands& island);
    };
    struct IslandButton {
        network::DataGuildIslands island;
        std::shared_ptr<IslandsView> view;

        void OnClick();
    };
    // One towers load: it keeps the title and the container it fills.
    struct IslandTowersView {
        std::shared_ptr<ui::Label> title;
        std::string islandName;
        std::shared_ptr<ui::Element> towers;
        PiratePortalGuild* page = nullptr;

        void OnTowersLoaded(const Towers& list);
    };
    struct TowerRow {
        network::DataGuildIslandTowers tower;
        PiratePortalGuild* page = nullptr;
    };
    struct CreateGuildForm {
        PiratePortalGuild* page = nullptr;
        ui::TextField* name = nullptr;
        ui::TextField* tag = nullptr;

        void OnCreateClick();
    };
    // The invitations request keeps the panel it fills.
    struct InvitesView {
        std::shared_ptr<ui::Element> panel;
        PiratePortalGuild* page = nullptr;

        void OnInvitesLoaded(const Guilds& invitations);
    };
    struct InviteRow {
        network::DataGuilds guild;
        PiratePortalGuild* page = nullptr;
    };

    std::optional<network::DataGuilds> guild;
    Section currentSection = Section::Overview;
    std::shared_ptr<ui::Button> overviewTab, membersTab, islandsTab;

    // The viewer's role in the last guild record: its first player's; empty without one.
    std::string ViewerRole() const;
    // The role dropdown's entry of a role; a role it does not list starts on the one with the fewest rights.
    static int RoleChoice(const std::string& role);
    // The tribute as the form posts it: the text typed, a decimal comma read as the point the server expects.
    static std::string TributeFormValue(const std::string& typed);

    void ShowSection(Section section);
    void ShowOverview();
    void ShowMembers(const Members& members);
    void ShowIslands(const Islands& islands);
    void ShowManageDialog(std::shared_ptr<ui::Element> content, std::function<void()> onConfirm,
                          const std::string& confirmText);
    void CloseManageDialog();

    // Requests; every failure shows the server's text in the alert and changes nothing else.
    void FetchGuild(std::function<void()> done);
    void FetchBonuses(std::function<void(std::vector<std::string>)> callback);
    void FetchLogs(std::function<void(Logs)> callback);
    void FetchMembers(std::function<void(Members)> callback);
    void FetchIslands(std::function<void(Islands)> callback);
    void FetchTowers(const std::string& islandId, std::function<void(Towers)> callback);
    void FetchInvites(std::function<void(Guilds)> callback);
    // Without a player id the viewer leaves the guild.
    void RemoveMember(std::function<void()> done, const std::optional<std::string>& playerId);
    void DeleteGuild(std::function<void()> done);
    void SetTribute(std::function<void()> done, const std::string& tribute);
    void SendGold(std::function<void()> done, const std::string& username, const std::string& gold);
    void SetMemberRole(const std::string& playerId, const std::string& role);
    void InvitePlayer(const std::string& username);
    void UpgradeTower(const std::string& islandId, const std::string& slotId);
    void RepairTower(const std::string& towerId);
    void CreateGuild(const std::string& name, const std::string& tag);
    void AcceptInvite(const std::string& guildId);

    // Views.
    std::shared_ptr<ui::Element> BuildOverview();
    static std::shared_ptr<ui::Element> BuildLogsTable(const Logs& logs);
    static std::string GetLogCellText(const network::DataGuildLogs& log, int column);
    void ShowSendGoldDialog();
    void ShowTributeDialog();
    std::shared_ptr<ui::Element> BuildMembersView(const Members& members);
    static std::string GetMemberCellText(const network::DataGuildMembers& member, int column);
    std::shared_ptr<ui::Element> BuildMemberCell(const network::DataGuildMembers& member, int column);
    void ShowMemberDialog(const network::DataPlayers& player, const std::string& presentRole);
    void ShowInviteDialog();
    std::shared_ptr<ui::Element> BuildIslandsView(const Islands& islands);
    void LoadIslandTowers(ui::Element* container, ui::Label* title, const std::string& islandId,
                          const std::string& islandName);
    std::shared_ptr<ui::Element> BuildTowersTable(const Towers& towers);
    static std::string GetTowerCellText(const network::DataGuildIslandTowers& tower, int column);
    std::shared_ptr<ui::Element> BuildTowerCell(const network::DataGuildIslandTowers& tower, int column);
    std::shared_ptr<ui::Element> BuildCreateForm();
    std::shared_ptr<ui::Element> BuildInvitesPanel();
    std::shared_ptr<ui::Element> BuildInvitesTable(const Guilds& invitations);
    static std::string GetInviteCellText(const network::DataGuilds& invitation, int column);
    std::shared_ptr<ui::Element> BuildInviteCell(const network::DataGuilds& invitation, int column);

protected:
    void BuildPage() override;

private:
    // The confirm dialog titled "Wait..", then the action.
    void Confirm(std::function<void()> action);
    void ShowBody(std::shared_ptr<ui::Element> view);

    engine::RoutineScheduler::Id sectionRequest = 0;
};

}  // namespace portal
