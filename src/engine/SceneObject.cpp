#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : transform(*this), scene(scene), name(std::move(name)) {}

SceneObject::~SceneObject() {
    // children first, then own components
    children.clear();
    components.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    bool before = ActiveInHierarchy();
    activeSelf = value;
    bool after = ActiveInHierarchy();
    if (before != after && scene.Loaded()) OnHierarchyActiveChanged(after);
}

void SceneObject::OnHierarchyActiveChanged(bool nowActive) {
    if (destroyPending) return;
    // the whole subtree changes at once, in execution order as at load: a component of a higher order
    // (a panel placing its children's elements) wakes after the rest. Backup the list: callbacks may add more.
    std::vector<Component*> comps;
    auto collect = [&comps](auto& self, const SceneObject& o) -> void {
        if (o.destroyPending) return;
        for (auto& c : o.components) comps.push_back(c.get());
        for (auto& ch : o.children)
            if (ch->activeSelf) self(self, *ch);
    };
    collect(collect, *this);
    std::stable_sort(comps.begin(), comps.end(), [](const Component* a, const Component* b) {
        return a->ExecutionOrder() != b->ExecutionOrder() ? a->ExecutionOrder() < b->ExecutionOrder()
                                                         : a->CreationIndex() < b->CreationIndex();
    });
    if (nowActive) {
        for (Component* c : comps)
            if (!c->awoken && c->owner->ActiveInHierarchy()) scene.Wake(c);
        for (Component* c : comps)
            if (c->enabled && !c->enabledState && c->owner->ActiveInHierarchy()) scene.Enable(c);
    } else {
        for (Component* c : comps)
            if (c->enabledState && !c->owner->ActiveInHierarchy()) scene.Disable(c);
    }
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (SceneObject* p = newParent; p; p = p->parent)
        if (p == this) {
            Log::Warning("SetParent: an object cannot become a child of itself or of its descendants");
            return;
        }
    bool wasActive = ActiveInHierarchy();
    Vec2 worldPos = transform.Position();
    float worldRot = transform.Rotation();
    Vec2 worldScale = transform.LossyScale();

    auto& from = parent ? parent->children : scene.roots;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent = newParent;
    (newParent ? newParent->children : scene.roots).push_back(std::move(self));

    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
        Vec2 ps = newParent ? newParent->transform.LossyScale() : Vec2{1, 1};
        transform.SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y});
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && scene.Loaded()) OnHierarchyActiveChanged(nowActive);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& ch : cur->children)
            if (ch->name == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::FindInChildren(std::string_view n) const {
    for (auto& ch : children) {
        if (ch->name == n) return ch.get();
        if (auto* f = ch->FindInChildren(n)) return f;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::ChildrenWithTag(std::string_view t) const {
    std::vector<SceneObject*> out;
    for (auto& ch : children) {
        if (ch->tag == t) out.push_back(ch.get());
        auto sub = ch->ChildrenWithTag(t);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent; p; p = p->parent)
        if (p == ancestor) return true;
    return false;
}

Component& SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner = this;
    components.push_back(std::move(c));
    scene.Register(raw);
    if (scene.Loaded() && ActiveInHierarchy() && !destroyPending) {
        scene.Wake(raw);
        if (raw->enabled && !raw->enabledState && ActiveInHierarchy() && !raw->destroyed) scene.Enable(raw);
    }
    return *raw;
}

}  // namespace engine
