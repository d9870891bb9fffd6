#include "hud/HpProgressBar.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void HpProgressBar::SetHp(std::uint32_t, std::uint32_t) {}

void HpProgressBar::Awake() { scene::LocalShipEvents::hpChanged.Add(this, &HpProgressBar::SetHp); }

}  // namespace hud
