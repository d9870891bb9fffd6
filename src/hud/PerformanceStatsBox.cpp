#include "hud/PerformanceStatsBox.h"

#include <fmt/format.h>

#include "hud/PerformanceStats.h"
#include "hud/WhileAlive.h"
#include "ui/ElementScheduler.h"
#include "ui/UIDocument.h"
#include "ui/controls/Label.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::UIFactory;

std::string PerformanceStatsBox::FormatStats(int fps, double pingMs, double rxBytes) {
    // fmt formats without the locale: the decimal point is always "."
    std::string text = "fps: " + std::to_string(fps);
    text += fmt::format(" | ping: {:.0f} ms", pingMs);
    text += fmt::format(" | rx: {:.2f} KB/min", rxBytes / 1024.0);
    return text;
}

void PerformanceStatsBox::RefreshText() {
    if (!statsText) return;
    statsText->SetText(FormatStats(PerformanceStats::displayFps, PerformanceStats::displayPing,
                                   static_cast<double>(PerformanceStats::displayRxBytes)));
}

void PerformanceStatsBox::Awake() {
    container = std::make_shared<ui::Element>();
    container->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = container->Style();
    s.SetOpacity(0.5f);
    s.SetHeight(ui::Length::Px(40));
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Px(120));
    s.SetBottom(ui::Length::Px(2));
    s.SetFlexDirection(ui::FlexDirection::Row);
    s.SetAlignItems(ui::Align::Center);
    s.SetJustifyContent(ui::Justify::FlexEnd);

    statsText = UIFactory::CreateText("", 16, ui::FontStyle::Normal, true);
    statsText->Style().SetWhiteSpace(ui::WhiteSpace::NoWrap);
    container->Add(statsText);
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(container);

    container->Schedule().Execute(WhileAlive(this, &PerformanceStatsBox::RefreshText))->Every(kRefreshMs);
}

}  // namespace hud
