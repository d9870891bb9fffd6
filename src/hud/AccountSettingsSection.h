#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
}
namespace ui {
class Element;
class TextField;
}  // namespace ui

namespace hud {

class UICriticalAlert;

// The settings window's account section: the user-name change in a small window of its own, and the forum's
// account page for the password and e-mail.
class AccountSettingsSection {
public:
    static constexpr const char* kUsernameWindowName = "change-username-window";
    static constexpr const char* kAccountDetailsPath = "/ucp.php";
    static constexpr const char* kAccountDetailsQuery = "i=ucp_profile&mode=reg_details";

    // The open user-name window: its confirm button sends what the field holds.
    struct UsernameWindowState {
        AccountSettingsSection* section = nullptr;
        ui::TextField* field = nullptr;
        void OnConfirm() const;
    };

    AccountSettingsSection(ui::Element* root, engine::Component* routineHost, UICriticalAlert* alert,
                           std::function<void()> onAccountChanged);

    ui::Element* root;               // where the user-name window is added
    engine::Component* routineHost;  // runs the request
    UICriticalAlert* alert;
    std::function<void()> onAccountChanged;

    std::shared_ptr<ui::Element> Build();
    // One user-name window at a time: a second call keeps the open one.
    void OpenUsernameWindow();
    void CloseUsernameWindow();
    void RequestUsernameChange(const std::string& username);
    // The forum page where the password and the e-mail are changed.
    static std::string AccountDetailsUrl();
    static void OpenAccountDetails();
};

}  // namespace hud
