#pragma once
#include <string>

#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;
class Collider2D;
struct Time;

// A behaviour attached to a scene object. The scene calls the lifecycle hooks: Awake once when the object is
// first active, OnEnable/OnDisable as it becomes active and enabled or stops being so, Start once before the
// first frame it takes part in, then Update, FixedUpdate and LateUpdate, and OnDestroy when it is destroyed.
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const Time& GetTime() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Lower runs first in every phase; ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }
    // Order of creation within the scene; breaks ties deterministically.
    unsigned long long CreationIndex() const { return seq; }

    RoutineScheduler::Id StartRoutine(Routine routine);
    void StopRoutine(RoutineScheduler::Id id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledState = false;  // OnEnable ran and OnDisable has not
    bool destroyed = false;
    unsigned long long seq = 0;
};

}  // namespace engine

#include "engine/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
}  // namespace engine
