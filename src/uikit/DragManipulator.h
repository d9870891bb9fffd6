#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/Element.h"
#include "ui/Manipulator.h"

namespace uikit {

// Turns a press on an element into a tap (released within 6 px of where it began) or a drag: a copy of the
// element (the ghost) follows the pointer above the whole interface, or the element itself is lifted, and
// the release calls the drop callback with the drop id and the pointer position in panel coordinates.
class DragManipulator : public ui::PointerManipulator {
public:
    using DropCallback = std::function<void(const std::string& dropId, ui::Vec2 position)>;
    static constexpr float kTapDistance = 6;

    DragManipulator(std::function<void()> onClick, bool useGhost, std::shared_ptr<ui::Element> dragElement,
                    std::string dropId, DropCallback onDrop);

    ui::Element* GetDragElement() const;
    // A visual copy of the element and its children (sizes, colours, images, texts), ignoring the pointer.
    static std::shared_ptr<ui::Element> CloneElement(const ui::Element& source);

    bool IsActive() const { return active; }
    bool IsDragging() const { return dragging; }
    const std::shared_ptr<ui::Element>& Ghost() const { return ghost; }

    void RegisterCallbacksOnTarget() override;
    void UnregisterCallbacksFromTarget() override;

private:
    void OnPointerDown(ui::PointerDownEvent& e);
    void OnPointerMove(ui::PointerMoveEvent& e);
    void OnPointerUp(ui::PointerUpEvent& e);
    void OnPointerCaptureLost(ui::PointerCaptureLostEvent& e);
    // Puts the ghost or the lifted element away, so nothing of the press stays on screen.
    void EndPress();

    std::function<void()> onClick;
    bool useGhost;
    std::shared_ptr<ui::Element> dragElement;
    std::string dropId;
    DropCallback onDrop;
    ui::Vec2 startPointer{};
    ui::Vec2 startPosition{};
    std::shared_ptr<ui::Element> ghost;
    std::shared_ptr<ui::Element> homeParent;
    int homeIndex = -1;
    std::shared_ptr<ui::Element> lifted;  // the element of an in-place drag while it sits on the root
    bool active = false;
    int pointerId = -1;
    bool dragging = false;

    ui::CallbackId downId = 0, moveId = 0, upId = 0, lostId = 0;
};

}  // namespace uikit
