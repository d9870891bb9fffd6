#include "hud/CustomSlots.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/InputActionMap.h"
#include "engine/InputActions.h"
#include "network/records/DataPlayers.h"
#include "ui/Element.h"
#include "ui/Panel.h"
#include "world/ActionsNetwork.h"
#include "world/WebSocketConnection.h"

namespace hud {

namespace {

// A whole number of the text, all of it, or -1.
int ParseIndex(std::string_view text) {
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return -1;
    return value;
}

bool IsSlot(int index) { return index >= 0 && index < CustomSlots::SlotCount; }

}  // namespace

std::vector<std::string> CustomSlots::ParseSlots(const std::string& json) {
    std::vector<std::string> keys(SlotCount);
    // document order: a member that is no text ends the reading with the slots read before it
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!object.is_object()) return keys;
    for (const auto& [name, value] : object.items()) {
        if (!value.is_string() && !value.is_null()) break;
        const int index = ParseIndex(name);
        if (IsSlot(index)) keys[index] = value.is_string() ? value.get<std::string>() : std::string();
    }
    return keys;
}

std::vector<std::string> CustomSlots::ReadSlotsFromProfile() {
    const network::Text& json = world::WebSocketConnection::me.customSlotsJson;
    if (!json || json->empty()) return std::vector<std::string>(SlotCount);
    return ParseSlots(*json);
}

std::string CustomSlots::SlotsJson(const std::vector<std::string>& keys) {
    bool empty = true;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (int i = 0; i < SlotCount; ++i) {
        const std::string key = i < static_cast<int>(keys.size()) ? keys[i] : std::string();
        empty = empty && key.empty();
        object[std::to_string(i)] = key;
    }
    // the server's copy may be any JSON text: replace bad UTF-8 rather than fail the save
    return empty ? "{}" : object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void CustomSlots::SaveSlots() {
    const std::string text = SlotsJson(slotKeys);
    if (world::ActionsNetwork* sender = actionsSender.Get()) sender->UpdateCustomSlots(text);
}

int CustomSlots::SlotIndexAtPointer(ui::Vec2 pointer) {
    ui::Panel* panel = slots ? slots->GetPanel() : nullptr;
    if (!panel) return -1;
    const std::string_view prefix = kSlotName;
    for (ui::Element* e = panel->Pick(pointer); e; e = e->Parent()) {
        const std::string& name = e->Name();
        if (name.starts_with(prefix)) return ParseIndex(std::string_view(name).substr(prefix.size()));
    }
    return -1;
}

void CustomSlots::AssignItemAtPointer(const std::string& key, ui::Vec2 pointer) {
    if (key.empty()) return;
    const int index = SlotIndexAtPointer(pointer);
    if (!IsSlot(index) || index >= static_cast<int>(slotKeys.size())) return;
    slotKeys[index] = key;
    RefreshSlots();
    SaveSlots();
}

void CustomSlots::MoveSlot(int from, ui::Vec2 pointer) {
    if (!IsSlot(from) || from >= static_cast<int>(slotKeys.size()) || slotKeys[from].empty()) return;
    const int to = SlotIndexAtPointer(pointer);
    if (to == from) return;
    if (IsSlot(to))
        SwapSlots(from, to);
    else
        ClearSlot(from);
}

void CustomSlots::ClearSlot(int index) {
    if (!IsSlot(index) || index >= static_cast<int>(slotKeys.size())) return;
    slotKeys[index].clear();
    RefreshSlots();
    SaveSlots();
}

void CustomSlots::SwapSlots(int a, int b) {
    const int n = static_cast<int>(slotKeys.size());
    if (!IsSlot(a) || !IsSlot(b) || a >= n || b >= n) return;
    std::swap(slotKeys[a], slotKeys[b]);
    RefreshSlots();
    SaveSlots();
}

void CustomSlots::UseSlotItem(const std::string& key) {
    world::ActionsNetwork* sender = actionsSender.Get();
    if (key.empty() || !sender) return;
    if (key.starts_with("special_"))
        sender->ActivateSpecial(key);
    else if (key.starts_with("cannonball_"))
        sender->SetCannonballItem(key);
    else if (key.starts_with("harpoon_"))
        sender->SetHarpoonItem(key);
}

void CustomSlots::ReloadSlots() {
    slotKeys = ReadSlotsFromProfile();
    RefreshSlots();
}

void CustomSlots::OnKeyAction(const engine::InputAction::CallbackContext& context) {
    if (!context.action) return;
    const std::string& name = context.action->Name();
    if (name != "CustomSlots" && name != "CustomSlotsNumpad") return;
    // binding n of either action stands for slot n
    const int index = context.bindingIndex;
    if (IsSlot(index) && index < static_cast<int>(slotKeys.size())) UseSlotItem(slotKeys[index]);
}

void CustomSlots::ResetState() {
    actionsSender = nullptr;
    slots.reset();
    slotKeys.clear();
    instance = nullptr;
}

void CustomSlots::Awake() {
    actionsSender = actionsNetwork;
    instance = this;
    world::WebSocketConnection::profileLoaded.Add(this, [this] { ReloadSlots(); });
    slotKeys = ReadSlotsFromProfile();
    slots = BuildBar();
    RefreshSlots();
    inputMap = engine::InputActions::Current().FindActionMap("Controller");
    if (inputMap)
        for (const auto& action : inputMap->Actions())
            action->performed.Add(this, [this](const engine::InputAction::CallbackContext& c) { OnKeyAction(c); });
}

void CustomSlots::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace hud
