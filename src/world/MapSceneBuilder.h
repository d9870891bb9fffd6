#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace world {

class MapNetwork;

// Builds the static map's scene objects (sea, fog, rain, four edges, grid) and the map set-up component that
// sizes them, as the client's scene holds them.
class MapSceneBuilder {
public:
    struct Options {
        engine::SceneObject* networkObject = nullptr;  // where the map set-up component goes (a new object if none)
        engine::SceneObject* rainParent = nullptr;     // the camera's object: the rain falls over the view
    };
    static MapNetwork& Build(engine::Scene& scene, const Options& options);
};

}  // namespace world
