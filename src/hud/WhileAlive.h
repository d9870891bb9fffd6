#pragma once
#include <functional>
#include <utility>

#include "engine/Handle.h"

namespace hud {

// A callback for an element that outlives its unit in the shared document (a schedule, a click, a pointer or
// change callback): it runs the action on the unit, with the callback's own arguments, while the unit lives,
// and does nothing once it is destroyed.
template <class T, class F>
auto WhileAlive(T* owner, F action) {
    return [handle = engine::Handle<T>(owner), action = std::move(action)](auto&&... args) {
        if (T* unit = handle.Get()) std::invoke(action, *unit, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace hud
