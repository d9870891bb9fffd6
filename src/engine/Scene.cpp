#include "engine/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/Camera.h"
#include "engine/Check.h"
#include "engine/Component.h"
#include "engine/Renderable.h"
#include "engine/Log.h"
#include "engine/SceneSystem.h"

namespace engine {

namespace {
// A throwing hook is logged and the frame goes on, as for any failure of untrusted input.
template <class F>
void Guarded(const char* phase, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(phase) + ": " + e.what());
    }
}
}  // namespace

Scene::Scene() : routines(&time.time, &time.unscaledTime, &time.frameCount) {}

Scene::~Scene() { DestroyAll(); }

void Scene::DestroyAll() {
    while (!roots.empty()) DestroyNow(roots.back().get());
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *obj;
    ref.parent = parent;
    (parent ? parent->children : roots).push_back(std::move(obj));
    return ref;
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto slash = nameOrPath.find('/');
        for (auto& r : roots)
            if (r->Name() == nameOrPath.substr(0, slash)) return r->Find(nameOrPath.substr(slash + 1));
        return nullptr;
    }
    for (auto& r : roots) {
        if (r->Name() == nameOrPath) return r.get();
        if (auto* f = r->FindInChildren(nameOrPath)) return f;
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& r : roots) {
        if (r->Tag() == tag) out.push_back(r.get());
        auto sub = r->ChildrenWithTag(tag);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

void Scene::Register(Component* c) {
    c->seq = nextSeq++;
    RegistryKey key{c->ExecutionOrder(), c->seq};
    if (registryKeys.empty() || registryKeys.back().order <= key.order) {
        registry.push_back(c);
        registryKeys.push_back(key);
        return;
    }
    Compact();
    auto it = std::upper_bound(registryKeys.begin(), registryKeys.end(), key);
    auto at = it - registryKeys.begin();
    registryKeys.insert(it, key);
    registry.insert(registry.begin() + at, c);
}

void Scene::Unregister(Component* c) {
    auto it = std::lower_bound(registryKeys.begin(), registryKeys.end(), RegistryKey{c->ExecutionOrder(), c->seq});
    std::size_t at = it - registryKeys.begin();
    if (at >= registry.size() || registry[at] != c) {
        // an execution order that changed after registration: look the slow way
        at = std::find(registry.begin(), registry.end(), c) - registry.begin();
    }
    if (at < registry.size()) {
        registry[at] = nullptr;
        registryDirty = true;
    }
    std::erase(pendingStart, c);
}

void Scene::Compact() {
    if (!registryDirty) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < registry.size(); ++i)
        if (registry[i]) {
            registry[out] = registry[i];
            registryKeys[out] = registryKeys[i];
            ++out;
        }
    registry.resize(out);
    registryKeys.resize(out);
    registryDirty = false;
}

void Scene::Wake(Component* c) {
    if (c->awoken || c->destroyed) return;
    c->awoken = true;
    Guarded("Awake", [&] { c->Awake(); });
}

void Scene::Enable(Component* c) {
    if (c->enabledState || c->destroyed) return;
    c->enabledState = true;
    if (auto* r = dynamic_cast<Renderable*>(c)) drawList.push_back(r);
    if (auto* cam = dynamic_cast<Camera*>(c)) cameras.push_back(cam);
    if (auto* group = dynamic_cast<SortingGroup*>(c); group && !c->owner->sortingGroup) c->owner->sortingGroup = group;
    Guarded("OnEnable", [&] { c->OnEnable(); });
    // no search for an earlier entry: a second one is skipped once started, and loading many stays linear
    if (!c->started) pendingStart.push_back(c);
}

void Scene::Disable(Component* c) {
    if (!c->enabledState) return;
    c->enabledState = false;
    if (auto* r = dynamic_cast<Renderable*>(c)) std::erase(drawList, r);
    if (auto* cam = dynamic_cast<Camera*>(c)) std::erase(cameras, cam);
    if (c->owner->sortingGroup == c) {
        // another enabled group on the same object takes over
        c->owner->sortingGroup = nullptr;
        for (auto& other : c->owner->components)
            if (auto* group = dynamic_cast<SortingGroup*>(other.get()); group && group->enabledState) {
                c->owner->sortingGroup = group;
                break;
            }
    }
    routines.StopAll(c);
    Guarded("OnDisable", [&] { c->OnDisable(); });
}

void Scene::Load() {
    if (loaded) return;
    loaded = true;
    // wake all, then enable all, then start all; components added meanwhile take the ordinary path
    std::vector<Handle<Component>> initial;
    for (Component* c : registry)
        if (c && c->Object().ActiveInHierarchy()) initial.emplace_back(c);
    for (auto& h : initial)
        if (h && h->Object().ActiveInHierarchy()) Wake(h.Get());
    for (auto& h : initial)
        if (h && h->enabled && h->Object().ActiveInHierarchy()) Enable(h.Get());
    RunPendingStarts();
}

void Scene::RunPendingStarts() {
    while (!pendingStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart);
        for (SceneSystem* s : std::vector<SceneSystem*>(systems)) s->BeforeStart();
        std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            return a->ExecutionOrder() != b->ExecutionOrder() ? a->ExecutionOrder() < b->ExecutionOrder() : a->seq < b->seq;
        });
        for (Component* c : batch) {
            if (c->started || c->destroyed) continue;
            if (!c->IsActiveAndEnabled()) continue;  // starts when it is next enabled
            c->started = true;
            Guarded("Start", [&] { c->Start(); });
        }
    }
}

template <class F>
void Scene::ForEachRunning(F&& f) {
    snapshot.assign(registry.begin(), registry.end());
    for (Component* c : snapshot)
        if (c && c->started && c->enabledState && !c->destroyed) f(c);
}

void Scene::RunFrame(double unscaledDelta) {
    if (!loaded) Load();
    if (unscaledDelta < 0) unscaledDelta = 0;
    time.frameCount++;
    time.unscaledDeltaTime = unscaledDelta;
    time.unscaledTime += unscaledDelta;
    double delta = std::min(unscaledDelta, time.maximumDeltaTime) * time.timeScale;
    time.deltaTime = delta;

    RunPendingStarts();

    // fixed steps due, always before the frame's update
    fixedAccumulator += delta;
    double frameEnd = time.time + delta;
    while (time.fixedDeltaTime > 0 && fixedAccumulator + 1e-9 >= time.fixedDeltaTime) {
        fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        time.time = time.fixedTime;
        time.inFixedTimeStep = true;
        double saved = time.deltaTime;
        time.deltaTime = time.fixedDeltaTime;
        ForEachRunning([](Component* c) { Guarded("FixedUpdate", [&] { c->FixedUpdate(); }); });
        for (SceneSystem* s : std::vector<SceneSystem*>(systems)) s->AfterFixedUpdate();
        time.deltaTime = saved;
        time.inFixedTimeStep = false;
    }
    time.time = frameEnd;

    ForEachRunning([](Component* c) { Guarded("Update", [&] { c->Update(); }); });
    routines.Tick();
    for (SceneSystem* s : std::vector<SceneSystem*>(systems)) s->AfterUpdate();
    ForEachRunning([](Component* c) { Guarded("LateUpdate", [&] { c->LateUpdate(); }); });
    for (SceneSystem* s : std::vector<SceneSystem*>(systems)) s->AfterLateUpdate();

    ApplyDestroys(false);
    Compact();
}

void Scene::Quit() {
    ForEachRunning([](Component* c) { Guarded("OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

void Scene::SetFocus(bool focused) {
    if (app.focused == focused) return;
    app.focused = focused;
    ForEachRunning([focused](Component* c) { Guarded("OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
}

void Scene::AddSystem(SceneSystem* system) {
    if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void Scene::RemoveSystem(SceneSystem* system) { std::erase(systems, system); }

void Scene::Destroy(SceneObject* object, double delaySeconds) {
    if (!object || object->destroyPending) return;
    pendingDestroys.push_back({Handle<SceneObject>(object), {}, time.time + std::max(0.0, delaySeconds)});
}

void Scene::Destroy(Component* component, double delaySeconds) {
    if (!component || component->destroyed) return;
    pendingDestroys.push_back({{}, Handle<Component>(component), time.time + std::max(0.0, delaySeconds)});
}

void Scene::ApplyDestroys(bool all) {
    // destroy callbacks may ask for more destroys: loop until nothing due remains
    for (bool again = true; again;) {
        again = false;
        std::vector<PendingDestroy> due;
        for (auto it = pendingDestroys.begin(); it != pendingDestroys.end();) {
            if (all || it->dueTime <= time.time + 1e-9) {
                due.push_back(*it);
                it = pendingDestroys.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& d : due) {
            if (d.object) DestroyNow(d.object.Get());
            if (d.component) DestroyNow(d.component.Get());
            again = true;
        }
    }
}

void Scene::TearDown(Component& c) {
    if (c.destroyed) return;
    if (c.enabledState) Disable(&c);
    c.destroyed = true;
    routines.StopAll(&c);
    if (c.awoken) Guarded("OnDestroy", [&] { c.OnDestroy(); });
    Unregister(&c);
    c.EndLife();
}

void Scene::TearDown(SceneObject& o) {
    o.destroyPending = true;
    // children first: they may still look at their parent while they go
    // by index: a destroy callback may add children or components to this object, which go with it
    for (std::size_t i = 0; i < o.children.size(); ++i) TearDown(*o.children[i]);
    for (std::size_t i = 0; i < o.components.size(); ++i) TearDown(*o.components[i]);
    o.EndLife();
}

void Scene::DestroyNow(SceneObject* o) {
    if (!o) return;
    TearDown(*o);
    auto& list = o->parent ? o->parent->children : roots;
    // from the back: the scene's own teardown removes the last root each time
    auto rit = std::find_if(list.rbegin(), list.rend(), [o](auto& p) { return p.get() == o; });
    // the scene's teardown loops until its roots are gone: an object outside its parent's list would hang it
    TDR_CHECK(rit != list.rend(), "a scene object is missing from its parent's children");
    auto it = std::next(rit).base();
    std::unique_ptr<SceneObject> dying = std::move(*it);
    list.erase(it);
}

void Scene::DestroyNow(Component* c) {
    if (!c) return;
    TearDown(*c);
    auto& list = c->owner->components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    TDR_CHECK(it != list.end(), "a component is missing from its object's list");
    std::unique_ptr<Component> dying = std::move(*it);
    list.erase(it);
}

}  // namespace engine
