#pragma once
#include <functional>
#include <utility>

#include "engine/Handle.h"

namespace hud {

// A callback for an element that outlives its unit in the shared document (a schedule, a click): it runs the
// action on the unit while the unit lives, and does nothing once it is destroyed.
template <class T, class F>
std::function<void()> WhileAlive(T* owner, F action) {
    engine::Handle<T> handle(owner);
    return [handle, action = std::move(action)] {
        if (T* unit = handle.Get()) std::invoke(action, *unit);
    };
}

}  // namespace hud
