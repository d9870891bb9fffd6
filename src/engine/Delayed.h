#pragma once
#include <functional>

#include "engine/Routine.h"

namespace engine {

// A call made once, the given scene seconds from now: start it with Component::StartRoutine, so it ends
// with its component.
inline Routine DelayedCall(double seconds, std::function<void()> call) {
    co_await WaitSeconds(seconds);
    if (call) call();
}

}  // namespace engine
