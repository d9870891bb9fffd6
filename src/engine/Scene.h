#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"

namespace engine {

class Component;
class SceneSystem;
class Renderable;
class Camera;
class Resources;

// The one scene: owns every object, runs the component lifecycle and the frame phases.
// Each frame: pending starts, the fixed steps due, Update, routines, LateUpdate, then destroys due.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }
    // First object with this name at any depth (active or not); a path "a/b" starts at a root.
    SceneObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;

    // Destroyed at the end of the frame in which the delay has passed, never while a phase iterates.
    void Destroy(SceneObject* object, double delaySeconds = 0);
    void Destroy(Component* component, double delaySeconds = 0);

    // Wakes every active object, then enables, then starts them. Called by the first RunFrame.
    void Load();
    bool Loaded() const { return loaded; }
    // One frame with the given real duration in seconds.
    void RunFrame(double unscaledDelta);
    // Tells every component the application quits.
    void Quit();
    // Destroys every object now, with its callbacks, children before parents. The owner of the scene calls it
    // while the services the components reach in their teardown still exist.
    void DestroyAll();
    void SetFocus(bool focused);

    void AddSystem(SceneSystem* system);
    void RemoveSystem(SceneSystem* system);

    Time time;
    Application app;
    Templates templates;
    RoutineScheduler routines;

    const std::vector<Component*>& ComponentsInOrder() const { return registry; }
    // Enabled drawing components and cameras, kept as they are enabled and disabled.
    const std::vector<Renderable*>& DrawList() const { return drawList; }
    Camera* MainCamera() const { return cameras.empty() ? nullptr : cameras.front(); }

    // Services of the running engine; tests set what they use.
    Resources* resources = nullptr;
    class Input* input = nullptr;
    class SettingsStore* settings = nullptr;
    class Clock* clock = nullptr;

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component* c);
    void Unregister(Component* c);
    void Wake(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    void RunPendingStarts();
    template <class F>
    void ForEachRunning(F&& f);
    void ApplyDestroys(bool all);
    void DestroyNow(SceneObject* o);
    void DestroyNow(Component* c);
    void TearDown(SceneObject& o);
    void TearDown(Component& c);
    void Compact();

    struct PendingDestroy {
        Handle<SceneObject> object;
        Handle<Component> component;
        double dueTime;
    };

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Component*> registry;  // by execution order, then creation
    // The (order, creation) key of each registry slot, kept for destroyed slots too, so a component is
    // found by binary search: destroying many stays linear.
    struct RegistryKey {
        int order;
        unsigned long long seq;
        friend bool operator<(const RegistryKey& a, const RegistryKey& b) {
            return a.order != b.order ? a.order < b.order : a.seq < b.seq;
        }
    };
    std::vector<RegistryKey> registryKeys;
    std::vector<Component*> pendingStart;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<SceneSystem*> systems;
    std::vector<Renderable*> drawList;
    std::vector<Camera*> cameras;
    std::vector<Component*> snapshot;
    double fixedAccumulator = 0;
    unsigned long long nextSeq = 0;
    bool loaded = false;
    bool registryDirty = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Component* c : registry)
        if (c && !c->destroyed)
            if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->Object().ActiveInHierarchy())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : registry)
        if (c && !c->destroyed)
            if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->Object().ActiveInHierarchy())) out.push_back(t);
    return out;
}

}  // namespace engine
