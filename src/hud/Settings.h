#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace hud {

// The settings window. Only its toggle exists so far, as the show request the window will answer; the window
// comes with its unit.
class Settings : public engine::Component {
public:
    static inline engine::Event<> showRequested;
    static inline engine::Event<> hideRequested;

    static void Toggle() { showRequested.Raise(); }
};

}  // namespace hud
