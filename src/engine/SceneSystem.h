#pragma once

namespace engine {

// A scene-wide service stepped by the frame loop (physics, UI panels): hooks around the component phases.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void AfterFixedUpdate() {}  // physics steps here, then trigger callbacks
    virtual void AfterUpdate() {}
    virtual void AfterLateUpdate() {}   // layout, UI scheduling
};

}  // namespace engine
