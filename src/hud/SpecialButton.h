#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "scene/LocalShipEvents.h"
#include "uikit/UIFactory.h"

namespace scene {
class MapEntity;
}
namespace world {
class ActionsNetwork;
}

namespace hud {

// SPECIAL: a picker of the owned special abilities with their counts and cooldowns; a tap activates one, a
// drag puts it on a quick slot. Enabled only while a special is owned.
class SpecialButton : public engine::Component {
public:
    struct PickerState {
        SpecialButton* owner = nullptr;
        std::shared_ptr<ui::Button> button;

        void TogglePicker();
        void RebuildPicker();
        void RefreshSpecials();
        // Every built entry's cooldown and count from the ship.
        void RefreshEntries(const scene::MapEntity& ship);
        // Activates the special and closes the picker.
        void Activate(const std::string& key);
    };
    struct PickerEntryState {
        std::string key;
        std::int64_t count = 0;
        PickerState* picker = nullptr;
    };
    struct PickerEntry {
        uikit::UIFactory::SetCooldownFunction setCooldown;
        std::shared_ptr<ui::Label> countText;
    };

    static inline uikit::UIFactory::ActionButtonParts button;
    // Raised by Refresh and by the local ship when its items change and while a cooldown runs.
    static inline engine::Event<>& refreshRequested = scene::LocalShipEvents::specialChanged;
    // The specials the picker offers; the armor plate and the barrel have their own toggles.
    static inline const std::set<std::string> specialItemNames{"special_1", "special_7", "special_8", "special_9"};

    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene
    std::shared_ptr<ui::Element> pickerColumn;              // none until the first opening
    std::map<std::string, PickerEntry> pickerEntries;
    std::vector<std::string> shownSpecials;  // sorted

    static engine::Event<>::Id AddRefreshListener(std::function<void()> listener) { return refreshRequested.Add(std::move(listener)); }
    static void RemoveRefreshListener(engine::Event<>::Id id) { refreshRequested.Remove(id); }
    static void Refresh() { refreshRequested.Raise(); }

    bool IsPickerShown() const;

    static void ResetState();
    void Awake() override;

private:
    std::unique_ptr<PickerState> state;
};

}  // namespace hud
