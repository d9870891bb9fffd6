#include "hud/PlayerControlPanel.h"

#include "engine/InputActionMap.h"
#include "engine/InputActions.h"
#include "hud/ArmorPlateButton.h"
#include "hud/AssaultButton.h"
#include "hud/CannonBallsButton.h"
#include "hud/CustomSlots.h"
#include "hud/GunpowderBarrelButton.h"
#include "hud/HarpoonsButton.h"
#include "hud/HpProgressBar.h"
#include "hud/SpecialButton.h"
#include "hud/StartAttackButton.h"
#include "hud/StopAttackButton.h"
#include "hud/ToggleRepairButton.h"
#include "hud/XpProgressBar.h"
#include "scene/CameraControl.h"
#include "scene/Game.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr ui::Color kCaptionColor{0.7075f, 0.6301f, 0.4105f, 1};
constexpr float kSpacer = 2;

std::shared_ptr<ui::Element> Sized(const std::shared_ptr<ui::Button>& button) {
    if (button) UIFactory::SetSize(button.get(), ui::Length::Px(PlayerControlPanel::kButtonSize));
    return button;
}

std::shared_ptr<ui::Element> Plain(float height) {
    auto element = std::make_shared<ui::Element>();
    element->SetPickingMode(ui::PickingMode::Ignore);
    element->Style().SetHeight(ui::Length::Px(height));
    return element;
}

}  // namespace

std::shared_ptr<ui::Label> PlayerControlPanel::CreateButtonCaption(const std::string& text) {
    auto caption = UIFactory::CreateText(text, 12, ui::FontStyle::Bold, false);
    auto& s = caption->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Percent(50));
    s.SetTop(ui::Length::Px(3));
    s.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});
    s.SetTextAlign(ui::TextAnchor::LowerCenter);
    s.SetColor(kCaptionColor);
    s.SetWidth(ui::Length::Percent(98));
    s.SetBackgroundColor(ui::Color{0, 0, 0, 0.16f});
    s.SetTextShadow(UIFactory::GetTextShadow());
    UIFactory::SetBorderRadius(caption.get(), 3);
    UIFactory::SetPadding(caption.get(), 1);
    return caption;
}

std::shared_ptr<ui::Element> PlayerControlPanel::GetStartAttackButton() { return Sized(StartAttackButton::button.button); }
std::shared_ptr<ui::Element> PlayerControlPanel::GetStopAttackButton() { return Sized(StopAttackButton::button.button); }
std::shared_ptr<ui::Element> PlayerControlPanel::GetAssaultButton() { return Sized(AssaultButton::button.button); }
std::shared_ptr<ui::Element> PlayerControlPanel::GetCannonBallsButton() { return Sized(CannonBallsButton::button.button); }
std::shared_ptr<ui::Element> PlayerControlPanel::GetHarpoonsButton() { return Sized(HarpoonsButton::button.button); }
std::shared_ptr<ui::Element> PlayerControlPanel::GetSpecialButton() { return Sized(SpecialButton::button.button); }
std::shared_ptr<ui::Element> PlayerControlPanel::GetRepairButton() { return Sized(ToggleRepairButton::button.button); }

std::shared_ptr<ui::Element> PlayerControlPanel::CreateHpBarCell() {
    std::shared_ptr<ui::Element> bar = HpProgressBar::progressBar.bar;
    if (bar) bar->Style().SetMarginBottom(ui::Length::Px(2));
    return bar;
}

std::shared_ptr<ui::Element> PlayerControlPanel::CreateFollowButton() {
    UIFactory::ButtonParts parts = UIFactory::CreateButton("", 24, false);
    auto atlas = UIFactory::GetIconsAtlas();
    if (atlas)
        parts.icon->Style().SetBackgroundImage(
            ui::Background(uikit::SpriteImageSource::For(atlas->GetSprite("gui_icons_camera_follow"))));
    parts.icon->Style().SetWidth(ui::Length::Percent(80));
    parts.icon->Style().SetMaxWidth(ui::Length::Percent(80));
    auto& s = parts.button->Style();
    s.SetPosition(ui::Position::Relative);
    s.SetTop(ui::Length::Px(-28));
    s.SetWidth(ui::Length::Px(78));
    s.SetMaxWidth(ui::Length::Px(78));
    s.SetHeight(ui::Length::Px(56));
    s.SetMaxHeight(ui::Length::Px(56));
    parts.button->AddClickHandler([] { scene::CameraControl::followPositionEnabled = true; });
    return parts.button;
}

void PlayerControlPanel::ApplyOrientationLayout(bool portrait) {
    if (panelRoot) panelRoot->Style().SetBottom(ui::Length::Px(portrait ? kPortraitBottom : kLandscapeBottom));
}

void PlayerControlPanel::OnInputAction(const engine::InputAction::CallbackContext& context) {
    if (!context.action) return;
    const std::string& name = context.action->Name();
    if (name == "FollowShip") {
        scene::CameraControl::followPositionEnabled = true;
        return;
    }
    world::ActionsNetwork* actions = actionsNetwork.Get();
    if (!actions) return;
    if (name == "DoAssualt")
        actions->Assault();
    else if (name == "StartAttack")
        actions->StartAttack();
    else if (name == "StopAttack")
        actions->StopAttack();
    else if (name == "ToggleRepair")
        actions->ToggleRepair();
}

void PlayerControlPanel::Awake() {
    panelRoot = std::make_shared<ui::Element>();
    panelRoot->SetPickingMode(ui::PickingMode::Ignore);
    auto& rs = panelRoot->Style();
    rs.SetFlexDirection(ui::FlexDirection::Column);
    rs.SetAlignItems(ui::Align::Center);
    rs.SetFlexGrow(1);
    rs.SetFlexShrink(1);
    rs.SetPosition(ui::Position::Absolute);
    rs.SetLeft(ui::Length::Percent(50));
    rs.SetBottom(ui::Length::Px(120));
    rs.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});

    auto frame = std::make_shared<ui::Element>();
    frame->Style().SetBackgroundImage(UIFactory::GuiBackground("gui_v2_window"));
    UIFactory::SetPadding(frame.get(), 9);

    auto bars = std::make_shared<ui::Element>();
    auto& bs = bars->Style();
    bs.SetFlexDirection(ui::FlexDirection::Row);
    bs.SetWidth(ui::Length::Percent(100));
    bs.SetHeight(ui::Length::Px(25));
    bs.SetMarginBottom(ui::Length::Px(2));
    if (auto hp = CreateHpBarCell()) {
        hp->Style().SetWidth(ui::Length::Percent(50));
        bars->Add(hp);
    }
    bars->Add(UIFactory::CreateSpacer(kSpacer));
    bars->Add(CreateFollowButton());
    bars->Add(UIFactory::CreateSpacer(kSpacer));
    if (auto xp = XpProgressBar::progressBar.bar) {
        xp->Style().SetWidth(ui::Length::Percent(50));
        bars->Add(xp);
    }
    frame->Add(bars);
    frame->Add(Plain(8));

    auto buttons = std::make_shared<ui::Element>();
    buttons->Style().SetFlexDirection(ui::FlexDirection::Row);
    buttons->Style().SetFlexGrow(0);
    buttons->Style().SetFlexShrink(1);
    bool first = true;
    for (const auto& button : {GetStartAttackButton(), GetStopAttackButton(), GetAssaultButton(), GetCannonBallsButton(),
                               GetHarpoonsButton(), GetSpecialButton(), GetRepairButton()}) {
        if (!button) continue;
        if (!first) buttons->Add(UIFactory::CreateSpacer(kSpacer));
        buttons->Add(button);
        first = false;
    }
    frame->Add(buttons);
    if (ArmorPlateButton::box) frame->Add(ArmorPlateButton::box);
    if (GunpowderBarrelButton::box) frame->Add(GunpowderBarrelButton::box);
    panelRoot->Add(frame);
    panelRoot->Add(Plain(2));
    if (CustomSlots::slots) panelRoot->Add(CustomSlots::slots);

    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(panelRoot);
    ApplyOrientationLayout(scene::Game::IsPortrait());
    scene::Game::orientationChanged.Add(this, [this](bool portrait) { ApplyOrientationLayout(portrait); });

    controllerActions = engine::InputActions::Current().FindActionMap("Controller");
    if (controllerActions)
        for (const auto& action : controllerActions->Actions())
            action->performed.Add(this, [this](const engine::InputAction::CallbackContext& c) { OnInputAction(c); });
}

}  // namespace hud
