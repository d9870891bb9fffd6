#include "hud/Settings.h"

#include "engine/SettingsStore.h"
#include "hud/AccountSettingsSection.h"
#include "hud/InterfaceSettingsSection.h"
#include "hud/LanguageSettingsSection.h"
#include "hud/SoundSettingsSection.h"
#include "hud/UICriticalAlert.h"
#include "scene/Game.h"
#include "scene/PlayerController.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::UIFactory;

namespace {
constexpr ui::Color kHeadingColor{0.95f, 0.72f, 0.34f, 1};
}  // namespace

Settings::Settings() = default;
Settings::~Settings() = default;

bool Settings::IsShown() { return window && window->Style().GetVisibility() != ui::Visibility::Hidden; }

void Settings::Toggle() {
    if (IsShown()) {
        hideRequested.Raise();
    } else {
        showRequested.Raise();
    }
}

engine::Event<>::Id Settings::AddShowListener(std::function<void()> listener) {
    return showRequested.Add(std::move(listener));
}

engine::Event<>::Id Settings::AddHideListener(std::function<void()> listener) {
    return hideRequested.Add(std::move(listener));
}

std::shared_ptr<ui::Label> Settings::CreateSectionHeading(const std::string& text) {
    auto heading = UIFactory::CreateText(text, 18, ui::FontStyle::Bold, false);
    heading->Style().SetColor(kHeadingColor);
    heading->Style().SetMarginBottom(ui::Length::Px(10));
    return heading;
}

void Settings::ResetState() {
    window.reset();
    backdrop.reset();
    showRequested.Clear();
    hideRequested.Clear();
}

void Settings::Awake() {
    auto* document = GetComponent<ui::UIDocument>();
    if (!document) return;
    ui::Element& root = document->RootVisualElement();

    auto layout = UIFactory::CreateDialogLayout();
    auto& ds = layout.dialog->Style();
    ds.SetMaxWidth(ui::Length::Px(770));
    ds.SetMaxHeight(ui::Length::Percent(90));
    auto& bs = layout.body->Style();
    bs.SetFlexGrow(1);
    bs.SetFlexShrink(1);
    bs.SetMinHeight(ui::Length::Px(0));
    UIFactory::SetPadding(layout.body.get(), 16);
    bs.SetPaddingTop(ui::Length::Px(6));
    layout.buttonRow->Style().SetDisplay(ui::DisplayStyle::None);

    layout.header->Add(UIFactory::CreateText("Settings", 22, ui::FontStyle::Normal, false));
    layout.header->Add(UIFactory::CreateCloseButton([] { hideRequested.Raise(); }));
    layout.header->Style().SetHeight(ui::Length::Px(72));
    layout.header->Style().SetAlignItems(ui::Align::Center);

    auto scroll = UIFactory::CreateScrollView(460);
    scroll->Style().SetWidth(ui::Length::Percent(100));
    scroll->Style().SetFlexShrink(1);
    scroll->Style().SetMinHeight(ui::Length::Px(0));
    auto column = std::make_shared<ui::Element>();
    column->Style().SetWidth(ui::Length::Percent(100));
    column->Add(SoundSettingsSection::Build());
    column->Add(InterfaceSettingsSection::Build());
    column->Add(LanguageSettingsSection::Build(uiCriticalAlert, actionsNetwork));
    scroll->Add(column);
    layout.body->Add(scroll);

    accountSection = std::make_unique<AccountSettingsSection>(&root, this, uiCriticalAlert,
                                                              [] { hideRequested.Raise(); });
    auto account = accountSection->Build();
    account->Style().SetFlexShrink(0);
    layout.body->Add(account);

    backdrop = UIFactory::CreateBackdrop();
    backdrop->Style().SetDisplay(ui::DisplayStyle::Flex);
    backdrop->Style().SetVisibility(ui::Visibility::Hidden);
    window = layout.dialog;

    showRequested.Add(this, [this] { OnShow(); });
    hideRequested.Add(this, [this] { OnHide(); });
    root.Add(backdrop);
    root.Add(window);
}

void Settings::OnDestroy() {
    if (accountSection) accountSection->CloseUsernameWindow();
    if (window) window->RemoveFromHierarchy();
    if (backdrop) backdrop->RemoveFromHierarchy();
    window.reset();
    backdrop.reset();
}

void Settings::OnShow() {
    if (!window || !backdrop) return;
    backdrop->Style().SetVisibility(ui::Visibility::Visible);
    window->Style().SetVisibility(ui::Visibility::Visible);
    scene::PlayerController::DisableAllInput();
    scene::Game::HideCursorPointer();
}

void Settings::OnHide() {
    if (backdrop) backdrop->Style().SetVisibility(ui::Visibility::Hidden);
    if (window) window->Style().SetVisibility(ui::Visibility::Hidden);
    if (accountSection) accountSection->CloseUsernameWindow();
    scene::PlayerController::EnableChatInput();
    scene::PlayerController::EnableMapInput();
    // the sliders' volumes went to the store, which writes on its own schedule; closing puts them on disk
    engine::SettingsStore::Current().Save();
}

}  // namespace hud
