#include "scene/PlayerController.h"

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/InputActions.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "scene/Game.h"
#include "scene/MapEntity.h"
#include "scene/MapEvents.h"
#include "scene/MapGrid.h"
#include "scene/ShipRegistry.h"

namespace scene {

namespace {
void SetMaps(bool controller, bool chat) {
    auto& actions = engine::InputActions::Current();
    if (auto* m = actions.FindActionMap("Controller")) controller ? m->Enable() : m->Disable();
    if (auto* m = actions.FindActionMap("Chat")) chat ? m->Enable() : m->Disable();
}

}  // namespace

bool (*PlayerController::isPointerOverUI)() = nullptr;

void PlayerController::EnableChatInput() { SetMaps(false, true); }
void PlayerController::EnableMapInput() { SetMaps(true, false); }
void PlayerController::DisableAllInput() { SetMaps(false, false); }

void PlayerController::Awake() { clickAction = engine::InputActions::Current().FindAction("Controller/Click"); }

bool PlayerController::PointerWorld(engine::Vec2& world) const {
    const auto& actions = engine::InputActions::Current();
    engine::Camera* cam = GetScene().MainCamera();
    if (!actions.HasPointer() || !cam) return false;
    world = cam->ScreenToWorld(actions.PointerPosition());
    return true;
}

void PlayerController::ClearHover() {
    hoveredEntity = nullptr;
    isHovering = false;
}

void PlayerController::Update() {
    if (isPointerOverUI && isPointerOverUI()) {
        if (isHovering) {
            ClearHover();
            Game::HideCursorPointer();
        }
        return;
    }
    engine::Vec2 world;
    bool pointer = PointerWorld(world);
    if (pointer && !isMobilePlatform) UpdateHover(world);
    if (!pointer || !clickAction || !clickAction->WasPressedThisFrame()) return;
    engine::Physics2D* physics = engine::Physics2D::Of(GetScene());
    engine::Collider2D* hit = physics ? physics->Raycast(world, {}, 0).collider : nullptr;
    if (hit && hit->Object().CompareTag("MapEntity")) {
        MapEntity* me = ShipRegistry::myLocalMapEntity.Get();
        engine::SceneObject* parent = hit->Object().Parent();
        MapEntity* other = parent ? parent->GetComponent<MapEntity>() : nullptr;
        if (me && other) me->SelectTarget(other);
        return;
    }
    MapGrid::NotifyTap(world);
    Send("move", world.x, world.y);
}

void PlayerController::UpdateHover(engine::Vec2 world) {
    engine::Physics2D* physics = engine::Physics2D::Of(GetScene());
    engine::Collider2D* hit = physics ? physics->Raycast(world, {}, 0).collider : nullptr;
    bool tagged = hit && (hit->Object().CompareTag("MapEntity") || hit->Object().CompareTag("Treasure"));
    if (tagged) {
        if (isHovering) return;
        engine::SceneObject* parent = hit->Object().Parent();
        hoveredEntity = parent ? parent->GetComponent<MapEntity>() : nullptr;
        isHovering = true;
        Game::ShowCursorPointer();
    } else if (isHovering) {
        ClearHover();
        Game::HideCursorPointer();
    }
}

void PlayerController::Send(const char* command, double x, double y) {
    if (ShipRegistry* registry = playersNetwork.Get()) registry->SendCommand(command, nlohmann::ordered_json{{"x", x}, {"y", y}});
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.Object().CompareTag("MapEdge")) MapEvents::mapEdgeEntered.Raise();
}

void PlayerController::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.Object().CompareTag("MapEdge")) MapEvents::mapEdgeLeft.Raise();
}

void PlayerController::OnTriggerStay2D(engine::Collider2D& other) {
    MapEntity* me = ShipRegistry::myLocalMapEntity.Get();
    if (!me || (me->calculatedGridPath && !me->calculatedGridPath->empty())) return;
    if (!other.Object().CompareTag("Treasure")) return;
    if (ShipRegistry* registry = playersNetwork.Get())
        registry->SendCommand("pickup_treasure", nlohmann::ordered_json{{"treasureId", other.Object().Name()}});
}

}  // namespace scene
