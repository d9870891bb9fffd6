#pragma once
#include <memory>
#include <type_traits>

#include "engine/Lifetime.h"

namespace engine {

// A reference to a scene object or component that reads as none once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr(target) {
        if (target) alive = static_cast<const Lifetime*>(target)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return (ptr && !alive.expired()) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { ptr = nullptr; alive.reset(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* ptr = nullptr;
    std::weak_ptr<const void> alive;
};

}  // namespace engine
