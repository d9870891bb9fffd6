#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneSystem.h"

namespace engine {

class Collider2D;

// What a ray or point query hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// The scene's 2D physics world (Box2D underneath). Put one on an object of the scene: it steps after every
// fixed update, keeps each enabled collider at its object's placement and sends the trigger callbacks.
// Queries see the colliders where their objects are at the moment of the query.
class Physics2D : public Component, public SceneSystem {
public:
    Physics2D();
    ~Physics2D() override;

    // The world of a scene, or none.
    static Physics2D* Of(const Scene& scene);

    // Colliders containing the point, first enabled first; an empty tag list accepts every tag.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, std::initializer_list<std::string_view> tags = {});
    Collider2D* OverlapPoint(Vec2 point, std::initializer_list<std::string_view> tags = {});
    // Nearest hit along the ray within distance; a zero direction is a point query at the origin.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                         std::initializer_list<std::string_view> tags = {});

    void Awake() override;
    void OnDestroy() override;
    void AfterFixedUpdate() override;

    // Places every collider now (queries do it themselves); exposed for tests and tools.
    void SyncColliders();
    std::size_t BodyCount() const;

private:
    struct World;
    void Step();
    void DispatchContacts();
    std::unique_ptr<World> world;
    bool registered = false;
    static inline std::vector<Physics2D*> live;
};

}  // namespace engine
