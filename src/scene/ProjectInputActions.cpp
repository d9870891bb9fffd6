#include "scene/ProjectInputActions.h"

#include <SDL.h>

#include "engine/InputActions.h"
#include "engine/Scene.h"

namespace scene {

void ProjectInputActions::Build(engine::InputActions& actions) {
    using engine::InputBinding;
    using Type = engine::InputAction::Type;
    actions.Clear();
    auto& controller = actions.AddMap("Controller");
    controller.AddAction("Click").AddBinding(InputBinding::Mouse(SDL_BUTTON_LEFT)).AddBinding(InputBinding::Touch());
    controller.AddAction("Move", Type::Value2D)
        .AddBinding(InputBinding::Keys2D(SDLK_w, SDLK_s, SDLK_a, SDLK_d))
        .AddBinding(InputBinding::Keys2D(SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT));
    controller.AddAction("FollowShip").AddBinding(InputBinding::Key(SDLK_SPACE));
    controller.AddAction("DoAssualt").AddBinding(InputBinding::Key(SDLK_b));
    controller.AddAction("StartAttack").AddBinding(InputBinding::Key(SDLK_e));
    controller.AddAction("StopAttack").AddBinding(InputBinding::Key(SDLK_x));
    controller.AddAction("ToggleRepair").AddBinding(InputBinding::Key(SDLK_r));
    // binding n stands for quick slot n
    auto& slots = controller.AddAction("CustomSlots");
    for (int k = SDLK_1; k <= SDLK_9; ++k) slots.AddBinding(InputBinding::Key(k));
    auto& numpad = controller.AddAction("CustomSlotsNumpad");
    for (int k : {SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4, SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9})
        numpad.AddBinding(InputBinding::Key(k));
    controller.Enable();

    auto& chat = actions.AddMap("Chat");
    chat.AddAction("Submit").AddBinding(InputBinding::Key(SDLK_RETURN)).AddBinding(InputBinding::Key(SDLK_KP_ENTER));
    chat.AddAction("ChatArrowUp").AddBinding(InputBinding::Key(SDLK_UP));
    chat.AddAction("ChatArrowDown").AddBinding(InputBinding::Key(SDLK_DOWN));
}

void ProjectInputActions::Install(engine::Scene& scene) {
    auto& actions = engine::InputActions::Current();
    if (!actions.FindActionMap("Controller")) Build(actions);
    actions.Attach(scene);
}

}  // namespace scene
