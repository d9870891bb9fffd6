#include "hud/XpProgressBar.h"

#include <algorithm>

#include "scene/LocalShipEvents.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Label.h"

namespace hud {

using uikit::UIFactory;

void XpProgressBar::SetXp(std::uint32_t xp, std::uint32_t xpForNextLevel, std::uint8_t level) {
    if (!progressBar.bar) return;
    const float ratio =
        xpForNextLevel == 0 ? 1.0f : std::min(static_cast<float>(xp) / static_cast<float>(xpForNextLevel), 1.0f);
    progressBar.fill->Style().SetWidth(ui::Length::Percent(ratio * 100));
    progressBar.fill->Style().SetBackgroundImageTint(kFillTint);
    UIFactory::SetText(progressBar.leftText.get(), "XP");
    std::string right = UIFactory::FormatThousands(static_cast<std::int64_t>(xp));
    if (xpForNextLevel != 0) right += " / " + UIFactory::FormatThousands(static_cast<std::int64_t>(xpForNextLevel));
    right += " (" + UIFactory::FormatThousands(static_cast<std::int64_t>(level)) + " lvl)";
    UIFactory::SetText(progressBar.rightText.get(), right);
}

void XpProgressBar::ResetState() { progressBar = {}; }

void XpProgressBar::Awake() {
    progressBar = UIFactory::CreateProgressBar(false);
    scene::LocalShipEvents::xpChanged.Add(this, &XpProgressBar::SetXp);
}

}  // namespace hud
