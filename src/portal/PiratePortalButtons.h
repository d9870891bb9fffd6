#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace ui {
class Button;
}

namespace portal {

// The row of buttons on the heads-up display that opens the hub pages; its EVENTS button turns green while
// map events are running. It has a document of its own and wakes after the other units.
class PiratePortalButtons : public engine::Component {
public:
    // What one bar button runs.
    struct ButtonState {
        std::function<void()> action;
    };
    // The page-opening actions, made once.
    struct PageOpeners {
        static const std::function<void()> market, dock, guild, skills, quests;
    };

    // None until the bar is built.
    static inline std::shared_ptr<ui::Button> eventsButton;

    // The EVENTS text colour for the local ship's count of running map events; nothing before the bar exists.
    static void SetEventsActive(std::uint8_t count);
    static std::shared_ptr<ui::Button> CreatePortalButton(const std::string& text, std::function<void()> action);

    static void ResetState();

    int ExecutionOrder() const override { return 1; }
    void Awake() override;
};

}  // namespace portal
