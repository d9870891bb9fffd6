#pragma once

namespace engine {

// A scene-wide service stepped by the frame loop (physics, UI panels): hooks around the component phases.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void BeforeStart() {}       // before each batch of Start calls: UI layout the starts may read
    virtual void AfterFixedUpdate() {}  // physics steps here, then trigger callbacks
    virtual void AfterUpdate() {}
    virtual void AfterLateUpdate() {}   // layout, UI scheduling
};

}  // namespace engine
