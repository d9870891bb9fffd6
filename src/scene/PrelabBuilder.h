#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class Scene;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace scene {

// The small steps every "Prelabs/..." template of the map is built from.
class PrelabBuilder {
public:
    using Build = std::function<void(engine::Scene&, engine::SceneObject&)>;

    // Registers a template whose tree is built inactive and activated once whole, so its components wake
    // with every part in place.
    static void Add(engine::Scene& scene, const std::string& path, Build build);
    // A sprite renderer on the object showing the resource (the placeholder when it is missing; none for "").
    static engine::SpriteRenderer& Sprite(engine::Scene& scene, engine::SceneObject& o, const std::string& path, int order);
    static engine::SceneObject& Child(engine::Scene& scene, engine::SceneObject& parent, const char* name, engine::Vec2 at = {});
};

}  // namespace scene
