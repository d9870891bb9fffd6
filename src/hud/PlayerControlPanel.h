#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InputAction.h"

namespace engine {
class InputActionMap;
}
namespace ui {
class Element;
class Label;
}  // namespace ui
namespace world {
class ActionsNetwork;
}

namespace hud {

// The control panel at the bottom centre: the HP bar, the camera-follow button and the XP bar, the seven
// action buttons, the armor plate and barrel toggles at the frame's sides and the quick-slot bar underneath.
// It places the elements its buttons and bars built when they woke (so it wakes after them), lifts itself in
// portrait, and turns the "Controller" map's shortcuts into commands.
class PlayerControlPanel : public engine::Component {
public:
    static constexpr float kButtonSize = 88;
    static constexpr float kPortraitBottom = 210;
    static constexpr float kLandscapeBottom = 130;

    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene
    engine::InputActionMap* controllerActions = nullptr;
    std::shared_ptr<ui::Element> panelRoot;

    // The caption under every action button.
    static std::shared_ptr<ui::Label> CreateButtonCaption(const std::string& text);

    // The action buttons, sized for the panel; none for a button whose unit is not on the interface.
    static std::shared_ptr<ui::Element> GetStartAttackButton();
    static std::shared_ptr<ui::Element> GetStopAttackButton();
    static std::shared_ptr<ui::Element> GetAssaultButton();
    static std::shared_ptr<ui::Element> GetCannonBallsButton();
    static std::shared_ptr<ui::Element> GetHarpoonsButton();
    static std::shared_ptr<ui::Element> GetSpecialButton();
    static std::shared_ptr<ui::Element> GetRepairButton();

    void ApplyOrientationLayout(bool portrait);
    // The shortcuts, performed phase: they call the command sender directly, past the buttons' enabled rules.
    void OnInputAction(const engine::InputAction::CallbackContext& context);

    // Wakes after the bars and buttons, whose elements it places.
    int ExecutionOrder() const override { return 1; }
    void Awake() override;

private:
    static std::shared_ptr<ui::Element> CreateHpBarCell();
    static std::shared_ptr<ui::Element> CreateFollowButton();
};

}  // namespace hud
