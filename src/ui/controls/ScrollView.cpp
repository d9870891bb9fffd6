#include "ui/controls/ScrollView.h"

#include <algorithm>

#include "ui/MeshGenerationContext.h"
#include "ui/Panel.h"
#include "ui/SendChange.h"

namespace ui {

namespace {

// A triangle pointing along the scroll direction, tinted with the button's background-image tint.
void DrawArrow(MeshGenerationContext& mgc, bool vertical, bool low) {
    Element& e = mgc.VisualElement();
    Rect r = e.ContentRect();
    float s = std::min(r.width, r.height) * 0.25f;
    if (s <= 0) return;
    Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
    Painter2D& p = mgc.Painter();
    p.fillColor = e.Resolved().paint.backgroundImageTint;
    p.BeginPath();
    if (vertical) {
        float dir = low ? -1.0f : 1.0f;
        p.MoveTo({c.x - s, c.y - dir * s * 0.5f});
        p.LineTo({c.x + s, c.y - dir * s * 0.5f});
        p.LineTo({c.x, c.y + dir * s * 0.5f});
    } else {
        float dir = low ? -1.0f : 1.0f;
        p.MoveTo({c.x - dir * s * 0.5f, c.y - s});
        p.LineTo({c.x - dir * s * 0.5f, c.y + s});
        p.LineTo({c.x + dir * s * 0.5f, c.y});
    }
    p.ClosePath();
    p.Fill();
}

}  // namespace

Scroller::Scroller(SliderDirection direction) {
    const bool vert = direction == SliderDirection::Vertical;
    AddClass("ui-scroller");
    AddClass(vert ? "ui-scroller--vertical" : "ui-scroller--horizontal");
    Style().SetFlexDirection(vert ? FlexDirection::Column : FlexDirection::Row);
    Style().SetFlexShrink(0);
    if (vert) Style().SetWidth(16);
    else Style().SetHeight(16);
    Style().SetBackgroundColor(Color{0.2f, 0.2f, 0.2f, 1});
    lowButton = std::make_shared<Button>();
    highButton = std::make_shared<Button>();
    lowButton->AddClass("ui-scroller__low-button");
    highButton->AddClass("ui-scroller__high-button");
    for (auto* b : {lowButton.get(), highButton.get()}) {
        b->SetFocusable(false);
        b->Style().SetSize(vert ? Length::Percent(100) : Length(16), vert ? Length(16) : Length::Percent(100));
        b->Style().SetFlexShrink(0);
        b->Style().SetBackgroundImageTint(Color{0.8f, 0.8f, 0.8f, 1});
    }
    lowButton->SetGenerateVisualContent([vert](MeshGenerationContext& m) { DrawArrow(m, vert, true); });
    highButton->SetGenerateVisualContent([vert](MeshGenerationContext& m) { DrawArrow(m, vert, false); });
    // The scroll value grows downwards (rightwards): an inverted range for the vertical slider.
    slider = std::make_shared<Slider>("", vert ? 1.0f : 0.0f, vert ? 0.0f : 1.0f, direction);
    slider->AddClass("ui-scroller__slider");
    slider->SetFocusable(false);
    slider->Style().SetFlexGrow(1);
    slider->Style().SetFlexShrink(1);
    slider->Input().Style().SetFlexDirection(vert ? FlexDirection::Column : FlexDirection::Row);
    slider->DragContainer().Style().SetWidth(vert ? Length::Percent(100) : Length::Auto());
    slider->DragContainer().Style().SetHeight(vert ? Length::Auto() : Length::Percent(100));
    slider->Dragger().Style().SetLeft(vert ? 2 : 0);
    slider->Dragger().Style().SetTop(vert ? 0 : 2);
    slider->Dragger().Style().SetSize(vert ? Length(12) : Length(14), vert ? Length(14) : Length(12));
    slider->Dragger().Style().SetBorderRadius(4);
    slider->Tracker().Style().SetBackgroundColor(Color{0.15f, 0.15f, 0.15f, 1});
    HierarchyAdd(lowButton);
    HierarchyAdd(slider);
    HierarchyAdd(highButton);
    lowButton->AddClickHandler([this] { SetValue(Value() - lineStep); });
    highButton->AddClickHandler([this] { SetValue(Value() + lineStep); });
}

void Scroller::SetHighValue(float v) {
    v = std::max(0.0f, v);
    if (slider->Direction() == SliderDirection::Vertical) slider->SetLowValue(v);
    else slider->SetHighValue(v);
}

ScrollView::ScrollView(ScrollViewMode m) : mode(m) {
    AddClass("ui-scroll-view");
    contentAndVertical = std::make_shared<Element>();
    contentAndVertical->AddClass("ui-scroll-view__content-and-vertical-scroll-container");
    contentAndVertical->Style().SetFlexDirection(FlexDirection::Row);
    contentAndVertical->Style().SetFlexGrow(1);
    contentAndVertical->Style().SetFlexShrink(1);
    viewport = std::make_shared<Element>();
    viewport->AddClass("ui-scroll-view__content-viewport");
    viewport->Style().SetOverflow(Overflow::Hidden);
    viewport->Style().SetFlexGrow(1);
    viewport->Style().SetFlexShrink(1);
    content = std::make_shared<Element>();
    content->AddClass("ui-scroll-view__content-container");
    content->Style().SetFlexShrink(0);
    vertical = std::make_shared<Scroller>(SliderDirection::Vertical);
    vertical->AddClass("ui-scroll-view__vertical-scroller");
    horizontal = std::make_shared<Scroller>(SliderDirection::Horizontal);
    horizontal->AddClass("ui-scroll-view__horizontal-scroller");
    viewport->HierarchyAdd(content);
    contentAndVertical->HierarchyAdd(viewport);
    contentAndVertical->HierarchyAdd(vertical);
    HierarchyAdd(contentAndVertical);
    HierarchyAdd(horizontal);
    SetContentContainer(content.get());
    SetMode(m);

    auto refresh = [this](GeometryChangedEvent&) { Refresh(); };
    viewport->RegisterCallback<GeometryChangedEvent>(refresh);
    content->RegisterCallback<GeometryChangedEvent>(refresh);
    vertical->GetSlider().RegisterCallback<ChangeEvent<float>>([this](ChangeEvent<float>& e) {
        if (!syncing) SetScrollOffset({offset.x, e.newValue});
        e.StopPropagation();
    });
    horizontal->GetSlider().RegisterCallback<ChangeEvent<float>>([this](ChangeEvent<float>& e) {
        if (!syncing) SetScrollOffset({e.newValue, offset.y});
        e.StopPropagation();
    });
    // the scrollers' announcements are for their own listeners, not for the view's ancestors
    RegisterCallback<ChangeEvent<float>>([this](ChangeEvent<float>& e) {
        if (e.Target() == vertical.get() || e.Target() == horizontal.get()) e.StopPropagation();
    });
    RegisterCallback<WheelEvent>([this](WheelEvent& e) {
        Vec2 before = offset;
        Vec2 d = e.delta;
        // Shift or a horizontal-only view turns the wheel sideways.
        if ((e.modifiers & kModifierShift) || mode == ScrollViewMode::Horizontal) d = {d.y + d.x, 0};
        SetScrollOffset({offset.x + d.x * wheelStep, offset.y + d.y * wheelStep});
        if (!(offset == before)) e.StopPropagation();
    });
    viewport->RegisterCallback<PointerDownEvent>([this](PointerDownEvent& e) {
        dragPointer = e.pointerId;
        dragging = false;
        dragStart = e.position;
        dragStartOffset = offset;
    });
    viewport->RegisterCallback<PointerMoveEvent>([this](PointerMoveEvent& e) {
        if (e.pointerId != dragPointer || e.pressedButtons == 0) return;
        // A child that captured the pointer (a text selection, a drag) keeps it.
        Panel* panel = GetPanel();
        Element* capturing = panel ? panel->CapturingElement(e.pointerId) : nullptr;
        if (capturing && capturing != viewport.get()) return;
        Vec2 d = e.position - dragStart;
        if (!dragging) {
            if (d.Length() <= dragThreshold) return;
            dragging = true;
            viewport->CapturePointer(e.pointerId);
            // A drag that scrolls is not a click on what was pressed.
            if (panel) panel->CancelClick(e.pointerId);
        }
        SetScrollOffset(dragStartOffset - d);
        e.StopPropagation();
    });
    viewport->RegisterCallback<PointerUpEvent>([this](PointerUpEvent& e) {
        if (e.pointerId != dragPointer) return;
        if (dragging) viewport->ReleasePointer(e.pointerId);
        dragging = false;
        dragPointer = -1;
    });
    viewport->RegisterCallback<PointerCaptureLostEvent>([this](PointerCaptureLostEvent&) { dragging = false; });
}

void ScrollView::SetMode(ScrollViewMode m) {
    mode = m;
    const bool vert = m != ScrollViewMode::Horizontal, horiz = m != ScrollViewMode::Vertical;
    // Content is as wide as the viewport unless it may scroll sideways.
    viewport->Style().SetAlignItems(horiz ? Align::FlexStart : Align::Stretch);
    content->Style().SetFlexDirection(m == ScrollViewMode::Horizontal ? FlexDirection::Row : FlexDirection::Column);
    if (!vert) verticalVisibility = ScrollerVisibility::Hidden;
    if (!horiz) horizontalVisibility = ScrollerVisibility::Hidden;
    Refresh();
}

void ScrollView::SetVerticalScrollerVisibility(ScrollerVisibility v) {
    verticalVisibility = v;
    Refresh();
}

void ScrollView::SetHorizontalScrollerVisibility(ScrollerVisibility v) {
    horizontalVisibility = v;
    Refresh();
}

void ScrollView::Refresh() {
    const Rect vp = viewport->Layout();
    const Rect ct = content->Layout();
    maxOffset = {std::max(0.0f, ct.width - vp.width), std::max(0.0f, ct.height - vp.height)};
    auto show = [](ScrollerVisibility v, float range) {
        return v == ScrollerVisibility::AlwaysVisible || (v == ScrollerVisibility::Auto && range > 0.5f);
    };
    vertical->Style().SetDisplay(show(verticalVisibility, maxOffset.y) ? DisplayStyle::Flex : DisplayStyle::None);
    horizontal->Style().SetDisplay(show(horizontalVisibility, maxOffset.x) ? DisplayStyle::Flex : DisplayStyle::None);
    syncing = true;
    vertical->SetHighValue(maxOffset.y);
    horizontal->SetHighValue(maxOffset.x);
    vertical->GetSlider().SetDraggerFraction(ct.height > 0 ? vp.height / ct.height : 1);
    horizontal->GetSlider().SetDraggerFraction(ct.width > 0 ? vp.width / ct.width : 1);
    syncing = false;
    SetScrollOffset(wanted);
}

void ScrollView::SetScrollOffset(Vec2 o) {
    if (std::isnan(o.x) || std::isnan(o.y)) return;
    wanted = o;
    o.x = std::clamp(o.x, 0.0f, maxOffset.x);
    o.y = std::clamp(o.y, 0.0f, maxOffset.y);
    offset = o;
    ApplyOffset();
}

void ScrollView::ApplyOffset() {
    content->Style().SetTranslate(Translate{Length(-offset.x), Length(-offset.y)});
    syncing = true;
    vertical->GetSlider().SetValueWithoutNotify(offset.y);
    horizontal->GetSlider().SetValueWithoutNotify(offset.x);
    syncing = false;
    // note the new offset before telling anyone: a listener may scroll again
    Vec2 previous = reported, now = offset;
    reported = now;
    if (previous.y != now.y) SendChange(*vertical, previous.y, now.y);
    if (previous.x != now.x && reported == now) SendChange(*horizontal, previous.x, now.x);
}

void ScrollView::ScrollTo(Element& child) {
    if (!content->IsAncestorOf(&child)) return;
    // Position of the child inside the unscrolled content.
    Vec2 topLeft = child.ChangeCoordinatesTo(*content, {0, 0});
    Rect vp = viewport->Layout();
    Vec2 o = offset;
    float w = child.Layout().width, h = child.Layout().height;
    if (topLeft.y < o.y) o.y = topLeft.y;
    else if (topLeft.y + h > o.y + vp.height) o.y = topLeft.y + h - vp.height;
    if (topLeft.x < o.x) o.x = topLeft.x;
    else if (topLeft.x + w > o.x + vp.width) o.x = topLeft.x + w - vp.width;
    SetScrollOffset(o);
}

}  // namespace ui
