#include "scene/Fog.h"

#include "engine/Material.h"
#include "scene/MapEntity.h"
#include "scene/ShipRegistry.h"
#include "engine/Scene.h"

namespace scene {

void Fog::Awake() { spriteRenderer = Object().GetComponent<engine::SpriteRenderer>(); }

void Fog::Update() {
    if (!playersNetwork) playersNetwork = GetScene().FindObjectOfType<ShipRegistry>(true);
    ShipRegistry* ships = playersNetwork.Get();
    MapEntity* ship = ships ? ships->myLocalMapEntity.Get() : nullptr;
    engine::SpriteRenderer* sr = spriteRenderer.Get();
    if (!ship || !sr) return;
    if (!sr->material) sr->material = std::make_shared<engine::Material>("Fog");
    engine::Vec2 p = ship->GetTransform().Position();
    sr->material->SetVector(kPlayerPosition, {p.x, p.y, ship->GetTransform().Z(), 0});
}

}  // namespace scene
