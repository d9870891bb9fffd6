#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ui {
class Element;
class Label;
}  // namespace ui
namespace world {
class ActionsNetwork;
}

namespace hud {

class AccountSettingsSection;
class UICriticalAlert;

// The settings window: a modal dialog over the map with the sound, interface, language and account sections,
// in a document of its own above the HUD's. Every change is applied and stored at once; the minimap's
// settings button toggles it.
class Settings : public engine::Component {
public:
    Settings();
    ~Settings() override;

    // Set in the scene.
    world::ActionsNetwork* actionsNetwork = nullptr;
    UICriticalAlert* uiCriticalAlert = nullptr;

    static inline std::shared_ptr<ui::Element> window;
    static inline std::shared_ptr<ui::Element> backdrop;
    static inline engine::Event<> showRequested;
    static inline engine::Event<> hideRequested;

    // Shows the window when it is hidden, hides it otherwise.
    static void Toggle();
    static engine::Event<>::Id AddShowListener(std::function<void()> listener);
    static engine::Event<>::Id AddHideListener(std::function<void()> listener);
    // The gold heading every section starts with.
    static std::shared_ptr<ui::Label> CreateSectionHeading(const std::string& text);
    static bool IsShown();

    static void ResetState();

    void Awake() override;
    void OnDestroy() override;

    std::unique_ptr<AccountSettingsSection> accountSection;

private:
    void OnShow();
    void OnHide();
};

}  // namespace hud
