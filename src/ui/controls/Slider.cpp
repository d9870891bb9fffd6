#include "ui/controls/Slider.h"

#include <algorithm>

#include "ui/Events.h"
#include "ui/SendChange.h"

namespace ui {

namespace {

std::shared_ptr<Element> Part(const char* cls) {
    auto e = std::make_shared<Element>();
    e->AddClass(cls);
    return e;
}

}  // namespace

Slider::Slider(std::string labelText, float lowValue, float highValue, SliderDirection dir)
    : low(lowValue), high(highValue), direction(dir) {
    AddClass("ui-slider");
    SetFocusable(true);
    Style().SetFlexDirection(FlexDirection::Row);
    Style().SetAlignItems(Align::Center);
    label = std::make_shared<Label>(std::move(labelText));
    label->AddClass("ui-slider__label");
    label->SetPickingMode(PickingMode::Ignore);
    label->SetHideWhenEmpty(true);
    input = Part("ui-slider__input");
    input->Style().SetFlexGrow(1);
    input->Style().SetFlexDirection(FlexDirection::Row);
    dragContainer = Part("ui-slider__drag-container");
    dragContainer->Style().SetFlexGrow(1);
    dragContainer->Style().SetPosition(Position::Relative);
    tracker = Part("ui-slider__tracker");
    tracker->SetPickingMode(PickingMode::Ignore);
    tracker->Style().SetPosition(Position::Absolute);
    tracker->Style().SetBackgroundColor(Color{0.35f, 0.35f, 0.35f, 1});
    dragger = Part("ui-slider__dragger");
    dragger->Style().SetPosition(Position::Absolute);
    dragger->Style().SetBackgroundColor(Color{0.85f, 0.85f, 0.85f, 1});
    draggerBorder = Part("ui-slider__dragger-border");
    draggerBorder->SetPickingMode(PickingMode::Ignore);
    draggerBorder->Style().SetPosition(Position::Absolute);
    SetDirection(dir);
    dragContainer->HierarchyAdd(tracker);
    dragContainer->HierarchyAdd(dragger);
    dragContainer->HierarchyAdd(draggerBorder);
    input->HierarchyAdd(dragContainer);
    HierarchyAdd(label);
    HierarchyAdd(input);
    value = ClampToRange(0);

    auto reposition = [this](GeometryChangedEvent&) { UpdateDraggerPosition(); };
    dragContainer->RegisterCallback<GeometryChangedEvent>(reposition);
    dragger->RegisterCallback<GeometryChangedEvent>(reposition);
    RegisterCallback<PointerDownEvent>([this](PointerDownEvent& e) {
        if (e.button != static_cast<int>(MouseButton::Left)) return;
        // Only the track area moves the knob, not the label.
        Element* t = e.Target();
        if (t != dragContainer.get() && !dragContainer->IsAncestorOf(t)) return;
        dragging = true;
        dragPointer = e.pointerId;
        CapturePointer(e.pointerId);
        SetValueFromPointer(e.position);
        e.StopPropagation();
    });
    RegisterCallback<PointerMoveEvent>([this](PointerMoveEvent& e) {
        if (!dragging || e.pointerId != dragPointer || !HasPointerCapture(e.pointerId)) return;
        SetValueFromPointer(e.position);
        e.StopPropagation();
    });
    RegisterCallback<PointerUpEvent>([this](PointerUpEvent& e) {
        if (!dragging || e.pointerId != dragPointer) return;
        dragging = false;
        ReleasePointer(e.pointerId);
        e.StopPropagation();
    });
    RegisterCallback<PointerCaptureLostEvent>([this](PointerCaptureLostEvent&) { dragging = false; });
    RegisterCallback<NavigationMoveEvent>([this](NavigationMoveEvent& e) {
        float step = pageSize > 0 ? pageSize : std::fabs(high - low) / 100.0f;
        float dirSign = high >= low ? 1.0f : -1.0f;
        bool horizontal = direction == SliderDirection::Horizontal;
        if ((horizontal && e.direction == NavigationDirection::Right) || (!horizontal && e.direction == NavigationDirection::Up))
            SetValue(value + step * dirSign);
        else if ((horizontal && e.direction == NavigationDirection::Left) || (!horizontal && e.direction == NavigationDirection::Down))
            SetValue(value - step * dirSign);
        else
            return;
        e.StopPropagation();
    });
}

float Slider::ClampToRange(float v) const {
    if (std::isnan(v)) v = std::min(low, high);
    return std::clamp(v, std::min(low, high), std::max(low, high));
}

float Slider::NormalizedValue() const {
    if (high == low) return 0;
    return std::clamp((value - low) / (high - low), 0.0f, 1.0f);
}

void Slider::SetValue(float v) {
    v = ClampToRange(v);
    if (v == value) return;
    float previous = value;
    SetValueWithoutNotify(v);
    SendChange(*this, previous, v);
}

void Slider::SetValueWithoutNotify(float v) {
    value = ClampToRange(v);
    UpdateDraggerPosition();
}

void Slider::SetLowValue(float v) {
    low = v;
    SetValueWithoutNotify(value);
}

void Slider::SetHighValue(float v) {
    high = v;
    SetValueWithoutNotify(value);
}

void Slider::SetDirection(SliderDirection d) {
    direction = d;
    bool vertical = d == SliderDirection::Vertical;
    // A vertical slider stacks its label over a track that fills the height.
    Style().SetFlexDirection(vertical ? FlexDirection::Column : FlexDirection::Row);
    Style().SetAlignItems(vertical ? Align::Stretch : Align::Center);
    input->Style().SetFlexDirection(vertical ? FlexDirection::Column : FlexDirection::Row);
    RemoveClass(vertical ? "ui-slider--horizontal" : "ui-slider--vertical");
    AddClass(vertical ? "ui-slider--vertical" : "ui-slider--horizontal");
    if (vertical) {
        dragContainer->Style().SetWidth(20);
        dragContainer->Style().SetHeight(std::nullopt);
        tracker->Style().SetLeft(8);
        tracker->Style().SetRight(std::nullopt);
        tracker->Style().SetTop(0);
        tracker->Style().SetBottom(0);
        tracker->Style().SetWidth(4);
        tracker->Style().SetHeight(std::nullopt);
        for (auto* e : {dragger.get(), draggerBorder.get()}) {
            e->Style().SetLeft(3);
            e->Style().SetTop(0);
            e->Style().SetSize(14, 14);
        }
    } else {
        dragContainer->Style().SetHeight(20);
        dragContainer->Style().SetWidth(std::nullopt);
        tracker->Style().SetLeft(0);
        tracker->Style().SetRight(0);
        tracker->Style().SetTop(8);
        tracker->Style().SetBottom(std::nullopt);
        tracker->Style().SetHeight(4);
        tracker->Style().SetWidth(std::nullopt);
        for (auto* e : {dragger.get(), draggerBorder.get()}) {
            e->Style().SetLeft(0);
            e->Style().SetTop(3);
            e->Style().SetSize(14, 14);
        }
    }
    UpdateDraggerPosition();
}

void Slider::SetShowFill(bool show) {
    if (show && !fill) {
        fill = Part("ui-slider__fill");
        fill->SetPickingMode(PickingMode::Ignore);
        fill->Style().SetPosition(Position::Absolute);
        fill->Style().SetBackgroundColor(Color{0.25f, 0.5f, 0.9f, 1});
        dragContainer->HierarchyInsert(1, fill);
        fill->RegisterCallback<GeometryChangedEvent>([this](GeometryChangedEvent&) { UpdateDraggerPosition(); });
    }
    if (fill) fill->Style().SetDisplay(show ? DisplayStyle::Flex : DisplayStyle::None);
    UpdateDraggerPosition();
}

void Slider::SetDraggerFraction(float f) {
    draggerFraction = f;
    UpdateDraggerPosition();
}

void Slider::UpdateDraggerPosition() {
    const Rect area = dragContainer->Layout();
    const bool vertical = direction == SliderDirection::Vertical;
    const float length = vertical ? area.height : area.width;
    if (draggerFraction > 0 && length > 0) {
        float size = std::max(16.0f, std::min(1.0f, draggerFraction) * length);
        for (auto* e : {dragger.get(), draggerBorder.get()}) {
            if (vertical) e->Style().SetHeight(size);
            else e->Style().SetWidth(size);
        }
    }
    const Rect d = dragger->Layout();
    const float knob = vertical ? d.height : d.width;
    const float t = NormalizedValue();
    const float travel = std::max(0.0f, length - knob);
    // The knob moves by a translation, so the styling of its inset stays the owner's.
    const float along = vertical ? (1 - t) * travel : t * travel;
    Translate tr = vertical ? Translate{Length(0), Length(along)} : Translate{Length(along), Length(0)};
    dragger->Style().SetTranslate(tr);
    draggerBorder->Style().SetTranslate(tr);
    if (fill) {
        const Rect tk = tracker->Layout();
        if (vertical) {
            float centre = d.y + along + knob / 2;
            float top = std::clamp(centre, tk.y, tk.y + tk.height);
            fill->Style().SetLeft(tk.x);
            fill->Style().SetWidth(tk.width);
            fill->Style().SetTop(top);
            fill->Style().SetHeight(std::max(0.0f, tk.y + tk.height - top));
        } else {
            float centre = d.x + along + knob / 2;
            fill->Style().SetLeft(tk.x);
            fill->Style().SetTop(tk.y);
            fill->Style().SetHeight(tk.height);
            fill->Style().SetWidth(std::max(0.0f, std::min(centre, tk.x + tk.width) - tk.x));
        }
    }
}

void Slider::SetValueFromPointer(Vec2 panelPoint) {
    Vec2 local = dragContainer->WorldToLocal(panelPoint);
    const Rect area = dragContainer->Layout();
    const Rect d = dragger->Layout();
    const bool vertical = direction == SliderDirection::Vertical;
    float knob = vertical ? d.height : d.width;
    float length = (vertical ? area.height : area.width) - knob;
    if (length <= 0) return;
    float pos = vertical ? local.y : local.x;
    float t = std::clamp((pos - knob / 2) / length, 0.0f, 1.0f);
    if (vertical) t = 1 - t;
    SetValue(low + (high - low) * t);
}

}  // namespace ui
