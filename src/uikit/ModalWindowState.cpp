#include "uikit/ModalWindowState.h"

#include "ui/Element.h"
#include "ui/ElementScheduler.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"

namespace uikit {

ModalWindowState::ModalWindowState(ui::Element* window, std::shared_ptr<ui::Element> backdrop)
    : window(window), backdrop(std::move(backdrop)) {}

void ModalWindowState::Register() {
    auto self = shared_from_this();
    window->RegisterCallback<ui::GeometryChangedEvent>([self](ui::GeometryChangedEvent&) { self->OnGeometryChanged(); });
    window->RegisterCallback<ui::DetachFromPanelEvent>([self](ui::DetachFromPanelEvent&) { self->OnWindowDetached(); });
    window->Schedule().Execute([self] { self->FollowParent(); })->Every(0);
}

void ModalWindowState::FollowParent() {
    ui::Element* parent = window->Parent();
    if (parent && backdrop->Parent() != parent) OnGeometryChanged();
}

void ModalWindowState::Close() {
    window->Style().SetDisplay(ui::DisplayStyle::None);
}

void ModalWindowState::OnGeometryChanged() {
    ui::Element* parent = window->Parent();
    if (!parent) {
        backdrop->RemoveFromHierarchy();
        return;
    }
    parent->HierarchyAdd(backdrop);
    window->BringToFront();
    bool hidden = window->Resolved().box.display == ui::DisplayStyle::None;
    backdrop->Style().SetDisplay(hidden ? ui::DisplayStyle::None : ui::DisplayStyle::Flex);
}

void ModalWindowState::OnWindowDetached() {
    backdrop->RemoveFromHierarchy();
}

}  // namespace uikit
