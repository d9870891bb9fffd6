#include "hud/AccountSettingsSection.h"

#include "engine/Component.h"
#include "engine/SettingsStore.h"
#include "hud/Settings.h"
#include "hud/UICriticalAlert.h"
#include "network/ServerEndpoints.h"
#include "network/web/WebRequest.h"
#include "platform/Browser.h"
#include "ui/Element.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::UIFactory;

AccountSettingsSection::AccountSettingsSection(ui::Element* root, engine::Component* routineHost,
                                               UICriticalAlert* alert, std::function<void()> onAccountChanged)
    : root(root), routineHost(routineHost), alert(alert), onAccountChanged(std::move(onAccountChanged)) {}

std::string AccountSettingsSection::AccountDetailsUrl() {
    std::string forum = network::ServerEndpoints::Current().forum;
    while (!forum.empty() && forum.back() == '/') forum.pop_back();
    return forum + kAccountDetailsPath + "?" + kAccountDetailsQuery;
}

void AccountSettingsSection::OpenAccountDetails() { platform::Browser::Current().Open(AccountDetailsUrl()); }

std::shared_ptr<ui::Element> AccountSettingsSection::Build() {
    auto section = std::make_shared<ui::Element>();
    section->Style().SetWidth(ui::Length::Percent(100));
    section->Style().SetMarginTop(ui::Length::Px(24));
    section->Add(Settings::CreateSectionHeading("Account"));

    auto username = UIFactory::CreateLongButton("Change username", 24).button;
    username->AddClickHandler([this] { OpenUsernameWindow(); });
    section->Add(username);

    auto row = std::make_shared<ui::Element>();
    row->Style().SetFlexDirection(ui::FlexDirection::Row);
    row->Style().SetWidth(ui::Length::Percent(100));
    for (const char* text : {"Change password", "Change email"}) {
        auto button = UIFactory::CreateLongButton(text, 24).button;
        auto& s = button->Style();
        s.SetWidth(ui::Length::Percent(50));
        s.SetFlexGrow(0);
        s.SetFlexShrink(0);
        button->AddClickHandler(&AccountSettingsSection::OpenAccountDetails);
        row->Add(button);
    }
    section->Add(row);
    return section;
}

void AccountSettingsSection::UsernameWindowState::OnConfirm() const {
    if (section && field) section->RequestUsernameChange(field->Value());
}

void AccountSettingsSection::OpenUsernameWindow() {
    if (!root) return;
    if (auto* open = root->Q(kUsernameWindowName)) {
        if (auto* field = open->Q<ui::TextField>()) field->Focus();
        return;
    }
    auto window = std::make_shared<ui::Element>();
    window->SetName(kUsernameWindowName);
    window->Style().SetPosition(ui::Position::Absolute);
    UIFactory::SetSize(window.get(), ui::Length::Percent(100));

    auto backdrop = UIFactory::CreateBackdrop();
    backdrop->Style().SetDisplay(ui::DisplayStyle::Flex);
    auto layout = UIFactory::CreateDialogLayout();
    layout.dialog->Style().SetVisibility(ui::Visibility::Visible);
    layout.header->RemoveFromHierarchy();
    UIFactory::SetPadding(layout.body.get(), 16);

    auto field = UIFactory::CreateTextField("", "", "New username");
    layout.body->Add(field);
    layout.confirm->SetText("Confirm");
    layout.cancel->SetText("Cancel");
    auto state = std::make_shared<UsernameWindowState>(UsernameWindowState{this, field.get()});
    layout.confirm->AddClickHandler([state] { state->OnConfirm(); });
    layout.cancel->AddClickHandler([this] { CloseUsernameWindow(); });

    window->Add(backdrop);
    window->Add(layout.dialog);
    root->Add(window);
}

void AccountSettingsSection::CloseUsernameWindow() {
    if (!root) return;
    if (ui::Element* window = root->Q(kUsernameWindowName)) window->RemoveFromHierarchy();
}

void AccountSettingsSection::RequestUsernameChange(const std::string& username) {
    if (!routineHost) return;
    network::WebRequest::Form form;
    form.emplace_back("username", username);
    auto onSuccess = [this](std::string accepted, std::string) {
        engine::SettingsStore& store = engine::SettingsStore::Current();
        store.SetString("username", accepted);
        store.Save();
        if (onAccountChanged) onAccountChanged();
    };
    auto onError = [this](std::string message) {
        if (alert) alert->Show(message, "Alert");
    };
    routineHost->StartRoutine(
        network::WebRequest::Post<std::string>("/user/change-username", std::move(form), onSuccess, onError));
}

}  // namespace hud
