#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "scene/MapEvents.h"
#include "world/SessionEvents.h"

namespace ui {
class Button;
class Element;
class Label;
class ScheduledItem;
}  // namespace ui
namespace world {
class ActionsNetwork;
}

namespace hud {

class UIConfirmAlert;

// The change-map button, shown while the local ship touches a map edge, and the map-name banner shown after
// every map join.
class MapSwitch : public engine::Component {
public:
    static constexpr const char* kBannerName = "map-switch-show-name-after-switch-container";
    static constexpr const char* kPveLine = "\n<align=center><size=32>(<color=#1ed51e>PvE</color>)</size></align>";
    static constexpr double kCaptionRefreshMs = 100;
    static constexpr double kBannerMs = 2000;

    // The button's state: its caption refresh, the button and the confirmation (made on first use).
    struct ChangeMapButtonState {
        MapSwitch* owner = nullptr;
        std::shared_ptr<ui::ScheduledItem> refreshSchedule;
        std::function<void()> refreshAction;
        std::shared_ptr<ui::Button> button;
        std::function<void()> confirmAction;
    };
    // One banner: the document root and the banner's container, both weak so the banner's own timer does not
    // keep it alive.
    struct MapNameBannerState {
        std::weak_ptr<ui::Element> root;
        std::weak_ptr<ui::Element> container;
        void RemoveFromRoot() const;
    };

    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene
    engine::Handle<UIConfirmAlert> uiConfirmAlert;         // set in the scene
    std::shared_ptr<ui::Label> captionText;
    std::shared_ptr<ChangeMapButtonState> buttonState;

    // The local ship touches or leaves a map edge (raised by the local input).
    static inline engine::Event<>& changeMapButtonShown = scene::MapEvents::mapEdgeEntered;
    static inline engine::Event<>& changeMapButtonHidden = scene::MapEvents::mapEdgeLeft;
    // A map was joined (raised by the session): its name and whether it is a PvP map.
    static inline engine::Event<const std::string&, bool>& mapSwitched = world::SessionEvents::mapSwitched;

    static void NotifyMapSwitched(const std::string& mapName, bool pvp) { mapSwitched.Raise(mapName, pvp); }
    static void ShowChangeMapButton() { changeMapButtonShown.Raise(); }
    static void HideChangeMapButton() { changeMapButtonHidden.Raise(); }

    static engine::Event<>::Id AddShowButtonListener(std::function<void()> listener);
    static void RemoveShowButtonListener(engine::Event<>::Id id);
    static engine::Event<>::Id AddHideButtonListener(std::function<void()> listener);
    static void RemoveHideButtonListener(engine::Event<>::Id id);
    static engine::Event<const std::string&, bool>::Id AddMapSwitchedListener(
        std::function<void(const std::string&, bool)> listener);
    static void RemoveMapSwitchedListener(engine::Event<const std::string&, bool>::Id id);

    // The caption with the map-change cooldown: "Change Map (2.5s)", or "Leave Map" on a custom map.
    void RefreshChangeMapCaption();
    void OnChangeMapClicked();
    void ShowMapNameBanner(const std::string& mapName, bool pvp);

    void Awake() override;

private:
    void OnShowButton();
    void OnHideButton();
    void OnMapSwitched(const std::string& mapName, bool pvp) { ShowMapNameBanner(mapName, pvp); }
    ui::Element* Root() const;
};

}  // namespace hud
