#pragma once
#include "ui/controls/Label.h"

namespace ui {

// A bar filled from low to value: "ui-progress-bar__background", "ui-progress-bar__progress",
// "ui-progress-bar__title" (Label).
class ProgressBar : public Element {
public:
    ProgressBar();
    const char* TypeName() const override { return "ProgressBar"; }
    float Value() const { return value; }
    void SetValue(float v);
    void SetLowValue(float v);
    void SetHighValue(float v);
    void SetTitle(std::string t) { title->SetText(std::move(t)); }
    Element& Background() { return *background; }
    Element& Progress() { return *progress; }
    Label& Title() { return *title; }

private:
    void Apply();
    float low = 0, high = 100, value = 0;
    std::shared_ptr<Element> background, progress;
    std::shared_ptr<Label> title;
};

}  // namespace ui
