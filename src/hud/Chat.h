#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace hud {

// Stub until the chat window is built: the ship entity raises the guild-change event.
class Chat : public engine::Component {
public:
    static inline engine::Event<> OnButtonGuildChange;
};

}  // namespace hud
