#include "hud/SpecialButton.h"

#include <algorithm>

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
#include "world/WebSocketConnection.h"

namespace hud {

using uikit::UIFactory;

namespace {

// The owned specials in the order of the ship's items.
std::vector<std::pair<std::string, std::int64_t>> OwnedSpecials(const scene::MapEntity* ship) {
    std::vector<std::pair<std::string, std::int64_t>> owned;
    if (!ship) return owned;
    for (const auto& [key, count] : ship->items)
        if (count > 0 && SpecialButton::specialItemNames.contains(key)) owned.emplace_back(key, count);
    return owned;
}

std::vector<std::string> SortedKeys(const std::vector<std::pair<std::string, std::int64_t>>& owned) {
    std::vector<std::string> keys;
    for (const auto& entry : owned) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool HasSession(const world::ActionsNetwork* actions) { return actions && actions->client.Get(); }

}  // namespace

bool SpecialButton::IsPickerShown() const {
    return pickerColumn && ActionButtonKit::IsDisplayed(pickerColumn.get());
}

void SpecialButton::PickerState::TogglePicker() {
    if (!HasSession(owner->actionsNetwork.Get())) return;
    if (owner->IsPickerShown()) {
        ActionButtonKit::SetDisplayed(owner->pickerColumn.get(), false);
        return;
    }
    if (!owner->pickerColumn) {
        const scene::MapEntity* ship = LocalShip::Through(owner->actionsNetwork);
        owner->pickerColumn = ActionButtonKit::CreatePopup(*button, static_cast<int>(OwnedSpecials(ship).size()));
        button->Add(owner->pickerColumn);
    }
    RebuildPicker();
    ActionButtonKit::SetDisplayed(owner->pickerColumn.get(), true);
}

void SpecialButton::PickerState::RebuildPicker() {
    const scene::MapEntity* ship = LocalShip::Through(owner->actionsNetwork);
    if (!ship || !owner->pickerColumn) return;
    const auto owned = OwnedSpecials(ship);
    ui::Element& picker = *owner->pickerColumn;
    ActionButtonKit::SizePopup(picker, *button, static_cast<int>(owned.size()));
    picker.Clear();
    owner->pickerEntries.clear();
    for (const auto& [key, count] : owned) {
        UIFactory::ActionButtonParts entry = UIFactory::CreateActionButton(nullptr);
        UIFactory::CooldownOverlayParts overlay = UIFactory::CreateCooldownOverlay();
        entry.button->Add(overlay.overlay);
        entry.button->Style().SetOpacity(1);
        entry.counter->BringToFront();
        ActionButtonKit::SetVisible(entry.counter.get(), true);
        UIFactory::SetText(entry.counter.get(), UIFactory::FormatThousands(count));
        ItemPicture::Show(*entry.icon, ItemPicture::Find({"Textures/Previews/pi_"}, key));

        auto entryState = std::make_shared<PickerEntryState>(PickerEntryState{key, count, this});
        auto drag = std::make_shared<uikit::DragManipulator>(
            WhileAlive(owner, [entryState](SpecialButton& unit) { unit.state->Activate(entryState->key); }), true,
            entry.icon, key, &CustomSlots::AssignItemAtPointer);
        entry.button->AddManipulator(drag);
        // the same choice by the entry's own click, taken only from a shown picker: the tap that already
        // activated and closed it sends nothing more
        entry.button->AddClickHandler(WhileAlive(owner, [entryState](SpecialButton& unit) {
            if (unit.IsPickerShown()) unit.state->Activate(entryState->key);
        }));
        owner->pickerEntries[key] = PickerEntry{overlay.setCooldown, entry.counter};
        picker.Add(entry.button);
    }
    owner->shownSpecials = SortedKeys(owned);
    // fresh entries show the running cooldowns at once, not only from the next refresh on
    RefreshEntries(*ship);
}

void SpecialButton::PickerState::RefreshSpecials() {
    const scene::MapEntity* found = LocalShip::Through(owner->actionsNetwork);
    if (!found) {
        // no ship owns no special
        button->SetEnabled(false);
        return;
    }
    const scene::MapEntity& ship = *found;
    const auto owned = OwnedSpecials(&ship);
    button->SetEnabled(!owned.empty());
    if (owner->IsPickerShown() && SortedKeys(owned) != owner->shownSpecials) RebuildPicker();
    RefreshEntries(ship);
}

void SpecialButton::PickerState::RefreshEntries(const scene::MapEntity& ship) {
    for (const auto& [key, entry] : owner->pickerEntries) {
        const std::int64_t* length = ship.countdowns.Find(key);
        entry.setCooldown(ship.GetCountdownRemainingMs(key), length ? *length : 0);
        const std::int64_t* count = ship.items.Find(key);
        UIFactory::SetText(entry.countText.get(), UIFactory::FormatThousands(count ? *count : 0));
    }
}

void SpecialButton::PickerState::Activate(const std::string& key) {
    if (world::ActionsNetwork* actions = owner->actionsNetwork.Get()) actions->ActivateSpecial(key);
    ActionButtonKit::SetDisplayed(owner->pickerColumn.get(), false);
}

void SpecialButton::ResetState() { button = {}; }

void SpecialButton::Awake() {
    button = ActionButtonKit::Create(ActionButtonKit::Icon("gui_icons_special"), "SPECIAL",
                                     ActionButtonKit::IconSize::Reduced);
    state = std::make_unique<PickerState>(PickerState{this, button.button});
    // the button may outlive the unit
    button.button->AddClickHandler(WhileAlive(this, [](SpecialButton& unit) { unit.state->TogglePicker(); }));
    refreshRequested.Add(this, [this] { state->RefreshSpecials(); });
    state->RefreshSpecials();
}

}  // namespace hud
