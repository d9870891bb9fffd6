#include "hud/MapSwitch.h"

#include "hud/UIConfirmAlert.h"
#include "hud/WhileAlive.h"
#include "scene/MapEntity.h"
#include "scene/MapState.h"
#include "scene/ShipRegistry.h"
#include "ui/ElementScheduler.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {

bool OnCustomMap() { return scene::MapState::mapData.isCustom > 0; }

// Whole tenths of a second, rounded half up, with a point: 2480 ms -> "2.5".
std::string FormatSeconds(std::int32_t ms) {
    const std::int64_t tenths = (static_cast<std::int64_t>(ms) + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

engine::Event<>::Id MapSwitch::AddShowButtonListener(std::function<void()> listener) {
    return changeMapButtonShown.Add(std::move(listener));
}
void MapSwitch::RemoveShowButtonListener(engine::Event<>::Id id) { changeMapButtonShown.Remove(id); }
engine::Event<>::Id MapSwitch::AddHideButtonListener(std::function<void()> listener) {
    return changeMapButtonHidden.Add(std::move(listener));
}
void MapSwitch::RemoveHideButtonListener(engine::Event<>::Id id) { changeMapButtonHidden.Remove(id); }
engine::Event<const std::string&, bool>::Id MapSwitch::AddMapSwitchedListener(
    std::function<void(const std::string&, bool)> listener) {
    return mapSwitched.Add(std::move(listener));
}
void MapSwitch::RemoveMapSwitchedListener(engine::Event<const std::string&, bool>::Id id) { mapSwitched.Remove(id); }

ui::Element* MapSwitch::Root() const {
    auto* document = GetComponent<ui::UIDocument>();
    return document ? &document->RootVisualElement() : nullptr;
}

void MapSwitch::Awake() {
    buttonState = std::make_shared<ChangeMapButtonState>();
    buttonState->owner = this;
    auto button = UIFactory::CreateLongButton("", 24).button;
    buttonState->button = button;
    auto& s = button->Style();
    s.SetVisibility(ui::Visibility::Hidden);
    s.SetMaxWidth(ui::Length::Px(400));
    s.SetMaxHeight(ui::Length::Px(60));
    s.SetTop(ui::Length::Px(50));
    s.SetLeft(ui::Length::Percent(50));
    s.SetFlexDirection(ui::FlexDirection::Column);
    s.SetAlignItems(ui::Align::Center);
    s.SetJustifyContent(ui::Justify::Center);
    s.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});
    button->AddClickHandler(WhileAlive(this, [](MapSwitch& unit) { unit.OnChangeMapClicked(); }));

    buttonState->refreshAction = WhileAlive(this, [](MapSwitch& unit) { unit.RefreshChangeMapCaption(); });
    changeMapButtonShown.Add(this, [this] { OnShowButton(); });
    changeMapButtonHidden.Add(this, [this] { OnHideButton(); });
    mapSwitched.Add(this, [this](const std::string& name, bool pvp) { OnMapSwitched(name, pvp); });

    captionText = UIFactory::CreateBlinkingText();
    UIFactory::SetText(captionText.get(), "Change Map");
    captionText->Style().SetFontSize(24);
    button->Add(captionText);
    if (ui::Element* root = Root()) root->Add(button);
}

void MapSwitch::OnShowButton() {
    RefreshChangeMapCaption();
    ChangeMapButtonState& state = *buttonState;
    if (!state.refreshSchedule) {
        state.refreshSchedule = captionText->Schedule().Execute(state.refreshAction);
        state.refreshSchedule->Every(kCaptionRefreshMs);
    } else {
        state.refreshSchedule->Resume();
    }
    state.button->Style().SetVisibility(ui::Visibility::Visible);
}

void MapSwitch::OnHideButton() {
    ChangeMapButtonState& state = *buttonState;
    if (state.refreshSchedule) state.refreshSchedule->Pause();
    state.button->Style().SetVisibility(ui::Visibility::Hidden);
}

void MapSwitch::RefreshChangeMapCaption() {
    scene::MapEntity* ship = scene::ShipRegistry::myLocalMapEntity.Get();
    if (!ship) return;
    const std::int32_t remaining = ship->GetCountdownRemainingMs("mapChange");
    UIFactory::SetText(captionText.get(), OnCustomMap() ? "Leave Map" : "Change Map");
    if (remaining < 1) {
        if (buttonState->refreshSchedule) buttonState->refreshSchedule->Pause();
        return;
    }
    captionText->SetText(captionText->Text() + " (" + FormatSeconds(remaining) + "s)");
}

void MapSwitch::OnChangeMapClicked() {
    ChangeMapButtonState& state = *buttonState;
    if (!state.confirmAction) {
        state.confirmAction = WhileAlive(this, [](MapSwitch& unit) {
            if (world::ActionsNetwork* actions = unit.actionsNetwork.Get()) actions->ChangeMap();
        });
    }
    if (!OnCustomMap()) {
        state.confirmAction();
        return;
    }
    if (UIConfirmAlert* confirm = uiConfirmAlert.Get())
        confirm->Show(state.confirmAction, "Are you sure you want to leave map?", "Wait..");
}

void MapSwitch::MapNameBannerState::RemoveFromRoot() const {
    auto rootElement = root.lock();
    auto banner = container.lock();
    // a banner that a newer one replaced has left the root already: its timer then has nothing to remove
    if (rootElement && banner && banner->Parent() == rootElement->ContentContainer()) rootElement->Remove(banner.get());
}

void MapSwitch::ShowMapNameBanner(const std::string& mapName, bool pvp) {
    ui::Element* root = Root();
    if (!root) return;
    while (ui::Element* old = root->Q(kBannerName)) old->RemoveFromHierarchy();

    auto container = std::make_shared<ui::Element>();
    container->SetName(kBannerName);
    container->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = container->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetTop(ui::Length::Percent(50));
    s.SetLeft(ui::Length::Percent(50));
    s.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Percent(-50)});

    auto text = UIFactory::CreateBlinkingText();
    text->AddClass(UIFactory::kNoTranslateClass);
    UIFactory::SetText(text.get(), pvp ? mapName : mapName + kPveLine);
    text->Style().SetFontSize(64);
    text->Style().SetFontStyle(ui::FontStyle::Bold);
    container->Add(text);

    auto state = std::make_shared<MapNameBannerState>();
    state->root = root->shared_from_this();
    state->container = container;
    container->Schedule().Execute([state] { state->RemoveFromRoot(); })->StartingIn(kBannerMs);
    root->Add(container);
}

}  // namespace hud
