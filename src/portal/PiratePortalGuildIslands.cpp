// The guild page's Guild Islands section: a button an island, and the chosen island's tower slots with their
// hit points, level or building state and their upgrade and repair.
#include <string>

#include "network/records/DataDesigns.h"
#include "network/records/DataMaps.h"
#include "portal/PiratePortalGuild.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {

// An island without a map, or whose map has no name, gives an empty string: its button then has no
// caption and its title ends after "Island: ".
std::string MapName(const network::DataGuildIslands& island) {
    return island.Map ? island.Map->name.value_or("") : std::string();
}

}  // namespace

// The title and the towers container start empty and are filled by the first reply. With no
// islands nothing is requested, so both stay empty.
std::shared_ptr<ui::Element> PiratePortalGuild::BuildIslandsView(const Islands& islands) {
    auto panel = UIFactory::CreateDarkPanel();
    panel->Style().SetFlexDirection(ui::FlexDirection::Column);
    auto towers = std::make_shared<ui::Element>();
    auto buttons = std::make_shared<ui::Element>();
    buttons->Style().SetFlexDirection(ui::FlexDirection::Row);
    buttons->Style().SetMarginBottom(ui::Length::Px(18));
    auto title = UIFactory::CreateText("", 26, ui::FontStyle::Bold, false);
    title->Style().SetTextAlign(ui::TextAnchor::MiddleRight);
    title->Style().SetMarginBottom(ui::Length::Px(6));
    title->Style().SetMarginRight(ui::Length::Px(8));

    // The view points at its elements without owning them; the panel does that. Each button's
    // handler keeps the view alive, so a shared pointer from the view back to the buttons'
    // container would close a ring that is never freed.
    auto view = std::make_shared<IslandsView>();
    view->page = this;
    view->towers = towers.get();
    view->title = title.get();
    view->buttons = buttons.get();
    for (const auto& island : islands) view->AddIslandButton(view, island);

    panel->Add(buttons);
    panel->Add(title);
    panel->Add(towers);
    return panel;
}

// Takes the view's own shared pointer as an argument so that the button's state can share
// ownership of it: the caller's pointer is gone once the section is built. The counter is compared
// before it is raised, so it reads 0 for the first island alone and one load starts while the
// section is being built.
void PiratePortalGuild::IslandsView::AddIslandButton(const std::shared_ptr<IslandsView>& self,
                                                     const network::DataGuildIslands& island) {
    auto button = UIFactory::CreateSmallButton(MapName(island), true);
    button->Style().SetWidth(ui::Length::Px(120));
    auto state = std::make_shared<IslandButton>(IslandButton{island, self});
    button->AddClickHandler([state] { state->OnClick(); });
    buttons->Add(button);
    // the first island shows without a click
    if (buttonCount++ == 0) state->OnClick();
}

// Passes the same two elements whichever island is clicked, so the islands take turns in one title
// and one container.
void PiratePortalGuild::IslandButton::OnClick() {
    view->page->LoadIslandTowers(view->towers, view->title, std::to_string(island.id), MapName(island));
}

void PiratePortalGuild::LoadIslandTowers(ui::Element* container, ui::Label* title, const std::string& islandId,
                                         const std::string& islandName) {
    // the load keeps what it fills: a late reply fills a view that is no longer shown
    auto view = std::make_shared<IslandTowersView>();
    // Turns the plain pointers back into owning ones, which works only for elements already held
    // by a shared pointer. That is true even for the load started while the section is being
    // built, as its local variables still own them. The cast restores the Label type.
    view->title = std::static_pointer_cast<ui::Label>(title->shared_from_this());
    view->islandName = islandName;
    view->towers = container->shared_from_this();
    view->page = this;
    // The island's name travels with its load, so the title is written from the same request as
    // the table below it.
    FetchTowers(islandId, [view](Towers list) { view->OnTowersLoaded(list); });
}

// The title changes here and not at the click, so the old title stays above the old towers until
// the new ones arrive, and for good if the request fails. Clearing comes before adding, or the
// tables of successive islands would pile up.
void PiratePortalGuild::IslandTowersView::OnTowersLoaded(const Towers& list) {
    UIFactory::SetText(title.get(), "Island: " + islandName);
    towers->Clear();
    towers->Add(page->BuildTowersTable(list));
}

// Columns 0 to 2 get their text from GetTowerCellText; column 3, under the blank header, gets its
// two buttons from BuildTowerCell.
std::shared_ptr<ui::Element> PiratePortalGuild::BuildTowersTable(const Towers& towers) {
    return UIFactory::CreateTable<network::DataGuildIslandTowers>(
        {"Slot", "HP", "Level", ""}, towers, &GetTowerCellText,
        [this](const network::DataGuildIslandTowers& tower, int column) { return BuildTowerCell(tower, column); }, 60);
}

// A slot counts as built when it has a design, and as building while its finish time is not 0. The
// design is tested first in columns 1 and 2, which gives "-" for an empty slot and guards the read
// of the design's maximum hit points.
std::string PiratePortalGuild::GetTowerCellText(const network::DataGuildIslandTowers& tower, int column) {
    const bool built = tower.Design.has_value();
    const bool building = tower.upgradeFinishAt != 0;
    switch (column) {
        // Slot ids count from 0 and are shown from 1: id 0 reads "Slot 1" when built and "Tower 1"
        // when not. The upgrade request sends the id without the added 1.
        case 0: return (built ? "Slot " : "Tower ") + TextUtils::ToPlainString(tower.slotId + 1);
        case 1:
            if (!built) return "-";
            if (building) return "<color=lime>Building...</color> Finish at:";
            return TextUtils::FormatNumber(tower.hp) + " / " + TextUtils::FormatNumber(tower.Design->baseMaxHp);
        case 2:
            if (!built) return "-";
            // While building, this cell holds the time that completes the "Finish at:" of the HP
            // cell to its left, so the two texts must change together.
            return building ? TextUtils::FormatUnixMillisUtc(tower.upgradeFinishAt) : TextUtils::ToPlainString(tower.level);
        default: return {};
    }
}

// Both handlers share one row object with a copy of the tower, which lets them run after the list
// this table was built from is gone.
std::shared_ptr<ui::Element> PiratePortalGuild::BuildTowerCell(const network::DataGuildIslandTowers& tower,
                                                               int column) {
    if (column != 3) return nullptr;
    auto row = std::make_shared<TowerRow>(TowerRow{tower, this});
    auto cell = std::make_shared<ui::Element>();
    cell->Style().SetFlexDirection(ui::FlexDirection::Row);
    cell->Style().SetWidth(ui::Length::Px(250));

    // Upgrade names its target by island and slot, not by tower id, and is left enabled for a slot
    // without a design.
    auto upgrade = UIFactory::CreateSmallButton("Upgrade", false);
    upgrade->Style().SetWidth(ui::Length::Px(120));
    upgrade->Style().SetMarginRight(ui::Length::Px(10));
    upgrade->AddClickHandler([row] {
        row->page->UpgradeTower(std::to_string(row->tower.islandId), TextUtils::ToPlainString(row->tower.slotId));
    });
    auto repair = UIFactory::CreateSmallButton("Repair", false);
    repair->Style().SetWidth(ui::Length::Px(120));
    // Repair addresses an existing tower by its id, so it needs a design and a level other than 0;
    // a tower with a design at level 0 has the button disabled.
    repair->SetEnabled(tower.Design && tower.level != 0);
    repair->AddClickHandler([row] { row->page->RepairTower(row->tower.id.value_or("")); });
    cell->Add(upgrade);
    cell->Add(repair);
    return cell;
}

}  // namespace portal
