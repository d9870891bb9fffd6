#include "hud/XpProgressBar.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void XpProgressBar::SetXp(std::uint32_t, std::uint32_t, std::uint8_t) {}

void XpProgressBar::Awake() { scene::LocalShipEvents::xpChanged.Add(this, &XpProgressBar::SetXp); }

}  // namespace hud
