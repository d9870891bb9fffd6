#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace ui {

class PanelStack;

// The scene's pointer event system: while one is enabled, code outside the interface can ask whether the
// pointer is over one of its elements (the local input skips the taps the interface takes). Input itself
// reaches the documents through the engine's overlays either way.
class EventSystem : public engine::Component {
public:
    // The enabled event system, or none.
    static EventSystem* Current() { return current.Get(); }

    // The documents it answers for; null: every displayed document of the scene.
    const PanelStack* panels = nullptr;

    // Whether the pointer (-1: the mouse or primary touch) is over an element of a displayed document.
    bool IsPointerOverUI(int pointerId = -1) const;

    void OnEnable() override;
    void OnDisable() override;

    static void ResetState() { current.Reset(); }

private:
    static inline engine::Handle<EventSystem> current;
};

}  // namespace ui
