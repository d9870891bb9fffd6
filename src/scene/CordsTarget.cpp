#include "scene/CordsTarget.h"

#include "engine/Scene.h"

namespace scene {

void CordsTarget::Show(engine::Scene& scene, float x, float y) {
    Hide(scene);
    engine::SceneObject* marker = scene.templates.Instantiate(scene, "Prelabs/CordsTarget");
    if (!marker) return;
    marker->transform.SetPosition({x, y});
    marker->transform.SetZ(0);
    instance = marker;
}

void CordsTarget::Hide(engine::Scene& scene) {
    if (engine::SceneObject* marker = instance.Get()) scene.Destroy(marker);
    instance.Reset();
}

}  // namespace scene
