#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Dropdown;
class Element;
}  // namespace ui
namespace world {
class ActionsNetwork;
}

namespace hud {

class UICriticalAlert;

// The settings window's language section: the interface language, stored for the next start and told to
// the server.
class LanguageSettingsSection {
public:
    struct DropdownState {
        ui::Dropdown* dropdown = nullptr;
        std::vector<std::string> codes;
        UICriticalAlert* alert = nullptr;
        world::ActionsNetwork* actions = nullptr;

        // Stores the chosen language, asks for a restart and tells the server; no selection does nothing.
        void OnValueChanged() const;
    };

    static std::shared_ptr<ui::Element> Build(UICriticalAlert* alert, world::ActionsNetwork* actions);
    // Sends the stored language as the settings text {"lang": code}.
    static void SendLanguage(world::ActionsNetwork* actions);
    // That settings text for a language code.
    static std::string SettingsJson(const std::string& code);
};

}  // namespace hud
