#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace engine {
class Scene;
}

namespace scene {

// The one marker of quest coordinates on the map.
class CordsTarget : public engine::Component {
public:
    static inline engine::Handle<engine::SceneObject> instance;

    static void Show(engine::Scene& scene, float x, float y);
    static void Hide(engine::Scene& scene);
};

}  // namespace scene
