// The quick-slot bar's elements: building the bar, showing what the slots hold and the 100-ms counts.
#include "engine/SettingsStore.h"
#include "hud/ActionButtonKit.h"
#include "hud/CustomSlots.h"
#include "hud/ItemPicture.h"
#include "hud/WhileAlive.h"
#include "scene/MapEntity.h"
#include "ui/ElementScheduler.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "uikit/DragManipulator.h"
#include "world/PlayersNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr float kSlotSize = 64;
constexpr float kSpacer = 2;

}  // namespace

std::shared_ptr<engine::Sprite> CustomSlots::LoadSlotSprite(const std::string& key) {
    return ItemPicture::Find({"Textures/Items/64/", "Textures/Previews/64/pi_"}, key);
}

std::shared_ptr<ui::Element> CustomSlots::CreateKeyBadge(int number) {
    auto badge = std::make_shared<ui::Element>();
    badge->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = badge->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetTop(ui::Length::Px(3));
    s.SetRight(ui::Length::Px(3));
    s.SetSize(ui::Length::Px(20), ui::Length::Px(20));
    s.SetBackgroundColor(ui::Color{0, 0, 0, 0.5f});
    s.SetAlignItems(ui::Align::Center);
    s.SetJustifyContent(ui::Justify::Center);
    s.SetBorderBottomLeftRadius(ui::Length::Px(6));
    auto text = UIFactory::CreateText(std::to_string(number), 12, ui::FontStyle::Bold, true);
    text->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    badge->Add(text);
    return badge;
}

std::shared_ptr<ui::Element> CustomSlots::CreateSlot(int index) {
    UIFactory::ActionButtonParts parts = UIFactory::CreateActionButton(nullptr);
    ui::Button& button = *parts.button;
    UIFactory::SetSize(&button, ui::Length::Px(kSlotSize));
    button.Style().SetFlexGrow(0);
    button.SetName(kSlotName + std::to_string(index));
    UIFactory::SetPadding(parts.icon.get(), 2);
    UIFactory::CooldownOverlayParts overlay = UIFactory::CreateCooldownOverlay();
    overlay.overlay->SetName("CustomSlotCount_" + std::to_string(index));
    button.Add(overlay.overlay);
    parts.counter->Style().SetFontSize(15);
    parts.counter->SetName("CustomSlotText_" + std::to_string(index));
    parts.counter->BringToFront();
    button.Add(CreateKeyBadge(index + 1));

    auto slotState = std::make_shared<SlotState>(SlotState{index, barState.get()});
    auto drag = std::make_shared<uikit::DragManipulator>(
        [slotState] {
            if (slotState->slotIndex < static_cast<int>(slotKeys.size())) UseSlotItem(slotKeys[slotState->slotIndex]);
        },
        true, parts.icon, std::string(), [slotState](const std::string&, ui::Vec2 pointer) {
            MoveSlot(slotState->slotIndex, pointer);
        });
    button.AddManipulator(drag);
    barState->slots.push_back(
        CustomSlotsBarState::Slot{index, parts.counter, overlay.setCooldown, parts.button, parts.icon, overlay.overlay});
    return parts.button;
}

std::shared_ptr<ui::Element> CustomSlots::BuildBar() {
    barState = std::make_unique<CustomSlotsBarState>();
    barState->owner = this;
    barState->visible = engine::SettingsStore::Current().GetInt(kVisibleKey, 0) == 1;
    auto bar = UIFactory::CreatePanel();
    UIFactory::SetPadding(bar.get(), 8);
    bar->Style().SetFlexDirection(ui::FlexDirection::Row);
    bar->Style().SetAlignSelf(ui::Align::FlexStart);
    barState->bar = bar;

    auto fold = UIFactory::CreateButton("", 24, true).button;
    fold->Style().SetSize(ui::Length::Px(32), ui::Length::Px(32));
    fold->Style().SetFlexGrow(0);
    fold->Style().SetAlignSelf(ui::Align::Center);
    fold->Style().SetFontSize(16);
    fold->SetText(barState->visible ? "-" : "+");
    // the bar may outlive the unit
    fold->AddClickHandler(WhileAlive(this, &CustomSlots::OnFoldClicked));
    barState->foldButton = fold;
    bar->Add(fold);

    auto addAnimated = [&](std::shared_ptr<ui::Element> element) {
        barState->animated.push_back(element);
        bar->Add(std::move(element));
    };
    addAnimated(UIFactory::CreateSpacer(kSpacer));
    for (int i = 0; i < SlotCount; ++i) {
        addAnimated(CreateSlot(i));
        if (i + 1 < SlotCount) addAnimated(UIFactory::CreateSpacer(kSpacer));
    }
    if (!barState->visible) {
        for (auto& element : barState->animated) ActionButtonKit::SetDisplayed(element.get(), false);
        bar->Style().SetWidth(ui::Length::Auto());
    }
    bar->Schedule().Execute(WhileAlive(this, &CustomSlots::RefreshCounts))->Every(kCountsRefreshMs);
    return bar;
}

void CustomSlots::ShowSlotContent(const CustomSlotsBarState::Slot& slot, const std::string& key) {
    if (key.empty()) {
        slot.icon->SetImage(nullptr);
    } else {
        ItemPicture::Show(*slot.icon, LoadSlotSprite(key));
    }
    ActionButtonKit::SetVisible(slot.countText.get(), !key.empty());
    ActionButtonKit::SetDisplayed(slot.overlay.get(), !key.empty());
}

void CustomSlots::RefreshSlots() {
    if (!instance || !instance->barState) return;
    for (const auto& slot : instance->barState->slots) {
        const int i = slot.slotIndex;
        ShowSlotContent(slot, i < static_cast<int>(slotKeys.size()) ? slotKeys[i] : std::string());
    }
    // a new item shows its count at once, not only from the next 100-ms refresh
    instance->RefreshCounts();
}

void CustomSlots::RefreshCounts() {
    // the account's own ship: without it (before the spawn, after the death) the slots keep their last values
    const scene::MapEntity* ship = world::PlayersNetwork::Find(world::PlayersNetwork::LocalId());
    if (!ship || !barState) return;
    for (const auto& slot : barState->slots) {
        const int i = slot.slotIndex;
        const std::string key = i < static_cast<int>(slotKeys.size()) ? slotKeys[i] : std::string();
        if (key.empty()) {
            ActionButtonKit::SetVisible(slot.countText.get(), false);
            slot.setCooldown(0, 0);
            continue;
        }
        ActionButtonKit::SetVisible(slot.countText.get(), true);
        const std::int64_t* length = ship->countdowns.Find(key);
        slot.setCooldown(ship->GetCountdownRemainingMs(key), length ? *length : 0);
        const std::int64_t* count = ship->items.Find(key);
        UIFactory::SetText(slot.countText.get(), UIFactory::FormatThousands(count ? *count : 0));
    }
}

}  // namespace hud
