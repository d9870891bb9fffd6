#pragma once
#include <functional>
#include <string>

#include "ui/Types.h"

namespace ui {
class Element;
class Label;
class Slider;
}

namespace uikit {

// The value readout of a kit slider: its text, and the bubble that stands over the knob (or the fixed box
// right of the track), plus the brown fill the toolkit may rebuild.
class SliderState {
public:
    ui::Label* valueText = nullptr;
    std::function<std::string(float)> formatter;
    bool inlineValue = false;
    ui::Element* tracker = nullptr;
    ui::Element* trackBox = nullptr;
    float high = 1;
    float low = 0;
    bool vertical = false;
    ui::Element* valueBubble = nullptr;
    ui::Slider* slider = nullptr;
    ui::Color accentColor{};

    void OnValueChanged(float value) { UpdateValueLabel(value); }
    void ApplyFillStyle();
    void UpdateValueLabel(float v);

    // v rounded to the nearest integer, halves to the even neighbour, as a plain decimal integer.
    static std::string FormatRounded(float v);
};

}  // namespace uikit
