// The guild page's Overview for a player in no guild: the form that founds a guild for the gold fee beside
// the guilds that invite the player.
#include <string>

#include "engine/RichMarkup.h"
#include "portal/PiratePortalGuild.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {

// Upper-cases the text itself, so callers pass ordinary case: "Join guild" is shown as "JOIN
// GUILD".
std::shared_ptr<ui::Label> Heading(const std::string& text) {
    auto heading = UIFactory::CreateText(TextUtils::ToUpper(text), 22, ui::FontStyle::Bold, false);
    heading->Style().SetMarginBottom(ui::Length::Px(4));
    return heading;
}

}  // namespace

// Builds the whole form at once from the guild record already held, with no request of its own.
// The panel owns the fields and the button, and the button's click handler owns the small form
// object that reads the fields.
std::shared_ptr<ui::Element> PiratePortalGuild::BuildCreateForm() {
    auto panel = UIFactory::CreatePanel();
    panel->Style().SetFlexDirection(ui::FlexDirection::Column);
    panel->Style().SetMarginRight(ui::Length::Px(12));
    panel->Add(Heading("Create Guild"));

    // in no guild the record's gold is what founding one costs
    const std::int64_t fee = guild ? guild->gold : 0;
    // With no guild record loaded the fee falls back to 0, so the row is still built and the text
    // ends in "x." as usual.
    auto feeRow = UIFactory::CreateLabelValueRow("To create a new guild, there is a gold fee:",
                                                 TextUtils::FormatNumber(fee) + "x.", UIFactory::kGold, true);
    feeRow.label->Style().SetMarginRight(ui::Length::Px(4));
    feeRow.row->Style().SetMarginBottom(ui::Length::Px(12));
    panel->Add(feeRow.row);

    auto name = UIFactory::CreateTextField("", "", "Guild Name");
    name->Style().SetMarginBottom(ui::Length::Px(3));
    auto tag = UIFactory::CreateTextField("", "", "Guild Tag");
    tag->Style().SetMarginBottom(ui::Length::Px(12));
    panel->Add(name);
    panel->Add(tag);

    // The form holds plain pointers to the two fields, which stay valid because the panel that
    // holds the button holds the fields too. The handler below captures the form by shared
    // pointer, since nothing else keeps it once this method returns.
    auto form = std::make_shared<CreateGuildForm>(CreateGuildForm{this, name.get(), tag.get()});
    auto create = UIFactory::CreateSmallButton("CREATE", false);
    create->Style().SetFlexShrink(1);
    create->Style().SetAlignSelf(ui::Align::FlexEnd);
    create->AddClickHandler([form] { form->OnCreateClick(); });
    panel->Add(create);
    return panel;
}

// The fields are read at the click, not when the form is built, so the request carries what they
// hold at that moment. A field left blank goes on as an empty string.
void PiratePortalGuild::CreateGuildForm::OnCreateClick() { page->CreateGuild(name->Value(), tag->Value()); }

// Returns the panel with its heading and hint while the invitations are still on their way; the
// table is added below them by OnInvitesLoaded. If the request fails, the heading and hint are all
// the panel shows.
std::shared_ptr<ui::Element> PiratePortalGuild::BuildInvitesPanel() {
    auto panel = UIFactory::CreatePanel();
    panel->Style().SetFlexDirection(ui::FlexDirection::Column);
    panel->Add(Heading("Join guild"));
    auto hint = UIFactory::CreateText(
        "Here are your guild invites. If none appear, try ask in <color=green><b>chat</b></color>, "
        "<color=green><b>forum</b></color>, or other community channels.",
        18, ui::FontStyle::Normal, false);
    hint->Style().SetMarginBottom(ui::Length::Px(4));
    panel->Add(hint);

    auto view = std::make_shared<InvitesView>(InvitesView{panel, this});
    FetchInvites([view](Guilds invitations) { view->OnInvitesLoaded(invitations); });
    return panel;
}

// Adds without clearing, which leaves the heading and hint in place. This relies on one request
// per panel: a second reply into the same panel would put a second table under the first.
void PiratePortalGuild::InvitesView::OnInvitesLoaded(const Guilds& invitations) {
    panel->Add(page->BuildInvitesTable(invitations));
}

// The two callbacks share out the columns: GetInviteCellText has text for columns 0 and 1,
// BuildInviteCell has an element for column 2. A new column needs a header here and a case in one
// of them.
std::shared_ptr<ui::Element> PiratePortalGuild::BuildInvitesTable(const Guilds& invitations) {
    auto panel = UIFactory::CreateDarkPanel();
    panel->Style().SetAlignItems(ui::Align::FlexStart);
    panel->Style().SetFlexDirection(ui::FlexDirection::Column);
    panel->Add(UIFactory::CreateTable<network::DataGuilds>(
        {"Guild", "Members", ""}, invitations, &GetInviteCellText,
        [this](const network::DataGuilds& invitation, int column) { return BuildInviteCell(invitation, column); },
        45));
    return panel;
}

// The colour markup is added around the tag after escaping; escaping the finished string would
// turn the colour into visible text. A tag SEA reads as [SEA] with yellow letters, and a missing
// tag leaves an empty pair of brackets.
std::string PiratePortalGuild::GetInviteCellText(const network::DataGuilds& invitation, int column) {
    switch (column) {
        // a tag is what its founder typed: shown as typed
        case 0: return "[<color=yellow>" + engine::markup::Escape(invitation.tag.value_or("")) + "</color>]";
        case 1: return TextUtils::ToPlainString(invitation.membersCount);
        default: return {};
    }
}

// The row keeps its own copy of the invitation because the click comes long after this call, when
// the reference passed in may no longer be valid.
std::shared_ptr<ui::Element> PiratePortalGuild::BuildInviteCell(const network::DataGuilds& invitation, int column) {
    if (column != 2) return nullptr;
    auto row = std::make_shared<InviteRow>(InviteRow{invitation, this});
    auto accept = UIFactory::CreateSmallButton("Accept", false);
    accept->Style().SetMaxWidth(ui::Length::Px(120));
    accept->Style().SetAlignSelf(ui::Align::FlexEnd);
    accept->AddClickHandler([row] { row->page->AcceptInvite(std::to_string(row->guild.id)); });
    return accept;
}

}  // namespace portal
