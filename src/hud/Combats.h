#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
struct Sprite;
}
namespace scene {
class MapEntity;
}
namespace ui {
class Element;
class ScrollView;
}  // namespace ui
namespace world {
class PlayersNetwork;
}

namespace hud {

// The list at the top left of the own ship's current target and its enemies, each with its picture, name and
// HP. It reads the local ship twice a second; nothing pushes data to it.
class Combats : public engine::Component {
public:
    static constexpr double kRefreshMs = 500;

    engine::Handle<world::PlayersNetwork> playersNetwork;  // set in the scene
    std::shared_ptr<ui::ScrollView> listScroll;
    std::shared_ptr<engine::Sprite> rowBackground;
    // When raised, every live list is rebuilt at once.
    static inline engine::Event<> listChanged;

    static engine::Event<>::Id AddListChangedListener(std::function<void()> listener);
    static void RemoveListChangedListener(engine::Event<>::Id id);
    static void RaiseListChanged() { listChanged.Raise(); }

    void Rebuild();
    // Builds one row and appends it to the list.
    std::shared_ptr<ui::Element> BuildRow(const std::string& name, float percent, std::uint32_t hp,
                                          std::uint32_t maxHp, std::shared_ptr<engine::Sprite> sprite);
    void OnRefreshTick();

    // The share of the maximum in percent, 0 for a ship without a maximum.
    static float HpPercent(std::uint32_t hp, std::uint32_t maxHp);
    static void ResetState() { listChanged.Clear(); }

    void Awake() override;
    void OnEnable() override;

private:
    std::shared_ptr<ui::Element> BuildShipRow(const scene::MapEntity& ship);
};

}  // namespace hud
