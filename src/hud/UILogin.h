#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RoutineScheduler.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Element;
class TextField;
}  // namespace ui

namespace hud {

class UICriticalAlert;

// The login screen, the only way into a game session. On its own object with its own document it shows the
// login form (no stored token) or the welcome view (a stored token). LOGIN trades the user name and password
// for a token; CONNECT trades the stored token for a fresh one and hands over: the fresh token goes to the
// credential store and the network object is activated. Nothing else passes from here to the session.
class UILogin : public engine::Component {
public:
    static constexpr const char* kTokenKey = "token";        // in the credential store
    static constexpr const char* kUsernameKey = "username";  // in the settings store
    static constexpr const char* kErrorTitle = "Login Error!";

    // One built form: its two fields and the screen that owns them.
    class LoginFormState {
    public:
        std::shared_ptr<ui::TextField> username;
        std::shared_ptr<ui::TextField> password;
        engine::Handle<UILogin> owner;
    };
    // One built welcome view. The button's own handler holds this state, so the state does not hold the button.
    class WelcomeViewState {
    public:
        std::weak_ptr<ui::Button> connect;
        engine::Handle<UILogin> owner;
    };
    // One login request: the user name it sent. Only the newest request's reply is acted on, so overlapping
    // clicks cannot leave the token of an older attempt stored.
    class LoginRequestState {
    public:
        std::string username;
        engine::Handle<UILogin> owner;
        std::uint64_t request = 0;

        void OnLoginSucceeded(std::string token, std::string tag);
        void OnLoginFailed(std::string error);

    private:
        bool IsNewest() const;
    };

    // Set in the scene.
    UICriticalAlert* uiCriticalAlert = nullptr;
    engine::SceneObject* network = nullptr;

    std::shared_ptr<ui::Element> viewContainer;

    // Build one view into viewContainer; callers clear it first.
    void ShowLoginForm();
    void ShowWelcomeView();

    // Every call posts, even with empty fields and while an earlier login is pending.
    void Login(const std::string& username, const std::string& password);
    void Connect();
    // Posts the log-out with the old token, then forgets token and user name at once, whatever the reply.
    void LogOut();
    void OnConnectSucceeded(std::string token, std::string tag);
    void OnConnectFailed(std::string error);

    void OpenRegisterPage();
    void OpenLostPasswordPage();
    void OpenForum();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowError(const std::string& error);
    void ShowView(void (UILogin::*show)());
    std::uint64_t loginRequests = 0;
    // A connect's reply counts only while no log-out (or disable) has come since it was sent. The first success
    // hands over; a failure shows only when no other connect is still on its way.
    void ForgetPendingConnects();
    std::uint64_t connectGeneration = 0;
    int connectsPending = 0;
};

}  // namespace hud
