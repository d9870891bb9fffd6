#pragma once
#include "ui/controls/Label.h"

namespace ui {

enum class SliderDirection { Horizontal, Vertical };

// A value between low and high picked by dragging a knob. Parts: "ui-slider__label" (Label),
// "ui-slider__input", "ui-slider__drag-container", "ui-slider__tracker", "ui-slider__fill" (when shown),
// "ui-slider__dragger", "ui-slider__dragger-border". Vertical sliders have the high end at the top.
// low may exceed high (an inverted range). Raises ChangeEvent<float>.
class Slider : public Element {
public:
    explicit Slider(std::string label = {}, float low = 0, float high = 10,
                    SliderDirection direction = SliderDirection::Horizontal);
    const char* TypeName() const override { return "Slider"; }

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float LowValue() const { return low; }
    float HighValue() const { return high; }
    void SetLowValue(float v);
    void SetHighValue(float v);
    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection d);
    bool ShowFill() const { return fill != nullptr && fill->Resolved().box.display == DisplayStyle::Flex; }
    void SetShowFill(bool show);
    // Size of the dragger along the track as a fraction of the track (scrollers); <= 0 keeps its style size.
    void SetDraggerFraction(float f);
    // Step for keyboard navigation.
    float pageSize = 0;

    Label& LabelElement() { return *label; }
    Element& Input() { return *input; }
    Element& DragContainer() { return *dragContainer; }
    Element& Tracker() { return *tracker; }
    Element& Dragger() { return *dragger; }
    Element& DraggerBorder() { return *draggerBorder; }
    Element* Fill() { return fill.get(); }

    // Position of the value along the track, 0 at low and 1 at high.
    float NormalizedValue() const;
    // Places knob and fill for the current layout.
    void UpdateDraggerPosition();

private:
    float ClampToRange(float v) const;
    void SetValueFromPointer(Vec2 panelPoint);

    float low, high, value = 0;
    SliderDirection direction;
    float draggerFraction = 0;
    bool dragging = false;
    int dragPointer = -1;
    std::shared_ptr<Label> label;
    std::shared_ptr<Element> input, dragContainer, tracker, fill, dragger, draggerBorder;
};

}  // namespace ui
