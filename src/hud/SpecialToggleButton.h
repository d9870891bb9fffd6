#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace ui {
class Element;
class Image;
class Label;
}  // namespace ui
namespace world {
class ActionsNetwork;
}

namespace hud {

// One of the two toggles at the sides of the control panel's frame (armor plate, gunpowder barrel): an icon,
// bright while the special is on and dimmed while off, over the owned count of its item; a click toggles the
// special on the server. The derived units give their family.
class SpecialToggleButton : public engine::Component {
public:
    enum class Side { Left, Right };
    struct Family {
        Side side;
        float sideOffset;
        const char* iconSprite;
        const char* itemKey;
        std::uint32_t bit;  // in the ship's enabledSpecials
        void (world::ActionsNetwork::*toggle)();
        std::shared_ptr<ui::Element>* box;  // the unit's static
        engine::Event<>* changed;           // the unit's changed event
    };
    struct ButtonState {
        SpecialToggleButton* owner = nullptr;
        std::shared_ptr<ui::Image> icon;
        std::shared_ptr<ui::Label> countText;
    };

    static constexpr float kOnOpacity = 1;
    static constexpr float kOffOpacity = 0.5f;

    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene

    explicit SpecialToggleButton(const Family& family) : family(family) {}

    // Shows at once the state the toggle is about to reach (the server's answer sets the real one), then sends.
    void OnClicked();
    void Refresh();

    void Awake() override;

private:
    const Family& family;
    std::unique_ptr<ButtonState> state;
};

}  // namespace hud
