#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Math.h"

namespace engine {

class SceneObject;
class Scene;

// Named factories that build a scene object tree ("Prelabs/..." paths), instantiated under a parent.
class Templates {
public:
    using Factory = std::function<void(SceneObject& root)>;

    void Register(const std::string& path, Factory factory);
    bool Has(const std::string& path) const;
    // Builds a fresh object named after the path's last segment; none (and one warning) when unknown.
    SceneObject* Instantiate(Scene& scene, const std::string& path, SceneObject* parent = nullptr) const;
    SceneObject* Instantiate(Scene& scene, const std::string& path, Vec2 position, float rotation,
                             SceneObject* parent = nullptr) const;

private:
    std::map<std::string, Factory> factories;
    mutable std::map<std::string, bool> warned;
};

}  // namespace engine
