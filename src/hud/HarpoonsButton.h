#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the harpoon button is built: the ship entity calls it.
class HarpoonsButton : public engine::Component {
public:
    static void NotifyChanged() {}
};

}  // namespace hud
