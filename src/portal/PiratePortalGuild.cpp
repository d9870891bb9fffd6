// The guild page's frame: tabs and sections, the guild record, the Overview of a guild, the manage dialog and
// the requests of every section.
#include "portal/PiratePortalGuild.h"

#include <algorithm>

#include "engine/RichMarkup.h"
#include "hud/UIConfirmAlert.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {

std::shared_ptr<ui::Label> Line(const std::string& text, float size, bool noTranslate) {
    return UIFactory::CreateText(text, size, ui::FontStyle::Normal, noTranslate);
}

}  // namespace

PiratePortalGuild::RoleRights PiratePortalGuild::RightsOf(const std::string& role) {
    RoleRights r;
    const bool captain = role == kCaptain, mate = role == kMate;
    r.leave = !captain;
    r.deleteAndTax = captain;
    r.sendGold = captain || mate;
    r.manage = captain || mate;
    r.setRoles = captain;
    return r;
}

std::string PiratePortalGuild::ViewerRole() const {
    if (!guild || !guild->Players || guild->Players->empty()) return {};
    return guild->Players->front().role.value_or("");
}

int PiratePortalGuild::RoleChoice(const std::string& role) {
    if (role == kCaptain) return 0;
    if (role == kMate) return 1;
    return 2;
}

std::string PiratePortalGuild::TributeFormValue(const std::string& typed) {
    // the server reads "." as the decimal point; a comma typed on a device that writes one means the same
    if (std::count(typed.begin(), typed.end(), ',') != 1 || typed.find('.') != std::string::npos) return typed;
    std::string value = typed;
    std::replace(value.begin(), value.end(), ',', '.');
    return value;
}

void PiratePortalGuild::BuildPage() {
    auto tabs = std::make_shared<SectionTabs>();
    tabs->page = this;
    overviewTab = UIFactory::CreateButton("Overview", 22, false).button;
    membersTab = UIFactory::CreateButton("Members", 22, false).button;
    islandsTab = UIFactory::CreateButton("Guild Islands", 22, false).button;
    tabs->tabs[0] = overviewTab.get();
    tabs->tabs[1] = membersTab.get();
    tabs->tabs[2] = islandsTab.get();
    UIFactory::SetButtonHighlighted(overviewTab.get(), true);
    // the other sections need the viewer's role, which only a guild record gives
    membersTab->SetEnabled(false);
    islandsTab->SetEnabled(false);
    overviewTab->AddClickHandler([tabs] { tabs->OnTabClick(Section::Overview); });
    membersTab->AddClickHandler([tabs] { tabs->OnTabClick(Section::Members); });
    islandsTab->AddClickHandler([tabs] { tabs->OnTabClick(Section::Islands); });
    // closing leaves the page enabled: what it asked the server goes on
    BuildWindow("Guild", "gui_pirate_portal_banner", [this] { ShowSection(currentSection); },
                [this] { CloseManageDialog(); }, {overviewTab, membersTab, islandsTab});
}

void PiratePortalGuild::SectionTabs::OnTabClick(Section section) {
    page->ShowSection(section);
    for (int i = 0; i < 3; ++i) UIFactory::SetButtonHighlighted(tabs[i], i == static_cast<int>(section));
}

void PiratePortalGuild::ShowSection(Section section) {
    currentSection = section;
    // a section still on its way belongs to the tab shown before
    if (sectionRequest) StopRoutine(sectionRequest);
    sectionRequest = 0;
    switch (section) {
        case Section::Overview: FetchGuild([this] { ShowOverview(); }); break;
        case Section::Members: FetchMembers([this](Members members) { ShowMembers(members); }); break;
        case Section::Islands: FetchIslands([this](Islands islands) { ShowIslands(islands); }); break;
    }
}

void PiratePortalGuild::ShowBody(std::shared_ptr<ui::Element> view) {
    sectionRequest = 0;
    if (!body) return;
    body->Clear();
    body->Add(std::move(view));
}

void PiratePortalGuild::ShowOverview() { ShowBody(BuildOverview()); }

void PiratePortalGuild::ShowMembers(const Members& members) { ShowBody(BuildMembersView(members)); }

void PiratePortalGuild::ShowIslands(const Islands& islands) { ShowBody(BuildIslandsView(islands)); }

// ---- requests ----

void PiratePortalGuild::FetchGuild(std::function<void()> done) {
    auto request = std::make_shared<GuildRequest>(GuildRequest{this, std::move(done)});
    sectionRequest = Request<network::DataGuilds>(
        "/guild", std::nullopt, [request](network::DataGuilds record) { request->OnLoaded(std::move(record)); });
}

void PiratePortalGuild::GuildRequest::OnLoaded(network::DataGuilds record) {
    page->guild = std::move(record);
    // the other sections read the viewer's role from its one player
    const bool viewer = page->guild->Players && page->guild->Players->size() == 1;
    page->membersTab->SetEnabled(viewer);
    page->islandsTab->SetEnabled(viewer);
    if (done) done();
}

void PiratePortalGuild::FetchBonuses(std::function<void(std::vector<std::string>)> callback) {
    Request<std::vector<std::string>>("/guild/bonuses", std::nullopt, std::move(callback));
}

void PiratePortalGuild::FetchLogs(std::function<void(Logs)> callback) {
    Request<Logs>("/guild/logs", std::nullopt, std::move(callback));
}

void PiratePortalGuild::FetchMembers(std::function<void(Members)> callback) {
    sectionRequest = Request<Members>("/guild/members", std::nullopt, std::move(callback));
}

void PiratePortalGuild::FetchIslands(std::function<void(Islands)> callback) {
    sectionRequest = Request<Islands>("/guild/islands", std::nullopt, std::move(callback));
}

void PiratePortalGuild::FetchTowers(const std::string& islandId, std::function<void(Towers)> callback) {
    Request<Towers>("/guild/towers?islandId=" + islandId, std::nullopt, std::move(callback));
}

void PiratePortalGuild::FetchInvites(std::function<void(Guilds)> callback) {
    Request<Guilds>("/guild/invites", std::nullopt, std::move(callback));
}

namespace {

std::function<void(std::string)> Then(std::function<void()> done) {
    return [done = std::move(done)](std::string) {
        if (done) done();
    };
}

}  // namespace

void PiratePortalGuild::RemoveMember(std::function<void()> done, const std::optional<std::string>& playerId) {
    network::WebRequest::Form form;
    if (playerId) form.emplace_back("playerId", *playerId);
    Request<std::string>("/guild/members/del", std::move(form), Then(std::move(done)));
}

void PiratePortalGuild::DeleteGuild(std::function<void()> done) {
    Request<std::string>("/guild/del", network::WebRequest::Form{}, Then(std::move(done)));
}

void PiratePortalGuild::SetTribute(std::function<void()> done, const std::string& tribute) {
    Request<std::string>("/guild/config", network::WebRequest::Form{{"tribute", tribute}}, Then(std::move(done)));
}

void PiratePortalGuild::SendGold(std::function<void()> done, const std::string& username, const std::string& gold) {
    Request<std::string>("/guild/send-gold", network::WebRequest::Form{{"gold", gold}, {"username", username}},
                         Then(std::move(done)));
}

void PiratePortalGuild::SetMemberRole(const std::string& playerId, const std::string& role) {
    Request<std::string>("/guild/members/role", network::WebRequest::Form{{"playerId", playerId}, {"role", role}},
                         Then([this] { ShowSection(Section::Members); }));
}

void PiratePortalGuild::InvitePlayer(const std::string& username) {
    Request<std::string>("/guild/invites", network::WebRequest::Form{{"username", username}}, Then([this] {
                             CloseManageDialog();
                             ShowSection(Section::Members);
                         }));
}

void PiratePortalGuild::UpgradeTower(const std::string& islandId, const std::string& slotId) {
    Request<std::string>("/guild/tower/upgrade", network::WebRequest::Form{{"islandId", islandId}, {"slotId", slotId}},
                         [this](std::string reply) { ShowAlert(reply); });
}

void PiratePortalGuild::RepairTower(const std::string& towerId) {
    Request<std::string>("/guild/tower/repair", network::WebRequest::Form{{"id", towerId}},
                         [this](std::string reply) { ShowAlert(reply); });
}

void PiratePortalGuild::CreateGuild(const std::string& name, const std::string& tag) {
    Request<std::string>("/guild/create", network::WebRequest::Form{{"name", name}, {"tag", tag}},
                         Then([this] { ShowSection(Section::Overview); }));
}

void PiratePortalGuild::AcceptInvite(const std::string& guildId) {
    Request<std::string>("/guild/invites/accept", network::WebRequest::Form{{"guildId", guildId}},
                         Then([this] { ShowSection(Section::Overview); }));
}

// ---- the manage dialog ----

void PiratePortalGuild::ShowManageDialog(std::shared_ptr<ui::Element> content, std::function<void()> onConfirm,
                                         const std::string& confirmText) {
    auto* document = GetComponent<ui::UIDocument>();
    if (!document) return;
    auto overlay = std::make_shared<ui::Element>();
    overlay->SetName(kManageWindowName);
    overlay->Style().SetPosition(ui::Position::Absolute);
    overlay->Style().SetWidth(ui::Length::Percent(100));
    overlay->Style().SetHeight(ui::Length::Percent(100));
    auto backdrop = UIFactory::CreateBackdrop();
    backdrop->Style().SetDisplay(ui::DisplayStyle::Flex);

    auto layout = UIFactory::CreateDialogLayout();
    layout.dialog->Style().SetVisibility(ui::Visibility::Visible);
    layout.dialog->Remove(layout.header.get());
    UIFactory::SetPadding(layout.body.get(), 16);
    UIFactory::SetText(layout.confirm.get(), confirmText);
    UIFactory::SetText(layout.cancel.get(), "Cancel");
    auto state = std::make_shared<ManageDialog>(ManageDialog{std::move(onConfirm), this});
    // the dialog stays up: the success paths close it, a refusal leaves what was typed
    layout.confirm->AddClickHandler([state] {
        if (state->onConfirm) state->onConfirm();
    });
    layout.cancel->AddClickHandler([state] { state->page->CloseManageDialog(); });

    if (content) layout.body->Add(std::move(content));
    overlay->Add(backdrop);
    overlay->Add(layout.dialog);
    document->RootVisualElement().Add(overlay);
}

void PiratePortalGuild::CloseManageDialog() {
    auto* document = GetComponent<ui::UIDocument>();
    if (!document) return;
    ui::Element& root = document->RootVisualElement();
    if (auto* dialog = root.Q<ui::Element>(kManageWindowName)) root.Remove(dialog);
}

void PiratePortalGuild::Confirm(std::function<void()> action) {
    if (uiConfirmAlert) uiConfirmAlert->Show(std::move(action), "Are you sure?", "Wait..");
}

// ---- the Overview of a guild ----

std::shared_ptr<ui::Element> PiratePortalGuild::BuildOverview() {
    auto container = std::make_shared<ui::Element>();
    container->Style().SetFlexDirection(ui::FlexDirection::Row);
    if (!guild || guild->id == 0) {
        container->Add(BuildCreateForm());
        container->Add(BuildInvitesPanel());
        return container;
    }
    const network::DataGuilds& g = *guild;
    const RoleRights rights = RightsOf(ViewerRole());

    auto card = UIFactory::CreateDarkPanel();
    card->Style().SetFlexDirection(ui::FlexDirection::Column);
    card->Style().SetWidth(ui::Length::Percent(30));
    // a guild's name and tag are its founder's text: shown as typed
    auto title = UIFactory::CreateText(engine::markup::Escape(g.name.value_or("")) + " <color=yellow>[" +
                                           engine::markup::Escape(g.tag.value_or("")) + "]</color>",
                                       28, ui::FontStyle::Bold, true);
    title->Style().SetMarginBottom(ui::Length::Px(6));
    card->Add(title);

    auto members = UIFactory::CreateLabelValueRow(
        "Members:", " " + TextUtils::ToPlainString(g.membersCount) + " / " + TextUtils::ToPlainString(g.maxMembersCount),
        std::nullopt, true);
    auto gold = UIFactory::CreateLabelValueRow("Gold:", " " + TextUtils::FormatNumber(g.gold), UIFactory::kGold, true);
    auto tribute = UIFactory::CreateLabelValueRow("Tribute:", " " + g.tribute.ToString() + "%", std::nullopt, true);
    members.row->Style().SetMarginBottom(ui::Length::Px(6));
    gold.row->Style().SetMarginBottom(ui::Length::Px(6));
    tribute.row->Style().SetMarginBottom(ui::Length::Px(32));
    card->Add(members.row);
    card->Add(gold.row);
    card->Add(tribute.row);

    auto buttons = std::make_shared<ui::Element>();
    buttons->Style().SetFlexDirection(ui::FlexDirection::Row);
    buttons->Style().SetFlexGrow(0);
    buttons->Style().SetAlignItems(ui::Align::FlexStart);
    auto addButton = [&](const char* text, std::optional<ui::Color> color, float marginRight,
                         std::function<void()> onClick) {
        auto button = UIFactory::CreateSmallButton(text, false);
        if (color) button->Style().SetColor(*color);
        if (marginRight > 0) button->Style().SetMarginRight(ui::Length::Px(marginRight));
        button->AddClickHandler(std::move(onClick));
        buttons->Add(button);
    };
    auto reload = [this] { ShowSection(Section::Overview); };
    if (rights.leave)
        addButton("Leave guild", kOrange, 6, [this, reload] { Confirm([this, reload] { RemoveMember(reload, {}); }); });
    if (rights.deleteAndTax) {
        addButton("Delete guild", kRed, 16, [this, reload] { Confirm([this, reload] { DeleteGuild(reload); }); });
        addButton("Manage", std::nullopt, 6, [this] { ShowTributeDialog(); });
    }
    if (rights.sendGold) addButton("Send", UIFactory::kGold, 0, [this] { ShowSendGoldDialog(); });
    card->Add(buttons);

    auto view = std::make_shared<OverviewView>();
    view->page = this;
    view->container = container;
    view->bonuses = std::make_shared<ui::Element>();
    view->bonuses->Style().SetMarginTop(ui::Length::Px(20));
    auto heading = UIFactory::CreateText("Bonuses:", 22, ui::FontStyle::Normal, false);
    heading->Style().SetMarginBottom(ui::Length::Px(6));
    view->bonuses->Add(heading);
    card->Add(view->bonuses);
    container->Add(card);

    FetchBonuses([view](std::vector<std::string> list) { view->OnBonusesLoaded(list); });
    FetchLogs([view](Logs logs) { view->OnLogsLoaded(logs); });
    return container;
}

void PiratePortalGuild::OverviewView::OnBonusesLoaded(const std::vector<std::string>& bonusTexts) {
    if (bonusTexts.empty()) bonuses->Add(Line("You guild need guild island for bonuses.", 16, false));
    for (const auto& text : bonusTexts) bonuses->Add(Line(text, 16, true));
}

void PiratePortalGuild::OverviewView::OnLogsLoaded(const Logs& logs) {
    auto table = BuildLogsTable(logs);
    table->Style().SetWidth(ui::Length::Percent(70));
    container->Add(table);
}

std::shared_ptr<ui::Element> PiratePortalGuild::BuildLogsTable(const Logs& logs) {
    auto panel = UIFactory::CreateDarkPanel();
    panel->Add(UIFactory::CreateTable<network::DataGuildLogs>({"Log Message"}, logs, &GetLogCellText, nullptr, 45));
    return panel;
}

std::string PiratePortalGuild::GetLogCellText(const network::DataGuildLogs& log, int column) {
    if (column != 0) return {};
    return "<size=18>[" + TextUtils::FormatUnixMillisUtc(log.createdAt) + "</size>]: <color=yellow>" +
           log.message.value_or("") + "</color>";
}

void PiratePortalGuild::ShowSendGoldDialog() {
    auto content = std::make_shared<ui::Element>();
    auto username = UIFactory::CreateTextField("Member username:", "", "");
    auto gold = UIFactory::CreateTextField("Gold:", "", "");
    content->Add(username);
    content->Add(gold);
    auto dialog = std::make_shared<SendGoldDialog>(SendGoldDialog{this, username.get(), gold.get()});
    ShowManageDialog(content, [dialog] { dialog->OnConfirm(); }, "Confirm");
}

void PiratePortalGuild::SendGoldDialog::OnConfirm() {
    PiratePortalGuild* p = page;
    p->SendGold(
        [p] {
            p->CloseManageDialog();
            p->ShowSection(Section::Overview);
        },
        username->Value(), gold->Value());
}

void PiratePortalGuild::ShowTributeDialog() {
    auto content = std::make_shared<ui::Element>();
    auto tribute = UIFactory::CreateTextField("Tribute (%):", guild ? guild->tribute.ToString() : "", "");
    content->Add(tribute);
    auto dialog = std::make_shared<TributeDialog>(TributeDialog{this, tribute.get()});
    ShowManageDialog(content, [dialog] { dialog->OnConfirm(); }, "Confirm");
}

void PiratePortalGuild::TributeDialog::OnConfirm() {
    PiratePortalGuild* p = page;
    p->SetTribute(
        [p] {
            p->CloseManageDialog();
            p->ShowSection(Section::Overview);
        },
        TributeFormValue(tribute->Value()));
}

}  // namespace portal
