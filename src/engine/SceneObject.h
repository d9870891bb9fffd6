#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;
class SortingGroup;

// A node of the scene: name, tag, active flag, transform, children and components. Create objects through
// Scene::CreateObject; destroy them through Scene::Destroy.
class SceneObject : public Lifetime {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    Scene& GetScene() const { return scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    SceneObject* Parent() const { return parent; }
    // Re-parents; keeps the world placement unless told otherwise. nullptr makes it a root object.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Child(std::size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    // Direct child by name, or a path "a/b/c" of names.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindInChildren(std::string_view name) const;  // any depth
    std::vector<SceneObject*> ChildrenWithTag(std::string_view tag) const;  // any depth
    bool IsChildOf(const SceneObject* ancestor) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // The enabled sorting group on this object, or none; kept by the scene so drawing needs no search.
    SortingGroup* EnabledSortingGroup() const { return sortingGroup; }

    Transform transform;

private:
    friend class Scene;
    friend class Component;
    Component& Attach(std::unique_ptr<Component> c);
    // Propagates a change of the hierarchy's active state to components (enable/disable, wake).
    void OnHierarchyActiveChanged(bool nowActive);

    Scene& scene;
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool destroyPending = false;
    SceneObject* parent = nullptr;
    SortingGroup* sortingGroup = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children) {
        auto sub = ch->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

}  // namespace engine
