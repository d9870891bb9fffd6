#include "uikit/SelectableTileState.h"

#include "uikit/UIFactory.h"

#include "ui/Events.h"
#include "ui/InlineStyle.h"

#include <memory>

namespace uikit {

void SelectableTileState::Register() {
    // the tile's callbacks own the state; it points back at the tile only by address
    auto self = std::make_shared<SelectableTileState>(*this);
    tile->RegisterCallback<ui::PointerEnterEvent>([self](ui::PointerEnterEvent&) { self->OnEnter(); });
    tile->RegisterCallback<ui::FocusEvent>([self](ui::FocusEvent&) { self->OnEnter(); });
    tile->RegisterCallback<ui::PointerLeaveEvent>([self](ui::PointerLeaveEvent&) { self->OnLeave(); });
    tile->RegisterCallback<ui::BlurEvent>([self](ui::BlurEvent&) { self->OnLeave(); });
    tile->RegisterCallback<ui::GeometryChangedEvent>([self](ui::GeometryChangedEvent&) { self->OnGeometryChanged(); });
}

void SelectableTileState::OnEnter() {
    UIFactory::SetOpacityShown(highlight, true);
}

void SelectableTileState::OnLeave() {
    UIFactory::SetOpacityShown(highlight, getSelected && getSelected() == tile);
}

void SelectableTileState::OnGeometryChanged() {
    captionBox->Style().SetWidth(ui::Length::Px(tile->Layout().width - 5));
}

}  // namespace uikit
