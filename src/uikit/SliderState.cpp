#include "uikit/SliderState.h"

#include "ui/InlineStyle.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace uikit {

std::string SliderState::FormatRounded(float v) {
    if (!std::isfinite(v)) return "0";
    // nearbyint rounds halves to even in the default rounding mode
    double rounded = std::nearbyint(static_cast<double>(v));
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return buffer;
}

void SliderState::ApplyFillStyle() {
    ui::Element* fill = slider->Fill();
    if (!fill) return;
    auto& style = fill->Style();
    style.SetBackgroundImage(ui::Background::None());
    style.SetBackgroundColor(accentColor);
    style.SetBorderRadius(ui::Length::Px(6));
}

void SliderState::UpdateValueLabel(float v) {
    valueText->SetText(formatter ? formatter(v) : FormatRounded(v));
    if (inlineValue) return;
    float trackerWidth = tracker->Layout().width, trackerHeight = tracker->Layout().height;
    float boxWidth = trackBox->Layout().width, boxHeight = trackBox->Layout().height;
    if (trackerWidth <= 0 || boxWidth <= 0) return;
    float t = high > low ? std::clamp((v - low) / (high - low), 0.0f, 1.0f) : 0.0f;
    float bubbleWidth = valueBubble->Layout().width;
    auto& style = valueBubble->Style();
    if (!vertical) {
        ui::Vec2 p = tracker->ChangeCoordinatesTo(*trackBox, {t * trackerWidth, 0});
        float left = std::clamp(p.x - bubbleWidth * 0.5f, 0.0f, std::max(0.0f, boxWidth - bubbleWidth));
        style.SetLeft(ui::Length::Px(left));
    } else {
        ui::Vec2 p = tracker->ChangeCoordinatesTo(*trackBox, {6, (1 - t) * trackerHeight});
        style.SetLeft(ui::Length::Px(p.x - bubbleWidth * 0.5f));
        style.SetBottom(ui::Length::Px(boxHeight - p.y + 15 + 4));
    }
}

}  // namespace uikit
