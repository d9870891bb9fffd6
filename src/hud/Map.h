#pragma once
#include "engine/Component.h"

namespace hud {

// Stub until the world-map window is built.
class Map : public engine::Component {
public:
    static void RequestClose() {}
};

}  // namespace hud
