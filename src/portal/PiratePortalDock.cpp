#include "portal/PiratePortalDock.h"

#include "network/records/DataDesigns.h"
#include "portal/TileGrid.h"
#include "scene/LocalShipEvents.h"
#include "scene/MapEntity.h"
#include "scene/ShipRegistry.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::UIFactory;

namespace {

constexpr float kCellPercent = 100.0f / 3.0f;
constexpr float kGridHeight = 550;

// Which owned design the local ship wears now; empty without a local ship.
std::string LocalSkin() {
    const scene::MapEntity* ship = scene::ShipRegistry::myLocalMapEntity.Get();
    return ship ? ship->skinName : std::string();
}

// Width and max width cleared, so the box takes its content's size.
void ClearWidths(ui::Element& e) {
    e.Style().SetWidth(std::nullopt);
    e.Style().SetMaxWidth(std::nullopt);
    e.Style().SetFlexGrow(0);
    e.Style().SetFlexShrink(0);
}

}  // namespace

void PiratePortalDock::SetPvpPoints(std::uint32_t points) {
    if (pvpPointsChanged.HasHandlers()) pvpPointsChanged.Raise(points);
}

engine::Event<std::uint32_t>::Id PiratePortalDock::AddPvpPointsChangedListener(
    std::function<void(std::uint32_t)> listener) {
    return pvpPointsChanged.Add(std::move(listener));
}

void PiratePortalDock::RemovePvpPointsChangedListener(engine::Event<std::uint32_t>::Id id) {
    pvpPointsChanged.Remove(id);
}

void PiratePortalDock::ResetState() {
    PortalOpenRequest::ResetState();
    pvpPointsChanged.Clear();
}

void PiratePortalDock::Awake() {
    PiratePortalPage::Awake();
    pvpPointsChanged.Add(this, [this](std::uint32_t points) { ShowPvpPoints(points); });
    // the local ship's points reach the page through its own setter
    scene::LocalShipEvents::pvpPointsChanged.Add(this, &PiratePortalDock::SetPvpPoints);
    BuildPvpBox();
}

void PiratePortalDock::BuildPage() {
    BuildWindow("Dock", "gui_pirate_portal_banner", [this] { OnPageOpened(); }, [this] { OnPageClosed(); }, {});
}

void PiratePortalDock::BuildPvpBox() {
    pvpValue = UIFactory::CreateText("", 20, ui::FontStyle::Bold, true);
    pvpValue->Style().SetColor(ui::Color{1, 0, 0, 1});
    ClearWidths(*pvpValue);

    pvpLabel = UIFactory::CreateText("PvP points:", 20, ui::FontStyle::Bold, false);
    ClearWidths(*pvpLabel);
    pvpLabel->Style().SetMarginRight(ui::Length::Px(4));

    pvpBox = UIFactory::CreateDarkPanel();
    UIFactory::SetPadding(pvpBox.get(), 8);
    auto& s = pvpBox->Style();
    s.SetPaddingLeft(ui::Length::Px(16));
    s.SetPaddingRight(ui::Length::Px(16));
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Px(28));
    s.SetTop(ui::Length::Px(28));
    ClearWidths(*pvpBox);
    s.SetMinWidth(ui::Length::Auto());
    s.SetFlexDirection(ui::FlexDirection::Row);
    s.SetAlignItems(ui::Align::Center);
    s.SetJustifyContent(ui::Justify::FlexStart);
    pvpBox->Add(pvpLabel);
    pvpBox->Add(pvpValue);
}

void PiratePortalDock::ShowPvpPoints(std::uint32_t points) {
    if (pvpValue) pvpValue->SetText(uikit::TextUtils::FormatNumber(points));
    if (pvpBox && !pvpBox->Parent() && header) header->Add(pvpBox);
}

void PiratePortalDock::OnPageOpened() {
    if (const scene::MapEntity* ship = scene::ShipRegistry::myLocalMapEntity.Get()) SetPvpPoints(ship->pvpPoints);
    FetchDesigns([this](Designs designs) { OnDesignsLoaded(std::move(designs)); });
}

void PiratePortalDock::FetchDesigns(std::function<void(Designs)> callback) {
    Request<Designs>("/dock", std::nullopt, std::move(callback));
}

void PiratePortalDock::SelectDesign(const std::string& designId, std::function<void()> onTaken,
                                    std::function<void()> onRefused) {
    std::function<void(std::string)> taken;
    if (onTaken) taken = [onTaken = std::move(onTaken)](std::string) { onTaken(); };
    Request<std::string>("/dock", network::WebRequest::Form{{"designId", designId}}, std::move(taken),
                         std::move(onRefused));
}

void PiratePortalDock::OnDesignsLoaded(Designs designs) {
    if (body) body->Add(BuildDesignView(std::move(designs)));
}

std::shared_ptr<ui::Element> PiratePortalDock::BuildDesignView(Designs designs) {
    auto view = BuildDesignGrid(std::move(designs));
    view->Style().SetWidth(ui::Length::Percent(100));
    view->Style().SetHeight(ui::Length::Px(kGridHeight));
    return view;
}

std::shared_ptr<ui::Element> PiratePortalDock::BuildDesignGrid(Designs designs) {
    auto scrollView = UIFactory::CreateScrollView(kGridHeight);
    auto& s = scrollView->Style();
    s.SetFlexDirection(ui::FlexDirection::Row);
    s.SetMinHeight(ui::Length::Px(kGridHeight));
    s.SetHeight(ui::Length::Px(kGridHeight));
    scrollView->SetVerticalScrollerVisibility(ui::ScrollerVisibility::AlwaysVisible);

    const int total = static_cast<int>(designs.size());
    auto grid = std::make_shared<DesignGridView>(DesignGridView{
        this, TileGrid(scrollView.get(), total, {3, ui::Length::Percent(kCellPercent), false}), std::move(designs)});
    if (grid->entries.empty()) scrollView->Add(UIFactory::CreateNotice("You don't have a dockable ship yet."));
    for (const auto& entry : grid->entries) AddDesignTile(grid, entry);
    return scrollView;
}

void PiratePortalDock::AddDesignTile(const std::shared_ptr<DesignGridView>& grid,
                                     const network::DataPlayerDesigns& entry) {
    const std::string designId = entry.Design ? entry.Design->id.value_or("") : std::string();
    const std::string name = entry.Design ? entry.Design->name.value_or("") : std::string();
    auto atlas = UIFactory::GetGuiAtlas();
    auto parts = UIFactory::CreateSelectableTile(atlas ? atlas->GetSprite("skin_background_frame") : nullptr,
                                                 UIFactory::LoadDesignPreview(designId), name,
                                                 [grid] { return grid->tiles.Selected(); }, true);
    parts.preview->Style().SetHeight(ui::Length::Percent(100));
    parts.tile->Style().SetWidth(ui::Length::Percent(kCellPercent));
    parts.tile->Style().SetHeight(ui::Length::Px(267));

    const std::string skin = LocalSkin();
    if (!skin.empty() && skin == designId) {
        grid->tiles.Select(parts.tile.get(), parts.highlight.get());
        grid->confirmedTile = parts.tile.get();
        grid->confirmedHighlight = parts.highlight.get();
    }

    auto tile = std::make_shared<DesignTile>();
    tile->grid = grid;
    tile->tile = parts.tile.get();
    tile->highlight = parts.highlight.get();
    tile->designId = entry.designId.value_or(designId);
    parts.tile->RegisterCallback<ui::ClickEvent>([tile](ui::ClickEvent&) { tile->OnTileClick(); });
    grid->tiles.Add(parts.tile);
}

void PiratePortalDock::DesignTile::OnTileClick() {
    grid->tiles.Select(tile, highlight);
    if (!grid->page) return;
    auto view = grid;
    ui::Element* chosen = tile;
    ui::Element* chosenHighlight = highlight;
    grid->page->SelectDesign(
        designId,
        [view, chosen, chosenHighlight] {
            view->confirmedTile = chosen;
            view->confirmedHighlight = chosenHighlight;
        },
        [view, chosen] {
            // a later tap has moved on: leave its highlight alone
            if (view->tiles.Selected() != chosen) return;
            if (view->confirmedTile) {
                view->tiles.Select(view->confirmedTile, view->confirmedHighlight);
            } else {
                view->tiles.Select(nullptr, nullptr);
            }
        });
}

}  // namespace portal
