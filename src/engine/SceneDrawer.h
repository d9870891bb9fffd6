#pragma once
#include <vector>

namespace engine {

class Scene;
class Renderer;
class Renderable;

// Draws the scene's renderables through its main camera in sorting order.
class SceneDrawer {
public:
    void Draw(Scene& scene, Renderer& renderer);
    // The order of the last draw, for tests.
    const std::vector<Renderable*>& LastOrder() const { return order; }

private:
    std::vector<Renderable*> order;
};

}  // namespace engine
