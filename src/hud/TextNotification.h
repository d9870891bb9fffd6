#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the text notifications is built: the ship entity calls it.
class TextNotification : public engine::Component {
public:
    static void Refresh() {}
};

}  // namespace hud
