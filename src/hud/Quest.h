#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "scene/LocalShipEvents.h"

namespace ui {
class Element;
class Label;
}  // namespace ui
namespace world {
class ActionsNetwork;
}

namespace hud {

// The quest box at the right edge: one line per entry of the local ship's quests, as the server writes them,
// and the map's marker on the first map cell the player still has to reach.
class Quest : public engine::Component {
public:
    static constexpr const char* kUnreached = "0/1";

    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene; leads to the local ship
    static inline engine::Event<> showRequested;
    static inline engine::Event<> hideRequested;
    // The ship entity raises the same event when the local ship's quests change.
    static inline engine::Event<>& refreshRequested = scene::LocalShipEvents::questsChanged;
    std::shared_ptr<ui::Element> questBox;
    std::shared_ptr<ui::Label> questText;

    static void Refresh() { refreshRequested.Raise(); }
    static void Show() { showRequested.Raise(); }
    static void Hide() { hideRequested.Raise(); }
    static engine::Event<>::Id AddShowRequestedListener(std::function<void()> listener);
    static void RemoveShowRequestedListener(engine::Event<>::Id id);
    static engine::Event<>::Id AddHideRequestedListener(std::function<void()> listener);
    static void RemoveHideRequestedListener(engine::Event<>::Id id);
    static engine::Event<>::Id AddRefreshRequestedListener(std::function<void()> listener);
    static void RemoveRefreshRequestedListener(engine::Event<>::Id id);

    // The world point of a key that names a map cell ("[12 AB]": column 12, row code AB), on a map of the
    // given side; none for any other key, or when the column or the row code does not read.
    static std::optional<engine::Vec2> CellTarget(std::string_view key, float gridSize);

    void RebuildText();
    void ShowBox();
    void HideBox();

    static void ResetState();

    void Awake() override;
};

}  // namespace hud
