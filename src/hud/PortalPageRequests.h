#pragma once
#include "engine/Event.h"

namespace hud {

// Hub pages that HUD units open. The hub is built above the HUD, so a HUD unit raises one of these and the
// hub's assembly opens the page on it (portal::Build subscribes the pages' Open functions).
class PortalPageRequests {
public:
    // The diary page (the chat's "/logs" and "/diary").
    static inline engine::Event<> diaryOpenRequested;
    // The rank page (the chat's "/rank").
    static inline engine::Event<> rankOpenRequested;

    static void ResetState() {
        diaryOpenRequested.Clear();
        rankOpenRequested.Clear();
    }
};

}  // namespace hud
