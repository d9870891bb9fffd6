#include "hud/UILogin.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "hud/UICriticalAlert.h"
#include "network/ServerEndpoints.h"
#include "network/web/WebRequest.h"
#include "platform/Browser.h"
#include "platform/CredentialStore.h"
#include "scene/PlayerController.h"
#include "ui/UIDocument.h"

namespace hud {

using network::WebRequest;

namespace {

void StoreToken(const std::string& token) {
    platform::CredentialStore& credentials = platform::CredentialStore::Current();
    credentials.SetString(UILogin::kTokenKey, token);
    credentials.Save();
}

void StoreUsername(const std::string& username) {
    engine::SettingsStore& settings = engine::SettingsStore::Current();
    settings.SetString(UILogin::kUsernameKey, username);
    settings.Save();
}

}  // namespace

bool UILogin::LoginRequestState::IsNewest() const { return owner && owner->loginRequests == request; }

void UILogin::LoginRequestState::OnLoginSucceeded(std::string token, std::string /*tag*/) {
    if (!IsNewest()) return;
    StoreToken(token);
    // as typed: the greeting shows the name the player entered, not the server's spelling
    StoreUsername(username);
    owner->ShowView(&UILogin::ShowWelcomeView);
}

void UILogin::LoginRequestState::OnLoginFailed(std::string error) {
    // the form keeps what was typed; an older attempt's failure says nothing about the newest one
    if (IsNewest()) owner->ShowError(error);
}

void UILogin::ShowError(const std::string& error) {
    if (uiCriticalAlert) uiCriticalAlert->Show(error, kErrorTitle);
}

void UILogin::ShowView(void (UILogin::*show)()) {
    if (!viewContainer) return;
    viewContainer->Clear();
    (this->*show)();
}

void UILogin::Login(const std::string& username, const std::string& password) {
    auto state = std::make_shared<LoginRequestState>();
    state->username = username;
    state->owner = engine::Handle<UILogin>(this);
    state->request = ++loginRequests;
    WebRequest::Form form{{"username", username}, {"password", password}, {"platform", GetScene().app.platform}};
    StartRoutine(WebRequest::Post<std::string>(
        "/user/login", std::move(form),
        [state](std::string token, std::string tag) { state->OnLoginSucceeded(std::move(token), std::move(tag)); },
        [state](std::string error) { state->OnLoginFailed(std::move(error)); }));
}

void UILogin::Connect() {
    engine::Handle<UILogin> self(this);
    const std::uint64_t generation = connectGeneration;
    ++connectsPending;
    // true when this reply still counts; it is then no longer pending
    auto settle = [self, generation] {
        if (!self || self->connectGeneration != generation) return false;
        --self->connectsPending;
        return true;
    };
    StartRoutine(WebRequest::Post<std::string>(
        "/user/token", {},
        [self, settle](std::string token, std::string tag) {
            if (settle()) self->OnConnectSucceeded(std::move(token), std::move(tag));
        },
        [self, settle](std::string error) {
            // another connect still on its way may yet succeed: a server that trades each token once refuses
            // all but the first of a double click, in whatever order the replies come
            if (settle() && self->connectsPending == 0) self->OnConnectFailed(std::move(error));
        }));
}

void UILogin::ForgetPendingConnects() {
    ++connectGeneration;
    connectsPending = 0;
}

void UILogin::LogOut() {
    // started first: the request carries the token that is about to be forgotten
    StartRoutine(WebRequest::Post<std::string>("/user/logout", {}, nullptr, nullptr));
    ForgetPendingConnects();  // a connect still on its way must not sign the player back in
    StoreToken("");
    StoreUsername("");
    ShowView(&UILogin::ShowLoginForm);
}

void UILogin::OnConnectSucceeded(std::string token, std::string /*tag*/) {
    StoreToken(token);
    if (network && !network->ActiveSelf()) network->SetActive(true);
    // the last step of the hand-over: the session has its token and its object is active
    Object().SetActive(false);
}

void UILogin::OnConnectFailed(std::string error) {
    ShowError(error);
    // a stale token is never offered twice
    StoreToken("");
    ShowView(&UILogin::ShowLoginForm);
}

void UILogin::OpenRegisterPage() {
    platform::Browser::Current().Open(network::ServerEndpoints::Current().website + "#register");
}

void UILogin::OpenLostPasswordPage() {
    platform::Browser::Current().Open(network::ServerEndpoints::Current().forum + "/app.php/user/forgot_password");
}

void UILogin::OpenForum() { platform::Browser::Current().Open(network::ServerEndpoints::Current().forum); }

void UILogin::OnDisable() {
    ForgetPendingConnects();  // their routines stop with the screen
    scene::PlayerController::EnableMapInput();
    if (viewContainer) viewContainer->Clear();
}

}  // namespace hud
