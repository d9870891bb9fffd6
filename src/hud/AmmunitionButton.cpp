#include "hud/AmmunitionButton.h"

#include "hud/ActionButtonKit.h"
#include "hud/CustomSlots.h"
#include "hud/ItemPicture.h"
#include "hud/LocalShip.h"
#include "hud/WhileAlive.h"
#include "scene/MapEntity.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "uikit/DragManipulator.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr ui::Color kSelectedBorder{0.858f, 0.654f, 0.101f, 1};

std::shared_ptr<engine::Sprite> Picture(const std::string& key) {
    return ItemPicture::Find({"Textures/Items/", "Textures/Previews/pi_"}, key);
}

}  // namespace

bool AmmunitionButton::IsFamilyKey(const std::string& key) const { return key.starts_with(family.keyPrefix); }

bool AmmunitionButton::IsItemListShown() const { return itemList && ActionButtonKit::IsDisplayed(itemList.get()); }

void AmmunitionButton::Awake() {
    UIFactory::ActionButtonParts& parts = *family.button;
    parts = ActionButtonKit::Create(nullptr, family.caption, ActionButtonKit::IconSize::Reduced);
    UIFactory::CooldownOverlayParts overlay = UIFactory::CreateCooldownOverlay();
    parts.button->Add(overlay.overlay);
    ActionButtonKit::SetVisible(parts.counter.get(), true);
    state = std::make_unique<ButtonState>(ButtonState{this, parts.button, overlay.setCooldown, parts.icon, parts.counter});
    // the button may outlive the unit
    parts.button->AddClickHandler(WhileAlive(this, &AmmunitionButton::ToggleItemList));
    family.changed->Add(this, [this] { Refresh(); });
}

void AmmunitionButton::Refresh() {
    const scene::MapEntity* found = LocalShip::Through(actionsNetwork);
    if (!found) return;
    const scene::MapEntity& ship = *found;
    const std::int64_t* length = ship.countdowns.Find(family.cooldownKey);
    state->setCooldown(ship.GetCountdownRemainingMs(family.cooldownKey), length ? *length : 0);
    if (ship.items.empty()) return;
    const std::string& selected = ship.*family.selectedItem;
    ItemPicture::Show(*state->icon, Picture(selected));
    const std::int64_t* owned = ship.items.Find(selected);
    UIFactory::SetText(state->counter.get(), UIFactory::FormatThousands(owned ? *owned : 0));
}

void AmmunitionButton::ToggleItemList() {
    if (IsItemListShown()) {
        ActionButtonKit::SetDisplayed(itemList.get(), false);
        return;
    }
    const scene::MapEntity* found = LocalShip::Through(actionsNetwork);
    if (!found) return;
    const scene::MapEntity& ship = *found;
    std::vector<std::pair<std::string, std::int64_t>> owned;
    for (const auto& [key, count] : ship.items)
        if (IsFamilyKey(key)) owned.emplace_back(key, count);
    const int rows = static_cast<int>(owned.size());
    ui::Button& button = *state->button;
    if (!itemList) {
        itemList = ActionButtonKit::CreatePopup(button, rows);
        button.Add(itemList);
    }
    // sized at every opening: the owned kinds may have changed since the last one
    ActionButtonKit::SizePopup(*itemList, button, rows);
    itemList->Clear();
    for (const auto& [key, count] : owned) itemList->Add(CreateEntry(key, count, ship.*family.selectedItem));
    ActionButtonKit::SetDisplayed(itemList.get(), true);
}

std::shared_ptr<ui::Element> AmmunitionButton::CreateEntry(const std::string& key, std::int64_t count,
                                                           const std::string& selected) {
    UIFactory::ActionButtonParts entry = UIFactory::CreateActionButton(nullptr);
    UIFactory::SetPadding(entry.icon.get(), family.entryIconPadding);
    ItemPicture::Show(*entry.icon, Picture(key));
    ActionButtonKit::SetVisible(entry.counter.get(), true);
    UIFactory::SetText(entry.counter.get(), UIFactory::FormatThousands(count));
    if (key == selected) {
        UIFactory::SetBorderWidth(entry.button.get(), 1);
        UIFactory::SetBorderRadius(entry.button.get(), 6);
        UIFactory::SetBorderColor(entry.button.get(), kSelectedBorder);
    }
    auto entryState = std::make_shared<ItemEntryState>(ItemEntryState{key, count, state.get()});
    auto drag = std::make_shared<uikit::DragManipulator>(
        WhileAlive(this, [entryState](AmmunitionButton& unit) { unit.ChooseItem(entryState->key); }), true,
        entry.icon, key, &CustomSlots::AssignItemAtPointer);
    entry.button->AddManipulator(drag);
    if (family.entryClickChooses)
        entry.button->AddClickHandler(
            WhileAlive(this, [entryState](AmmunitionButton& unit) { unit.ChooseItemByClick(entryState->key); }));
    return entry.button;
}

void AmmunitionButton::ChooseItem(const std::string& key) {
    if (world::ActionsNetwork* actions = actionsNetwork.Get()) (actions->*family.choose)(key);
    ActionButtonKit::SetDisplayed(itemList.get(), false);
}

void AmmunitionButton::ChooseItemByClick(const std::string& key) {
    if (IsItemListShown()) ChooseItem(key);
}

}  // namespace hud
