#include "engine/Templates.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

void Templates::Register(const std::string& path, Factory factory) { factories[path] = std::move(factory); }

bool Templates::Has(const std::string& path) const { return factories.count(path) != 0; }

SceneObject* Templates::Instantiate(Scene& scene, const std::string& path, SceneObject* parent) const {
    auto it = factories.find(path);
    if (it == factories.end()) {
        if (!warned[path]) {
            warned[path] = true;
            Log::Warning("Template not found: " + path);
        }
        return nullptr;
    }
    auto slash = path.find_last_of('/');
    SceneObject& root = scene.CreateObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
    it->second(root);
    return &root;
}

SceneObject* Templates::Instantiate(Scene& scene, const std::string& path, Vec2 position, float rotation,
                                    SceneObject* parent) const {
    SceneObject* o = Instantiate(scene, path, parent);
    if (o) {
        o->transform.SetPosition(position);
        o->transform.SetRotation(rotation);
    }
    return o;
}

}  // namespace engine
