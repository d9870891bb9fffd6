#include "scene/PrelabBuilder.h"

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace scene {

void PrelabBuilder::Add(engine::Scene& scene, const std::string& path, Build build) {
    engine::Scene* s = &scene;
    scene.templates.Register(path, [s, build](engine::SceneObject& root) {
        root.SetActive(false);
        build(*s, root);
        root.SetActive(true);
    });
}

engine::SpriteRenderer& PrelabBuilder::Sprite(engine::Scene& scene, engine::SceneObject& o, const std::string& path, int order) {
    auto& sr = o.AddComponent<engine::SpriteRenderer>();
    if (scene.resources && !path.empty()) sr.SetSprite(scene.resources->LoadSpriteOrPlaceholder(path));
    sr.sortingOrder = order;
    return sr;
}

engine::SceneObject& PrelabBuilder::Child(engine::Scene& scene, engine::SceneObject& parent, const char* name, engine::Vec2 at) {
    auto& o = scene.CreateObject(name, &parent);
    o.transform.SetLocalPosition(at);
    return o;
}

}  // namespace scene
