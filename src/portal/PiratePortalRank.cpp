/*
 * Loads the ranking when the page opens and shows it as a table under a header with a refresh
 * button. The rows move from the reply into a RankView, which the refresh handler and the cell
 * callback share and so keep alive. A refresh strips the old view down to its header, asks for the
 * list again and replaces the whole view when the reply comes. GetCellText finds a row's position
 * by its address inside that RankView.
 */
#include "portal/PiratePortalRank.h"

#include "engine/RichMarkup.h"
#include "network/records/DataPlayers.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {


// A row without its player counts as 0 XP, so both users of the figure can go without a null
// check.
std::int64_t XpOf(const network::DataPlayerFights& row) { return row.Player ? row.Player->xp : 0; }

}  // namespace

void PiratePortalRank::BuildPage() {
    BuildWindow("Ranks", "gui_pirate_portal_banner", [this] { OnPageOpened(); }, [this] { OnPageClosed(); }, {});
}

void PiratePortalRank::OnPageOpened() {
    FetchRankList([this](Rows rows) { OnRanksLoaded(std::move(rows)); });
}

void PiratePortalRank::FetchRankList(std::function<void(Rows)> callback) {
    Request<Rows>("/user/rank-list", std::nullopt, std::move(callback));
}

void PiratePortalRank::OnRanksLoaded(Rows rows) {
    // The reply comes later than the request, so the body may be missing here.
    if (!body) return;
    // a refresh's list replaces the header it kept
    body->Clear();
    body->Add(BuildRankView(std::move(rows)));
}

void PiratePortalRank::Refresh() {
    // On a page that has not shown a list yet there is nothing to strip, and the request goes out
    // alone.
    if (body && body->ChildCount() > 0) {
        // The single child of the body is the view from BuildRankView, whose first child is the
        // header. Removing from the end takes the note and then the table, from three children
        // down to one. The header must therefore stay the first element added there.
        ui::Element* view = body->ChildAt(0);
        while (view->ChildCount() > 1) view->RemoveAt(view->ChildCount() - 1);
    }
    FetchRankList([this](Rows rows) { OnRanksLoaded(std::move(rows)); });
}

void PiratePortalRank::RankView::OnRefreshClick() {
    if (page) page->Refresh();
}

std::shared_ptr<ui::Element> PiratePortalRank::BuildRankView(Rows rows) {
    auto view = std::make_shared<ui::Element>();
    auto& vs = view->Style();
    vs.SetFlexDirection(ui::FlexDirection::Column);
    vs.SetWidth(ui::Length::Percent(100));
    UIFactory::SetPadding(view.get(), 20);
    if (body) body->Style().SetMinHeight(ui::Length::Px(0));

    // The rows move into the state before the table is built and must not be changed or
    // reallocated afterwards, because the position column relies on their addresses.
    auto state = std::make_shared<RankView>(RankView{this, std::move(rows)});

    auto header = std::make_shared<ui::Element>();
    auto& hs = header->Style();
    hs.SetFlexDirection(ui::FlexDirection::Row);
    hs.SetJustifyContent(ui::Justify::SpaceBetween);
    hs.SetAlignItems(ui::Align::Center);
    hs.SetMarginBottom(ui::Length::Px(20));
    auto title = UIFactory::CreateText("TOP PIRATES", 24, ui::FontStyle::Bold, false);
    title->Style().SetColor(UIFactory::kTextWhite);
    title->Style().SetTextShadow(UIFactory::GetTextShadow());
    auto refresh = UIFactory::CreateSmallButtonV2("Refresh", 16, false);
    refresh->Style().SetColor(UIFactory::kGold);
    refresh->AddClickHandler([state] { state->OnRefreshClick(); });
    header->Add(title);
    header->Add(refresh);

    const std::function<std::string(const network::DataPlayerFights&, int)> cellText =
        [state](const network::DataPlayerFights& row, int column) { return state->GetCellText(row, column); };
    auto table = UIFactory::CreateTable<network::DataPlayerFights>({"#", "Player", "PvP Points", "XP"}, state->rows,
                                                                   cellText, &CellFactory::BuildRankCell, 45);
    // The scroll view is looked up inside the finished table and may not be found.
    if (auto* scroll = table->Q<ui::ScrollView>()) {
        scroll->SetVerticalScrollerVisibility(ui::ScrollerVisibility::AlwaysVisible);
        scroll->Style().SetHeight(ui::Length::Percent(100));
    }

    auto note = UIFactory::CreateText("Showing top 10 players from the last 90 days.", 16, ui::FontStyle::Normal, false);
    note->Style().SetColor(ui::Color::Grey());
    note->Style().SetMarginTop(ui::Length::Px(12));

    view->Add(header);
    view->Add(table);
    view->Add(note);
    return view;
}

std::string PiratePortalRank::RankView::GetCellText(const network::DataPlayerFights& row, int column) const {
    switch (column) {
        case 0: {
            // the row is one of this view's: its place follows from where it lies
            const auto index = &row - rows.data();
            if (index < 0 || index >= static_cast<std::ptrdiff_t>(rows.size())) return {};
            return std::to_string(index + 1) + ".";
        }
        // The name is escaped so that markup characters in it appear as text. A row without a
        // player gives an empty cell.
        case 1: return row.Player ? engine::markup::Escape(row.Player->username.value_or("")) : std::string();
        case 2: return TextUtils::FormatNumber(row.pvpPoints);
        case 3: return TextUtils::FormatNumber(XpOf(row));
        default: return {};
    }
}

std::shared_ptr<ui::Element> PiratePortalRank::CellFactory::BuildRankCell(const network::DataPlayerFights& row,
                                                                          int column) {
    if (column != 2 && column != 3) return nullptr;
    const bool points = column == 2;
    // The points are widened to 64 bits so that both branches have the same type as the XP.
    auto text = UIFactory::CreateText(TextUtils::FormatNumber(points ? std::int64_t{row.pvpPoints} : XpOf(row)), 20,
                                      points ? ui::FontStyle::Bold : ui::FontStyle::Normal, true);
    if (points) text->Style().SetColor(ui::Color::Red());
    text->Style().SetTextAlign(ui::TextAnchor::MiddleLeft);
    return text;
}

}  // namespace portal
