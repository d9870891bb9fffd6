// The login screen's element trees: the frame built on every enable, the login form and the welcome view.
#include "hud/UILogin.h"

#include "engine/SettingsStore.h"
#include "platform/CredentialStore.h"
#include "scene/PlayerController.h"
#include "ui/ElementScheduler.h"
#include "ui/Events.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/text/RichText.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr float kFieldFontSize = 24;
constexpr float kButtonHeight = 60;
// Stored in 0-255 channels; the style clamps every channel to 1, so the links draw white.
constexpr ui::Color kLinkColor{225, 225, 225, 255};
constexpr ui::Color kNameYellow{1, 0.9216f, 0.0157f, 1};
constexpr ui::Color kLogoutRed{1, 0, 0, 1};
constexpr ui::Color kConnectGold{1, 0.8431f, 0, 1};

ui::Length Px(float v) { return ui::Length::Px(v); }

void CentreChildren(ui::InlineStyle& style) {
    style.SetJustifyContent(ui::Justify::Center);
    style.SetAlignItems(ui::Align::Center);
}

// A kit text that takes clicks.
std::shared_ptr<ui::Label> ClickableText(const std::string& text, float fontSize, ui::FontStyle fontStyle,
                                         std::function<void()> onClick) {
    auto label = UIFactory::CreateText(text, fontSize, fontStyle, false);
    label->SetPickingMode(ui::PickingMode::Position);
    label->RegisterCallback<ui::ClickEvent>([onClick = std::move(onClick)](ui::ClickEvent&) { onClick(); });
    return label;
}

std::shared_ptr<ui::Label> LinkText(const std::string& text, std::function<void()> onClick) {
    auto link = ClickableText(text, 19, ui::FontStyle::Normal, std::move(onClick));
    link->Style().SetWidth(ui::Length::Auto());
    link->Style().SetColor(kLinkColor);
    return link;
}

std::shared_ptr<ui::Button> LongButton(const std::string& text) {
    auto button = UIFactory::CreateLongButton("", 24).button;
    button->SetText(text);  // the kit translates a button's text as it changes
    button->Style().SetWidth(ui::Length::Percent(100));
    button->Style().SetHeight(Px(kButtonHeight));
    return button;
}

std::shared_ptr<ui::TextField> Field(const std::string& placeholder) {
    auto field = UIFactory::CreateTextField("", "", "");
    field->SetPlaceholder(UIFactory::TranslateOrKeep(placeholder));
    field->Style().SetFontSize(kFieldFontSize);
    return field;
}

}  // namespace

void UILogin::OnEnable() {
    // typing in the fields must neither steer the ship nor write to the chat
    scene::PlayerController::DisableAllInput();
    auto* document = GetComponent<ui::UIDocument>();
    if (!document) return;
    ui::Element& root = document->RootVisualElement();
    // a document keeps its tree while its object is inactive: the frame is built anew each time
    root.Clear();
    CentreChildren(root.Style());

    auto backdrop = std::make_shared<ui::Element>();
    auto& backdropStyle = backdrop->Style();
    backdropStyle.SetFlexDirection(ui::FlexDirection::Column);
    CentreChildren(backdropStyle);
    backdropStyle.SetBackgroundColor(ui::Color{0, 0, 0, 0.5f});
    backdropStyle.SetWidth(ui::Length::Percent(100));
    backdropStyle.SetHeight(ui::Length::Percent(100));

    viewContainer = UIFactory::CreateDarkPanel();
    auto& viewStyle = viewContainer->Style();
    CentreChildren(viewStyle);
    viewStyle.SetFlexDirection(ui::FlexDirection::Column);
    viewStyle.SetMaxWidth(Px(500));

    if (!platform::CredentialStore::Current().GetString(kTokenKey).empty()) ShowWelcomeView();
    else ShowLoginForm();

    root.Add(backdrop);
    backdrop->Add(viewContainer);
}

void UILogin::ShowLoginForm() {
    auto state = std::make_shared<LoginFormState>();
    state->owner = engine::Handle<UILogin>(this);
    state->username = Field("Username");
    state->username->Style().SetMarginBottom(Px(3));
    state->password = Field("Password");
    state->password->SetPassword(true);

    auto login = LongButton("LOGIN");
    login->Style().SetMarginTop(Px(16));
    login->AddClickHandler([state] {
        if (state->owner) state->owner->Login(state->username->Value(), state->password->Value());
    });

    auto links = std::make_shared<ui::Element>();
    auto& linksStyle = links->Style();
    linksStyle.SetFlexDirection(ui::FlexDirection::Row);
    linksStyle.SetWidth(ui::Length::Percent(100));
    linksStyle.SetMarginTop(Px(30));
    linksStyle.SetMarginRight(Px(0));
    linksStyle.SetMarginBottom(Px(8));
    linksStyle.SetJustifyContent(ui::Justify::FlexEnd);
    linksStyle.SetAlignItems(ui::Align::Center);
    engine::Handle<UILogin> self(this);
    links->Add(LinkText("Create your account", [self] {
        if (self) self->OpenRegisterPage();
    }));
    auto bar = UIFactory::CreateText("|", 22, ui::FontStyle::Normal, false);
    auto& barStyle = bar->Style();
    barStyle.SetWidth(ui::Length::Auto());
    barStyle.SetFontSize(18);
    barStyle.SetMarginLeft(Px(8));
    barStyle.SetMarginRight(Px(8));
    barStyle.SetOpacity(0.5f);
    links->Add(bar);
    links->Add(LinkText("Lost password", [self] {
        if (self) self->OpenLostPasswordPage();
    }));

    viewContainer->Add(state->username);
    viewContainer->Add(state->password);
    viewContainer->Add(login);
    viewContainer->Add(links);
    std::weak_ptr<ui::TextField> field = state->username;
    state->username->Schedule().Execute([field] {
        if (auto f = field.lock()) f->Focus();
    });
}

void UILogin::ShowWelcomeView() {
    auto state = std::make_shared<WelcomeViewState>();
    state->owner = engine::Handle<UILogin>(this);
    engine::Handle<UILogin> self(this);

    auto greeting = std::make_shared<ui::Element>();
    auto& greetingStyle = greeting->Style();
    greetingStyle.SetFlexDirection(ui::FlexDirection::Row);
    greetingStyle.SetFlexShrink(0);
    greetingStyle.SetMarginTop(Px(8));
    greetingStyle.SetMarginBottom(Px(8));
    auto hey = UIFactory::CreateText("Hey, pirate:", 22, ui::FontStyle::Normal, false);
    const std::string username = engine::SettingsStore::Current().GetString(kUsernameKey);
    // the player's own text: tags in it are shown as written, not obeyed
    auto name = UIFactory::CreateText(" " + ui::RichText::Escape(username), 22, ui::FontStyle::Bold, true);
    name->Style().SetColor(kNameYellow);
    // a row as wide as its texts: each text as wide as its words, on one line
    for (const auto& text : {hey, name}) {
        text->Style().SetWidth(ui::Length::Auto());
        greeting->Add(text);
    }

    auto logout = ClickableText("(logout)", 19, ui::FontStyle::Bold, [self] {
        if (self) self->LogOut();
    });
    logout->Style().SetColor(kLogoutRed);
    logout->Style().SetWidth(ui::Length::Auto());

    auto connect = LongButton("CONNECT");
    state->connect = connect;
    auto& connectStyle = connect->Style();
    connectStyle.SetMarginTop(Px(32));
    connectStyle.SetMarginBottom(Px(16));
    connectStyle.SetColor(kConnectGold);
    connect->AddClickHandler([state] {
        if (state->owner) state->owner->Connect();
    });

    auto forum = std::make_shared<ui::Element>();
    auto& forumStyle = forum->Style();
    forumStyle.SetFlexDirection(ui::FlexDirection::Row);
    forumStyle.SetAlignItems(ui::Align::Center);
    forumStyle.SetFlexShrink(0);
    forumStyle.SetMarginTop(Px(8));
    forum->Add(ClickableText("forum", 19, ui::FontStyle::Normal, [self] {
        if (self) self->OpenForum();
    }));

    viewContainer->Add(greeting);
    viewContainer->Add(logout);
    viewContainer->Add(connect);
    viewContainer->Add(UIFactory::GetSeparator());
    viewContainer->Add(forum);
    // the kit's buttons skip the focus order; this one takes it, so Enter connects
    connect->SetFocusable(true);
    connect->Schedule().Execute([state] {
        if (auto button = state->connect.lock()) button->Focus();
    });
}

}  // namespace hud
