#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/InputAction.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}
namespace scene {
class ShipRegistry;
}

namespace scene {

// Moves the camera after all updates: follows the local ship, or pans by the "Move" action and the map
// scroll buttons, and keeps the view inside the map square.
class CameraControl : public engine::Component {
public:
    engine::Handle<ShipRegistry> playersNetwork;  // set in the scene
    static inline bool followPositionEnabled = true;
    float panSpeedLeash = 0.41f;
    engine::Handle<engine::Camera> mainCamera;
    engine::InputAction* moveAction = nullptr;
    engine::Vec2 moveInput;
    engine::Vec2 extraPanInput;

    // The view's limits for the camera's centre; the lower bound wins on a map narrower than the view.
    struct Bounds {
        engine::Vec2 min, max;
        engine::Vec2 Clamp(engine::Vec2 p) const;
    };
    static bool BoundsFor(float orthographicSize, int screenWidth, int screenHeight, float gridSize, Bounds& out);

    void SetPanInput(engine::Vec2 input) { extraPanInput = input; }
    void OnMovePerformed(const engine::InputAction::CallbackContext& ctx) { moveInput = ctx.value; }
    void OnMoveCanceled(const engine::InputAction::CallbackContext&) { moveInput = {}; }
    // Debugging aid: moves the camera onto the screen's pixel grid and logs the numbers.
    void SnapToPixelGrid();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void UnbindMove();
    engine::Event<const engine::InputAction::CallbackContext&>::Id performedId = 0, canceledId = 0;
};

}  // namespace scene
