#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "world/SessionEvents.h"

namespace hud {

// The world-map window. Only its close request exists so far; the window comes with its unit.
class Map : public engine::Component {
public:
    // Raised by RequestClose and by the session after every map join.
    static inline engine::Event<>& closeRequested = world::SessionEvents::worldMapCloseRequested;

    static void RequestClose() { closeRequested.Raise(); }
};

}  // namespace hud
