#pragma once
#include <utility>

#include "engine/Handle.h"

namespace hud {

// A callback of a unit's UI elements or schedules that reaches the unit only while it lives: the elements sit in
// the document and may outlive the component that built them.
template <class T, class F>
auto WhileAlive(T* unit, F f) {
    return [handle = engine::Handle<T>(unit), f = std::move(f)](auto&&... args) {
        if (T* u = handle.Get()) f(*u, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace hud
