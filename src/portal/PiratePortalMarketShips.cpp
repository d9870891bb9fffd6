// The market's ships tab: a grid of two designs a row and the chosen design's stats, each bar scaled against
// the best regular design of the list.
#include <algorithm>
#include <array>

#include "portal/PiratePortalMarket.h"
#include "portal/PortalAssets.h"
#include "portal/PortalLayout.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {

constexpr ui::Color kWarshipNotice{1, 0.85f, 0.2f, 1};
// Green and red carry the dockable flag, both for the yes/no value under the bars and for the text
// in the warship box.
constexpr ui::Color kDockable{0.3f, 0.9f, 0.3f, 1};
constexpr ui::Color kNotDockable{0.9f, 0.3f, 0.3f, 1};

// The position in this list is the index of the bar: StatsOf and the texts in ShowShipDetails use
// the same order. Swapping two entries here alone would put a name beside another stat's number,
// and kStatCount must not exceed the number of labels.
constexpr const char* kStatLabels[] = {"Cannons", "Range (Cannons)", "Speed (Ship)", "HP", "Repair (HP)"};

// The five stats of a design in the order of the bars.
std::array<float, PiratePortalMarket::ShipsView::kStatCount> StatsOf(const network::DataDesigns& d) {
    // The two HP figures are cast because a braced list refuses a narrowing conversion to float.
    return {d.cannonCount, d.cannonRange, d.speed, static_cast<float>(d.baseMaxHp), static_cast<float>(d.baseRepairHp)};
}

}  // namespace

// Builds the panel with empty texts and leaves raw pointers to its parts in the view, which
// ShowShipDetails fills later. The stats column gets its bars from BuildShipsView. The button goes
// back through buy because its handler needs the shared view, which this method sees as a plain
// reference.
void PiratePortalMarket::BuildShipDetailsPanel(ShipsView& view, ui::Element& panel, ui::Button*& buy) {
    auto title = PortalLayout::CreateDetailsTitle(true);

    auto warship = PortalLayout::CreateDarkColumn(ui::Align::Center);
    warship->Style().SetJustifyContent(ui::Justify::Center);
    warship->Style().SetWidth(ui::Length::Percent(100));
    warship->Style().SetHeight(ui::Length::Px(200));
    auto notice =
        UIFactory::CreateText("This design can only be equipped on\nThe Warship", 20, ui::FontStyle::Bold, false);
    notice->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    notice->Style().SetColor(kWarshipNotice);
    notice->Style().SetMarginBottom(ui::Length::Px(12));
    auto warshipText = UIFactory::CreateText("", 18, ui::FontStyle::Normal, false);
    warshipText->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    warship->Add(notice);
    warship->Add(warshipText);

    auto stats = PortalLayout::CreateDarkColumn(ui::Align::Stretch);
    stats->Style().SetWidth(ui::Length::Percent(100));

    auto purchase = PortalLayout::CreateDarkColumn(ui::Align::Center);
    auto gold = PortalLayout::CreatePriceRow("gui_icons_gold", 8);
    auto pearls = PortalLayout::CreatePriceRow("gui_icons_pearls", 12);
    auto buyButton = PortalLayout::CreateBuyButton();
    purchase->Add(gold.row);
    purchase->Add(pearls.row);
    purchase->Add(buyButton);

    panel.Add(title);
    panel.Add(warship);
    panel.Add(stats);
    panel.Add(UIFactory::GetSeparator());
    panel.Add(purchase);

    // These pointers do not own anything: they hold good as long as the panel keeps the elements
    // added above.
    view.title = title.get();
    view.warshipBox = warship.get();
    view.warshipText = warshipText.get();
    view.stats = stats.get();
    view.goldPrice = gold.text.get();
    view.pearlsPrice = pearls.text.get();
    view.goldRow = gold.row.get();
    view.pearlsRow = pearls.row.get();
    buy = buyButton.get();
}

// The order matters: panel and bars first, then the maxima, then the tiles. Adding the first tile
// already shows its details, which writes to the bars and divides by the maxima.
std::shared_ptr<ui::Element> PiratePortalMarket::BuildShipsView(Ships ships) {
    auto right = PortalLayout::CreateDetailsPanel();
    auto layout = PortalLayout::BuildListAndDetails(right);
    // Counted here because the list is moved into the view further down.
    const int total = static_cast<int>(ships.size());
    // The view has to be owned by a shared_ptr, since AddShipTile calls shared_from_this.
    auto view = std::make_shared<ShipsView>(TileGrid(layout.list.get(), total, {2, ui::Length::Percent(50), true}));
    view->page = this;
    ui::Button* buy = nullptr;
    BuildShipDetailsPanel(*view, *right, buy);

    for (int i = 0; i < ShipsView::kStatCount; ++i) {
        auto bar = PortalLayout::AddStatBar(*view->stats, kStatLabels[i]);
        view->values[i] = bar.rightText.get();
        view->fills[i] = bar.fill.get();
    }
    auto dockable = UIFactory::CreateLabelValueRow("Dockable:", "", std::nullopt, false);
    dockable.value->Style().SetMarginLeft(ui::Length::Px(4));
    dockable.label->Style().SetColor(ui::Color::Grey());
    dockable.label->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    dockable.row->Style().SetMarginTop(ui::Length::Px(8));
    view->dockableValue = dockable.value.get();
    view->stats->Add(dockable.row);

    view->designs = std::move(ships);
    for (const auto& design : view->designs) view->UpdateStatMaxima(design);
    // The floor of 1 keeps the division in ShowShipDetails away from zero, for example when no
    // regular design has a cannon: 0 / 1 gives an empty bar. It also means that a best value of
    // 0.5 fills half the bar.
    for (float& maximum : view->maxima) maximum = std::max(maximum, 1.0f);

    // The handler shares ownership of the view, so the choice it reads lives as long as the
    // handler does.
    buy->AddClickHandler([view] { view->OnBuyClicked(); });
    for (const auto& design : view->designs) view->AddShipTile(design);
    // Adding the first tile selects its design, so nothing is selected here just when the list was
    // empty.
    if (!view->selected) {
        // nothing to describe: the panel stays empty
        PortalLayout::SetShown(view->warshipBox, false);
        PortalLayout::SetShown(view->stats, false);
        PortalLayout::SetShown(view->goldRow, false);
        PortalLayout::SetShown(view->pearlsRow, false);
    }
    return layout.container;
}

void PiratePortalMarket::ShipsView::UpdateStatMaxima(const network::DataDesigns& design) {
    // warship-only designs are not compared with the others
    if (design.requireWarship) return;
    const auto stats = StatsOf(design);
    // Each stat keeps its own maximum, so the full bars may belong to different designs: the
    // fastest one need not have the most HP.
    for (int i = 0; i < kStatCount; ++i) maxima[i] = std::max(maxima[i], stats[i]);
}

// Fills the panel for a design and makes it the one OnBuyClicked buys. It runs for the first tile
// while the tab is built and afterwards on tile clicks.
void PiratePortalMarket::ShipsView::ShowShipDetails(const network::DataDesigns& design) {
    UIFactory::SetText(title, design.name.value_or(""));
    // The two boxes exclude each other: a warship-only design shows the notice, a regular one the
    // bars.
    PortalLayout::SetShown(warshipBox, design.requireWarship);
    PortalLayout::SetShown(stats, !design.requireWarship);

    const ui::Color dockColor = design.dockable ? kDockable : kNotDockable;
    if (dockableValue) {
        UIFactory::SetText(dockableValue, design.dockable ? "yes" : "no");
        dockableValue->Style().SetColor(dockColor);
    }
    if (warshipText) warshipText->Style().SetColor(dockColor);

    // Warship-only designs are left out of the maxima, so a bar for them could pass 100 percent.
    // Their stats box is hidden and its old content simply stays.
    if (!design.requireWarship) {
        const auto stat = StatsOf(design);
        const std::string texts[kStatCount] = {
            TextUtils::FormatNumber(design.cannonCount), TextUtils::FormatNumber(design.cannonRange),
            TextUtils::ToPlainString(design.speed), TextUtils::FormatNumber(design.baseMaxHp),
            TextUtils::FormatNumber(design.baseRepairHp)};
        for (int i = 0; i < kStatCount; ++i) {
            if (values[i]) values[i]->SetText(texts[i]);
            // A speed of 6 against a best speed of 8 gives 6 / 8 * 100, a bar of 75 percent. A
            // regular design cannot exceed 100, as it took part in the maximum itself.
            if (fills[i]) fills[i]->Style().SetWidth(ui::Length::Percent(stat[i] / maxima[i] * 100.0f));
        }
    }

    if (goldPrice) goldPrice->SetText(TextUtils::FormatNumber(design.gold));
    if (pearlsPrice) pearlsPrice->SetText(TextUtils::FormatNumber(design.pearls));
    // A price of zero hides its row: a design for 500 gold and 0 pearls shows the gold row alone.
    PortalLayout::SetShown(goldRow, design.gold > 0);
    PortalLayout::SetShown(pearlsRow, design.pearls > 0);
    selectedId = design.id.value_or("");
    selected = design;
}

void PiratePortalMarket::ShipsView::AddShipTile(const network::DataDesigns& design) {
    // Must be read before the tile is added at the end, or the first tile would not count as first
    // and nothing would be preselected.
    const bool first = tiles.Count() == 0;
    if (first) ShowShipDetails(design);

    auto tileState = std::make_shared<ShipTile>();
    // The tile keeps its own copy of the design and a share of the view, so a click does not
    // depend on the reference passed in.
    tileState->design = design;
    tileState->view = shared_from_this();
    auto parts = UIFactory::CreateSelectableTile(
        PortalAssets::GuiSprite("skin_background_frame"), UIFactory::LoadDesignPreview(design.id.value_or("")),
        design.name.value_or(""), [view = tileState->view] { return view->tiles.Selected(); }, true);
    parts.preview->Style().SetMaxHeight(ui::Length::Percent(100));
    parts.preview->Style().SetHeight(ui::Length::Px(240));
    parts.tile->Style().SetWidth(ui::Length::Percent(50));
    PortalAssets::SetTileBackgroundTint(*parts.tile, PortalAssets::kShopTileTint);

    tileState->tile = parts.tile.get();
    tileState->highlight = parts.highlight.get();
    // The selection needs the finished tile and its highlight, so it comes later than the details
    // shown above.
    if (first) tiles.Select(tileState->tile, tileState->highlight);
    parts.tile->RegisterCallback<ui::ClickEvent>([tileState](ui::ClickEvent&) { tileState->OnTileClick(); });
    tiles.Add(parts.tile);
}

void PiratePortalMarket::ShipTile::OnTileClick() {
    // Mark and details change together, so the highlighted tile is also the design that the buy
    // button acts on.
    view->tiles.Select(tile, highlight);
    view->ShowShipDetails(design);
}

void PiratePortalMarket::ShipsView::OnBuyClicked() {
    // Without a chosen design, as with an empty list, the click does nothing.
    if (selected && page) page->BuyShip(selectedId);
}

}  // namespace portal
