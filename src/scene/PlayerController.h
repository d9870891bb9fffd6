#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InputAction.h"
#include "engine/Math.h"

namespace scene {

class MapEntity;
class ShipRegistry;

// The local player's pointer and contacts: a click on a ship selects it, a click on the sea sails there, the
// cursor pointer shows over ships and treasures (desktop), a map edge offers the map change and resting on a
// treasure picks it up. Its statics switch the input maps between map control and chat typing.
class PlayerController : public engine::Component {
public:
    engine::Handle<ShipRegistry> playersNetwork;
    engine::InputAction* clickAction = nullptr;
    engine::Handle<MapEntity> hoveredEntity;
    bool isHovering = false;

    // Whether the platform is a phone (no hover pointer); tests may set it.
    static inline bool isMobilePlatform = false;
    // Whether the pointer is over a UI element: set by the interface's assembly (the kit's answer); none, never.
    static bool (*isPointerOverUI)();

    static void EnableChatInput();
    static void EnableMapInput();
    static void DisableAllInput();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    bool PointerWorld(engine::Vec2& world) const;
    void UpdateHover(engine::Vec2 world);
    void ClearHover();
    void Send(const char* command, double x, double y);
};

}  // namespace scene
