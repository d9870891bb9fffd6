#include "scene/ProjectileWaterHit.h"

#include "engine/Scene.h"
#include "scene/MapSfx.h"

namespace scene {

void ProjectileWaterHit::Awake() { GetScene().Destroy(&Object(), kLife); }

void ProjectileWaterHit::Start() {
    soundObject = MapSfx::PlayOnce(GetScene(), mapSfxPrelab, "Sounds/" + soundName, Object().Parent());
}

}  // namespace scene
