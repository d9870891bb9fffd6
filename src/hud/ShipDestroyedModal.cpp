#include "hud/ShipDestroyedModal.h"

#include <cmath>

#include "engine/Time.h"
#include "hud/WhileAlive.h"
#include "scene/Game.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {
constexpr ui::Color kVeil{0.15f, 0.03f, 0.01f, 0.5f};
}  // namespace

engine::Event<>::Id ShipDestroyedModal::AddShowListener(std::function<void()> listener) {
    return showRequested.Add(std::move(listener));
}
void ShipDestroyedModal::RemoveShowListener(engine::Event<>::Id id) { showRequested.Remove(id); }
engine::Event<>::Id ShipDestroyedModal::AddHideListener(std::function<void()> listener) {
    return hideRequested.Add(std::move(listener));
}
void ShipDestroyedModal::RemoveHideListener(engine::Event<>::Id id) { hideRequested.Remove(id); }

std::string ShipDestroyedModal::RespawnCaption(float countdown) {
    std::string caption = "Respawn";
    if (countdown > 0) {
        // nearbyint rounds halves to even in the default rounding mode: 0.5 s left reads 0 s, 1.5 s reads 2 s
        const auto seconds = static_cast<long long>(std::nearbyint(countdown));
        caption += " [" + std::to_string(seconds) + "s]";
    }
    return caption;
}

void ShipDestroyedModal::ModalState::OnShow() {
    // over every other unit of the shared document
    root->BringToFront();
    root->Style().SetVisibility(ui::Visibility::Visible);
    dialog->Style().SetVisibility(ui::Visibility::Visible);
    scene::Game::HideCursorPointer();
    owner->respawnCountdown = owner->respawnDelay;
}

void ShipDestroyedModal::ModalState::OnHide() {
    root->Style().SetVisibility(ui::Visibility::Hidden);
    dialog->Style().SetVisibility(ui::Visibility::Hidden);
}

void ShipDestroyedModal::ModalState::OnRespawnClicked() {
    if (world::ActionsNetwork* actions = owner->actionsNetwork.Get()) actions->Respawn();
    ShipDestroyedModal::Hide();
}

void ShipDestroyedModal::Awake() {
    auto layout = UIFactory::CreateDialogLayout();
    layout.dialog->Remove(layout.header.get());
    layout.buttonRow->Remove(layout.cancel.get());
    respawnButton = layout.confirm;
    dialogElement = layout.dialog;
    dialogElement->Style().SetMaxWidth(ui::Length::Px(300));

    auto root = std::make_shared<ui::Element>();
    root->SetPickingMode(ui::PickingMode::Ignore);
    root->Style().SetAbsoluteInset(ui::Length::Px(0));
    auto veil = std::make_shared<ui::Element>();
    auto& vs = veil->Style();
    vs.SetPosition(ui::Position::Absolute);
    vs.SetWidth(ui::Length::Percent(100));
    vs.SetHeight(ui::Length::Percent(100));
    vs.SetBackgroundColor(kVeil);
    root->Add(veil);

    auto atlas = UIFactory::GetGuiAtlas();
    auto wreck = UIFactory::CreateImage(atlas ? atlas->GetSprite("gui_ship_destroyed") : nullptr);
    wreck->Style().SetHeight(ui::Length::Px(300));
    layout.body->Add(wreck);

    respawnButton->Style().SetMarginRight(ui::Length::Px(0));
    respawnButton->AddClickHandler(
        WhileAlive(this, [](ShipDestroyedModal& modal) { modal.modalState.OnRespawnClicked(); }));
    root->Add(dialogElement);
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(root);

    modalState = {this, root, dialogElement};
    showRequested.Add(this, [this] { modalState.OnShow(); });
    hideRequested.Add(this, [this] { modalState.OnHide(); });
    Hide();
}

void ShipDestroyedModal::Update() {
    if (!dialogElement || dialogElement->Style().GetVisibility() != ui::Visibility::Visible) return;
    respawnCountdown -= static_cast<float>(GetTime().deltaTime);
    respawnButton->SetText(RespawnCaption(respawnCountdown));
    respawnButton->SetEnabled(respawnCountdown <= 0);
}

}  // namespace hud
