#include "hud/HpProgressBar.h"

#include <algorithm>

#include "scene/LocalShipEvents.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Label.h"

namespace hud {

using uikit::UIFactory;

void HpProgressBar::SetHp(std::uint32_t hp, std::uint32_t maxHp) {
    if (!progressBar.bar) return;
    const float ratio = maxHp == 0 ? 0.0f : std::min(static_cast<float>(hp) / static_cast<float>(maxHp), 1.0f);
    progressBar.fill->Style().SetWidth(ui::Length::Percent(ratio * 100));
    UIFactory::SetText(progressBar.leftText.get(), "HP");
    UIFactory::SetText(progressBar.rightText.get(), UIFactory::FormatThousands(static_cast<std::int64_t>(hp)) + " / " +
                                                        UIFactory::FormatThousands(static_cast<std::int64_t>(maxHp)));
}

void HpProgressBar::ResetState() { progressBar = {}; }

void HpProgressBar::Awake() {
    progressBar = UIFactory::CreateProgressBar(false);
    scene::LocalShipEvents::hpChanged.Add(this, &HpProgressBar::SetHp);
}

}  // namespace hud
