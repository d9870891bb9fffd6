#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Scene;
class Renderer;
class Renderable;

// Draws the scene's renderables through its main camera in sorting order.
class SceneDrawer {
public:
    SceneDrawer();
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void Draw(Scene& scene, Renderer& renderer);
    // The order of the last draw, for tests.
    const std::vector<Renderable*>& LastOrder() const { return order; }

    struct SortKey;  // a renderer's place in the draw order

private:
    std::vector<Renderable*> order;
    // kept between frames so a frame allocates nothing
    std::vector<SortKey> keys;
    std::vector<std::uint32_t> sorted;
};

}  // namespace engine
