#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "hud/WhileAlive.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"

namespace engine {
struct Sprite;
}
namespace ui {
class Element;
}

namespace hud {

// What the control panel's action buttons build alike: the button with its caption, the icons, the pop-up
// lists above a button and the visibility toggles of their parts.
class ActionButtonKit {
public:
    // A sprite of the kit's icons atlas; none when the atlas or the sprite is missing.
    static std::shared_ptr<engine::Sprite> Icon(std::string_view name);
    enum class IconSize { Kit, Reduced };  // the kit's 92 % of the button, or 78 %
    // The kit's action button with the panel's caption.
    static uikit::UIFactory::ActionButtonParts Create(std::shared_ptr<engine::Sprite> icon, const std::string& caption,
                                                      IconSize iconSize);

    // A click handler that sends one command through the unit's actionsNetwork while the unit lives (the button
    // may outlive it in the shared document).
    template <class Unit>
    static std::function<void()> SendOnClick(Unit* unit, void (world::ActionsNetwork::*command)()) {
        return WhileAlive(unit, [command](Unit& u) {
            if (world::ActionsNetwork* actions = u.actionsNetwork.Get()) (actions->*command)();
        });
    }

    static void SetVisible(ui::Element* element, bool visible);
    static void SetDisplayed(ui::Element* element, bool displayed);
    static bool IsDisplayed(const ui::Element* element);

    // A pop-up column standing above its button, one row per entry of the button's size. Presses and clicks
    // inside it stop there, so they never reach the button underneath (which would open or close it again).
    static std::shared_ptr<ui::Element> CreatePopup(const ui::Element& button, int rows);
    static void SizePopup(ui::Element& popup, const ui::Element& button, int rows);
};

}  // namespace hud
