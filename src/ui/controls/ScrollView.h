#pragma once
#include "ui/controls/Button.h"
#include "ui/controls/Slider.h"

namespace ui {

// A bar with a low button, a slider and a high button: "ui-scroller", "ui-scroller__low-button",
// "ui-scroller__slider", "ui-scroller__high-button" (the buttons draw an arrow in their background-image
// tint). The value runs from 0 (top or left) to HighValue. Every change of the value reaches the scroller's
// ChangeEvent<float> listeners once; in a scroll view that is every change of its offset (wheel, drag,
// scroller, SetScrollOffset, a range that shrank), raised by the view on the scroller.
class Scroller : public Element {
public:
    explicit Scroller(SliderDirection direction);
    const char* TypeName() const override { return "Scroller"; }
    Slider& GetSlider() { return *slider; }
    Button& LowButton() { return *lowButton; }
    Button& HighButton() { return *highButton; }
    float Value() const { return slider->Value(); }
    void SetValue(float v) { slider->SetValue(v); }
    float HighValue() const { return slider->LowValue(); }
    void SetHighValue(float v);
    float lineStep = 20;

private:
    std::shared_ptr<Slider> slider;
    std::shared_ptr<Button> lowButton, highButton;
};

enum class ScrollViewMode { Vertical, Horizontal, VerticalAndHorizontal };
enum class ScrollerVisibility { Auto, AlwaysVisible, Hidden };

// A viewport onto a larger content container, moved by the scrollers, the wheel and pointer drags.
// Parts: "ui-scroll-view__content-viewport", "ui-scroll-view__content-container" (where Add puts children),
// "ui-scroll-view__vertical-scroller", "ui-scroll-view__horizontal-scroller".
class ScrollView : public Element {
public:
    explicit ScrollView(ScrollViewMode mode = ScrollViewMode::Vertical);
    const char* TypeName() const override { return "ScrollView"; }

    Element& ContentViewport() { return *viewport; }
    Element& ContentContainerElement() { return *content; }
    Scroller& VerticalScroller() { return *vertical; }
    Scroller& HorizontalScroller() { return *horizontal; }

    Vec2 ScrollOffset() const { return offset; }
    void SetScrollOffset(Vec2 o);
    void SetMode(ScrollViewMode m);
    ScrollViewMode Mode() const { return mode; }
    void SetVerticalScrollerVisibility(ScrollerVisibility v);
    void SetHorizontalScrollerVisibility(ScrollerVisibility v);
    // Scrolls so that a descendant of the content is inside the viewport.
    void ScrollTo(Element& child);
    float wheelStep = 40;  // pixels per wheel line
    float dragThreshold = 8;

    // Recomputes ranges and scroller visibility from the current layout.
    void Refresh();

private:
    void ApplyOffset();

    ScrollViewMode mode;
    ScrollerVisibility verticalVisibility = ScrollerVisibility::Auto;
    ScrollerVisibility horizontalVisibility = ScrollerVisibility::Auto;
    Vec2 offset{};
    Vec2 wanted{};  // kept until the layout allows it (an offset set before the first layout)
    Vec2 maxOffset{};
    Vec2 reported{};  // the offset the scrollers last announced
    bool syncing = false;
    // Drag scrolling.
    int dragPointer = -1;
    bool dragging = false;
    Vec2 dragStart{}, dragStartOffset{};
    std::shared_ptr<Element> contentAndVertical, viewport, content;
    std::shared_ptr<Scroller> vertical, horizontal;
};

}  // namespace ui
