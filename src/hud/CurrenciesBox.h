#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ui {
class Element;
class Label;
}  // namespace ui

namespace hud {

// The gold and pearls box at the lower right, and the owner of the client's currency amounts: the local ship
// writes them through SetCurrencies; the market reads them and listens to the change event.
class CurrenciesBox : public engine::Component {
public:
    static constexpr const char* kShownKey = "ShowCurrencyStatsOnMap";

    static inline CurrenciesBox* instance = nullptr;
    static inline std::shared_ptr<ui::Label> goldLabel;
    static inline std::shared_ptr<ui::Label> pearlsLabel;
    static inline engine::Event<std::uint64_t, std::uint32_t> currenciesChanged;
    static inline std::uint64_t gold = 0;
    static inline std::uint32_t pearls = 0;
    std::shared_ptr<ui::Element> box;

    // Stores both amounts, shows them with digit groups and raises currenciesChanged.
    static void SetCurrencies(std::uint64_t gold, std::uint32_t pearls);
    static engine::Event<std::uint64_t, std::uint32_t>::Id AddCurrenciesChangedListener(
        std::function<void(std::uint64_t, std::uint32_t)> listener);
    static void RemoveCurrenciesChangedListener(engine::Event<std::uint64_t, std::uint32_t>::Id id);
    // The stored setting (default shown); SetShownOnMap stores it, saves and shows or hides the live box.
    static bool IsShownOnMap();
    static void SetShownOnMap(bool shown);

    void ApplyOrientationLayout(bool portrait);
    void OnOrientationChanged(bool portrait) { ApplyOrientationLayout(portrait); }

    static void ResetState();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hud
