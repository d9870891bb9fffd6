#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "scene/LocalShipEvents.h"

namespace hud {

// The chat window. Only the guild-change event exists so far; the window comes with its unit.
class Chat : public engine::Component {
public:
    // Raised by the ship entity when the local player's guild tag changes.
    static inline engine::Event<>& OnButtonGuildChange = scene::LocalShipEvents::guildTagChanged;
};

}  // namespace hud
