// The guild page's Members section: the members' table with their level, experience, map and role, the
// dialog that changes a member's role or kicks the member, and the invitation by user name.
#include <string>

#include "engine/RichMarkup.h"
#include "network/records/DataMaps.h"
#include "portal/PiratePortalGuild.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {

// Compared with a member's state, not the role: GetMemberCellText lets it take the place of the
// role in the table.
constexpr const char* kPending = "pending";

// A missing time and an empty one both count as never online.
bool NeverSeen(const network::DataPlayers& player) { return !player.lastOnlineAt || player.lastOnlineAt->empty(); }

}  // namespace

// Columns 0 to 4 are text from GetMemberCellText, column 5 is the button from BuildMemberCell. The
// column numbers in both must follow the order of the headers here.
std::shared_ptr<ui::Element> PiratePortalGuild::BuildMembersView(const Members& members) {
    auto panel = UIFactory::CreateDarkPanel();
    panel->Style().SetAlignItems(ui::Align::FlexStart);
    panel->Style().SetFlexDirection(ui::FlexDirection::Column);
    panel->Add(UIFactory::CreateTable<network::DataGuildMembers>(
        {"Player", "LVL", "XP", "Map", "Role", ""}, members, &GetMemberCellText,
        [this](const network::DataGuildMembers& member, int column) { return BuildMemberCell(member, column); }, 45));

    auto invite = UIFactory::CreateSmallButton("Invite player", false);
    invite->Style().SetAlignSelf(ui::Align::FlexStart);
    invite->Style().SetColor(ui::Color::Green());
    invite->Style().SetMarginTop(ui::Length::Px(16));
    // The order matters: the record is tested before its players are read. Without a record or its
    // players the button is disabled, whatever the role. This is decided once, when the view is
    // built, so a changed role shows after the section is built again.
    invite->SetEnabled(guild && guild->Players && RightsOf(ViewerRole()).manage);
    invite->AddClickHandler([this] { ShowInviteDialog(); });
    panel->Add(invite);
    return panel;
}

// A member record may come without its player. The static empty player stands in for it, so each
// column can read its fields without a test, and being static it outlives the reference bound to
// it.
std::string PiratePortalGuild::GetMemberCellText(const network::DataGuildMembers& member, int column) {
    static const network::DataPlayers kNobody;
    const network::DataPlayers& player = member.Player ? *member.Player : kNobody;
    switch (column) {
        case 0: {
            // White is the fallback when no colour can be worked out from the last-seen time.
            const std::string color = TextUtils::GetLastSeenColor(player.lastOnlineAt.value_or("")).ValueOr("white");
            // a user name is what its player typed: shown as typed
            return "<color=" + color + ">" + engine::markup::Escape(player.username.value_or("")) + "</color>";
        }
        // A player who was never online shows "-" for level and experience, even when the record
        // holds numbers for them.
        case 1: return NeverSeen(player) ? "-" : TextUtils::FormatNumber(player.level);
        case 2: return NeverSeen(player) ? "-" : TextUtils::FormatNumber(player.xp);
        case 3: return player.Map ? player.Map->name.value_or("") : std::string();
        // The pending state wins over the role: a member with role "sailor" reads "N/A (pending)"
        // while pending and "Sailor" otherwise.
        case 4: return member.state == kPending ? "N/A (pending)" : TextUtils::Capitalize(member.role.value_or(""));
        default: return {};
    }
}

std::shared_ptr<ui::Element> PiratePortalGuild::BuildMemberCell(const network::DataGuildMembers& member,
                                                                int column) {
    if (column != 5) return nullptr;
    auto row = std::make_shared<MemberRow>(MemberRow{member, this});
    auto manage = UIFactory::CreateSmallButton("Manage", false);
    manage->Style().SetMaxWidth(ui::Length::Px(120));
    manage->Style().SetAlignSelf(ui::Align::FlexEnd);
    // Two separate conditions: the captain's row is disabled for everyone, the captain included,
    // and the other rows depend on the viewer's role.
    manage->SetEnabled(member.role != kCaptain && RightsOf(ViewerRole()).manage);
    // The handler works on the row's copy of the member. Without a player it opens the dialog on a
    // default one, whose name is shown blank if it has none.
    manage->AddClickHandler([row] {
        row->page->ShowMemberDialog(row->member.Player ? *row->member.Player : network::DataPlayers{},
                                    row->member.role.value_or(""));
    });
    return manage;
}

// The dialog object is kept alive by the handlers that use it: Kick's and the confirm action
// passed to ShowManageDialog. Its role pointer is set only when the dropdown is built, and
// OnConfirm reads a null one as "no role to change".
void PiratePortalGuild::ShowMemberDialog(const network::DataPlayers& player, const std::string& presentRole) {
    auto dialog = std::make_shared<MemberManageDialog>();
    dialog->page = this;
    dialog->player = player;

    auto content = std::make_shared<ui::Element>();
    content->Style().SetFlexDirection(ui::FlexDirection::Column);
    auto name = UIFactory::CreateText(engine::markup::Escape(player.username.value_or("")), 22,
                                      ui::FontStyle::Normal, true);
    name->Style().SetMarginBottom(ui::Length::Px(6));
    content->Add(name);
    if (RightsOf(ViewerRole()).setRoles) {
        auto warning = UIFactory::CreateText("Be careful, only one captain may exist in the guild!", 18,
                                             ui::FontStyle::Italic, false);
        warning->Style().SetColor(kOrange);
        warning->Style().SetMarginBottom(ui::Length::Px(6));
        content->Add(warning);
        // the member's own role first: confirming untouched changes nothing
        auto role = UIFactory::CreateDropdown({kCaptain, kMate, kSailor}, RoleChoice(presentRole), "Role");
        role->Style().SetMarginBottom(ui::Length::Px(12));
        dialog->role = role.get();
        content->Add(role);
    }
    // Kick stands outside the test above, so a viewer who may manage members but not set roles
    // still gets it.
    auto kick = UIFactory::CreateSmallButton("Kick", false);
    kick->Style().SetColor(kRed);
    kick->Style().SetFlexShrink(1);
    kick->Style().SetAlignSelf(ui::Align::FlexEnd);
    kick->AddClickHandler([dialog] { dialog->OnKick(); });
    content->Add(kick);

    ShowManageDialog(content, [dialog] { dialog->OnConfirm(); }, "Confirm");
}

// Making someone captain goes through a second confirmation, while the other roles are sent at
// once.
void PiratePortalGuild::MemberManageDialog::OnConfirm() {
    // a mate's dialog has no role to give
    if (!role || role->Index() < 0) return;
    // The page and the id are copied into locals so that the confirmed action captures them and
    // not this dialog, which may be gone by the time the viewer answers.
    PiratePortalGuild* p = page;
    const std::string id = std::to_string(player.id), chosen = role->Value();
    // there is one captain: handing the captaincy over makes the viewer a mate
    if (chosen == kCaptain)
        p->Confirm([p, id] { p->SetMemberRole(id, kCaptain); });
    else
        p->SetMemberRole(id, chosen);
}

// Runs in three steps: the viewer confirms, RemoveMember sends the request, and afterKick closes
// the dialog and loads the members again so that the kicked one disappears. A follow-up set
// beforehand is kept; this one is only the default.
void PiratePortalGuild::MemberManageDialog::OnKick() {
    PiratePortalGuild* p = page;
    if (!afterKick)
        afterKick = [p] {
            p->CloseManageDialog();
            p->ShowSection(Section::Members);
        };
    // The id must be passed: RemoveMember without one makes the viewer leave the guild instead.
    // The follow-up is captured as a copy, so it does not depend on the dialog still existing.
    p->Confirm([p, id = std::to_string(player.id), done = afterKick] { p->RemoveMember(done, id); });
}

// The text field is the dialog's whole content. The object beside it holds a plain pointer to it,
// so it may be read only while the dialog still holds the field.
void PiratePortalGuild::ShowInviteDialog() {
    auto field = UIFactory::CreateTextField("", "", "Username");
    auto dialog = std::make_shared<InviteDialog>(InviteDialog{this, field.get()});
    ShowManageDialog(field, [dialog] { dialog->OnConfirm(); }, "Invite");
}

// Reads the name when the viewer confirms, so later edits to the field count.
void PiratePortalGuild::InviteDialog::OnConfirm() { page->InvitePlayer(username->Value()); }

}  // namespace portal
