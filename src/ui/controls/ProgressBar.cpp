#include "ui/controls/ProgressBar.h"

#include <algorithm>

#include "ui/Events.h"
#include "ui/SendChange.h"

namespace ui {

ProgressBar::ProgressBar() {
    AddClass("ui-progress-bar");
    Style().SetHeight(20);
    background = std::make_shared<Element>();
    background->AddClass("ui-progress-bar__background");
    background->Style().SetFlexGrow(1);
    background->Style().SetBackgroundColor(Color{0.2f, 0.2f, 0.2f, 1});
    progress = std::make_shared<Element>();
    progress->AddClass("ui-progress-bar__progress");
    progress->Style().SetPosition(Position::Absolute);
    progress->Style().SetLeft(0);
    progress->Style().SetTop(0);
    progress->Style().SetBottom(0);
    progress->Style().SetBackgroundColor(Color{0.2f, 0.6f, 0.2f, 1});
    title = std::make_shared<Label>();
    title->AddClass("ui-progress-bar__title");
    title->SetPickingMode(PickingMode::Ignore);
    title->Style().SetAbsoluteInset(0);
    title->Style().SetTextAlign(TextAnchor::MiddleCenter);
    background->HierarchyAdd(progress);
    background->HierarchyAdd(title);
    HierarchyAdd(background);
    Apply();
}

void ProgressBar::SetValue(float v) {
    if (v == value) return;
    float previous = value;
    value = v;
    Apply();
    SendChange(*this, previous, v);
}

void ProgressBar::SetLowValue(float v) {
    low = v;
    Apply();
}

void ProgressBar::SetHighValue(float v) {
    high = v;
    Apply();
}

void ProgressBar::Apply() {
    float t = high != low ? std::clamp((value - low) / (high - low), 0.0f, 1.0f) : 0.0f;
    progress->Style().SetWidth(Pct(t * 100));
}

}  // namespace ui
