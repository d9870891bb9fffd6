#include "uikit/DragManipulator.h"

#include "ui/Element.h"
#include "ui/InlineStyle.h"
#include "ui/Panel.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

#include <cmath>
#include <cstring>

namespace uikit {

namespace {

std::shared_ptr<ui::Element> NewOfKind(const ui::Element& source) {
    const char* kind = source.TypeName();
    if (std::strcmp(kind, "Button") == 0) return std::make_shared<ui::Button>();
    if (std::strcmp(kind, "Label") == 0) return std::make_shared<ui::Label>();
    if (std::strcmp(kind, "Image") == 0) return std::make_shared<ui::Image>();
    return std::make_shared<ui::Element>();
}

// The size in effect: the laid-out pixels once layout ran, else the declared length.
ui::Length ResolvedSize(float laidOut, const ui::Length& declared, bool laidOutValid) {
    return laidOutValid ? ui::Length::Px(laidOut) : declared;
}

}  // namespace

DragManipulator::DragManipulator(std::function<void()> onClick, bool useGhost,
                                 std::shared_ptr<ui::Element> dragElement, std::string dropId, DropCallback onDrop)
    : onClick(std::move(onClick)),
      useGhost(useGhost),
      dragElement(std::move(dragElement)),
      dropId(std::move(dropId)),
      onDrop(std::move(onDrop)) {
    activators.push_back(ui::ManipulatorActivationFilter{ui::MouseButton::Left, ui::kModifierNone, 0});
}

ui::Element* DragManipulator::GetDragElement() const {
    return dragElement ? dragElement.get() : target;
}

void DragManipulator::RegisterCallbacksOnTarget() {
    downId = target->RegisterCallback<ui::PointerDownEvent>([this](ui::PointerDownEvent& e) { OnPointerDown(e); },
                                                            ui::TrickleDown::Yes);
    moveId = target->RegisterCallback<ui::PointerMoveEvent>([this](ui::PointerMoveEvent& e) { OnPointerMove(e); });
    upId = target->RegisterCallback<ui::PointerUpEvent>([this](ui::PointerUpEvent& e) { OnPointerUp(e); });
    lostId = target->RegisterCallback<ui::PointerCaptureLostEvent>(
        [this](ui::PointerCaptureLostEvent& e) { OnPointerCaptureLost(e); });
}

void DragManipulator::UnregisterCallbacksFromTarget() {
    target->UnregisterCallback<ui::PointerDownEvent>(downId);
    target->UnregisterCallback<ui::PointerMoveEvent>(moveId);
    target->UnregisterCallback<ui::PointerUpEvent>(upId);
    target->UnregisterCallback<ui::PointerCaptureLostEvent>(lostId);
}

void DragManipulator::OnPointerDown(ui::PointerDownEvent& e) {
    if (active) {
        e.StopImmediatePropagation();
        return;
    }
    if (!CanStartManipulation(e)) return;
    ui::Element* element = GetDragElement();
    if (!element) return;
    dragging = false;
    startPointer = e.position;
    pointerId = e.pointerId;
    ui::Panel* panel = element->GetPanel();

    if (useGhost) {
        ui::Rect bound = element->WorldBound();
        startPosition = {bound.x, bound.y};
        ghost = CloneElement(*element);
        auto& gs = ghost->Style();
        gs.SetPosition(ui::Position::Absolute);
        gs.SetLeft(ui::Length::Px(startPosition.x));
        gs.SetTop(ui::Length::Px(startPosition.y));
        // on the root, so it draws above every window
        if (panel) panel->Root().HierarchyAdd(ghost);
    } else {
        ui::Element* parent = element->Parent();
        homeParent = parent ? parent->shared_from_this() : nullptr;
        homeIndex = parent ? parent->HierarchyIndexOf(element) : -1;
        if (panel && parent) {
            ui::Rect bound = element->WorldBound();
            startPosition = {bound.x, bound.y};
            auto& s = element->Style();
            s.SetWidth(ui::Length::Px(element->Layout().width));
            s.SetHeight(ui::Length::Px(element->Layout().height));
            lifted = element->shared_from_this();
            panel->Root().HierarchyAdd(lifted);
            s.SetPosition(ui::Position::Absolute);
            s.SetLeft(ui::Length::Px(startPosition.x));
            s.SetTop(ui::Length::Px(startPosition.y));
        } else {
            startPosition = {element->Layout().x, element->Layout().y};
            homeParent = nullptr;
        }
    }
    active = true;
    target->CapturePointer(pointerId);
    if (!target->HasPointerCapture(pointerId)) {
        // no capture (the target is in no panel): the press could never end, so do not start it
        active = false;
        EndPress();
        return;
    }
    e.StopImmediatePropagation();
}

void DragManipulator::OnPointerMove(ui::PointerMoveEvent& e) {
    // another finger moving over the target does not move this press
    if (!active || e.pointerId != pointerId || !target->HasPointerCapture(pointerId)) return;
    ui::Vec2 delta{e.position.x - startPointer.x, e.position.y - startPointer.y};
    if (!dragging) {
        if (std::sqrt(delta.x * delta.x + delta.y * delta.y) > kTapDistance)
            dragging = true;
        else
            return;
    }
    ui::Element* moved = useGhost ? ghost.get() : GetDragElement();
    if (!moved) return;
    moved->Style().SetLeft(ui::Length::Px(startPosition.x + delta.x));
    moved->Style().SetTop(ui::Length::Px(startPosition.y + delta.y));
    e.StopPropagation();
}

void DragManipulator::OnPointerUp(ui::PointerUpEvent& e) {
    // another finger lifting does not end this press
    if (!active || e.pointerId != pointerId || !target->HasPointerCapture(pointerId) || !CanStopManipulation(e))
        return;
    active = false;
    target->ReleasePointer(pointerId);
    e.StopPropagation();
    EndPress();
    if (!dragging) {
        if (onClick) onClick();
    } else if (onDrop) {
        onDrop(dropId, e.position);
    }
}

void DragManipulator::OnPointerCaptureLost(ui::PointerCaptureLostEvent& e) {
    // our own release at pointer up arrives here with the press already over
    if (!active || e.pointerId != pointerId) return;
    active = false;
    dragging = false;
    EndPress();
}

void DragManipulator::EndPress() {
    if (useGhost) {
        if (ghost) ghost->RemoveFromHierarchy();
        ghost.reset();
        return;
    }
    if (!homeParent || !lifted) {
        homeParent.reset();
        lifted.reset();
        return;
    }
    lifted->RemoveFromHierarchy();
    int index = homeIndex;
    if (index < 0 || index > static_cast<int>(homeParent->HierarchyChildren().size()))
        index = static_cast<int>(homeParent->HierarchyChildren().size());
    homeParent->HierarchyInsert(index, lifted);
    auto& s = lifted->Style();
    s.SetPosition(std::nullopt);
    s.SetLeft(std::nullopt);
    s.SetTop(std::nullopt);
    s.SetWidth(std::nullopt);
    s.SetHeight(std::nullopt);
    homeParent.reset();
    lifted.reset();
}

std::shared_ptr<ui::Element> DragManipulator::CloneElement(const ui::Element& source) {
    auto copy = NewOfKind(source);
    copy->SetPickingMode(ui::PickingMode::Ignore);
    const ui::ResolvedStyle& r = source.Resolved();
    const ui::Rect& laid = source.Layout();
    const bool laidOut = laid.width > 0 || laid.height > 0;
    auto& s = copy->Style();
    s.SetVisibility(r.ink.visibility);
    s.SetPosition(r.box.position);
    s.SetWidth(ResolvedSize(laid.width, r.box.width, laidOut));
    s.SetHeight(ResolvedSize(laid.height, r.box.height, laidOut));
    s.SetBackgroundColor(r.paint.backgroundColor);
    s.SetBackgroundImage(r.paint.backgroundImage);
    s.SetBackgroundImageTint(r.paint.backgroundImageTint);
    s.SetOpacity(r.paint.opacity);
    s.SetBorderTopWidth(r.box.borderTopWidth);
    s.SetBorderLeftWidth(r.box.borderLeftWidth);
    s.SetBorderRightWidth(r.box.borderRightWidth);
    s.SetBorderBottomWidth(r.box.borderBottomWidth);
    s.SetBorderTopLeftRadius(r.paint.borderTopLeftRadius);
    s.SetBorderTopRightRadius(r.paint.borderTopRightRadius);
    s.SetBorderBottomLeftRadius(r.paint.borderBottomLeftRadius);
    s.SetBorderBottomRightRadius(r.paint.borderBottomRightRadius);
    s.SetBorderTopColor(r.paint.borderTopColor);
    s.SetBorderLeftColor(r.paint.borderLeftColor);
    s.SetBorderRightColor(r.paint.borderRightColor);
    s.SetBorderBottomColor(r.paint.borderBottomColor);

    auto* sourceImage = dynamic_cast<const ui::Image*>(&source);
    if (auto* image = dynamic_cast<ui::Image*>(copy.get()); image && sourceImage) {
        image->SetImage(sourceImage->GetImage());
        image->SetScaleMode(sourceImage->GetScaleMode());
    }
    auto* sourceText = dynamic_cast<const ui::Label*>(&source);
    if (auto* text = dynamic_cast<ui::Label*>(copy.get()); text && sourceText) {
        // copied as shown: not translated again
        text->SetTextWithoutNotify(sourceText->Text());
        s.SetColor(r.ink.color);
        s.SetFontSize(r.text.fontSize);
        s.SetFont(r.text.font);
        s.SetTextAlign(r.ink.textAlign);
    }
    for (const auto& child : source.HierarchyChildren()) copy->HierarchyAdd(CloneElement(*child));
    return copy;
}

}  // namespace uikit
