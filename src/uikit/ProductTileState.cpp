#include "uikit/ProductTileState.h"

#include "uikit/UIFactory.h"

#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Label.h"

#include <memory>

namespace uikit {

void ProductTileState::Register() {
    auto self = std::make_shared<ProductTileState>(*this);
    tile->RegisterCallback<ui::PointerEnterEvent>([self](ui::PointerEnterEvent&) { self->OnEnter(); });
    tile->RegisterCallback<ui::FocusEvent>([self](ui::FocusEvent&) { self->OnEnter(); });
    tile->RegisterCallback<ui::PointerLeaveEvent>([self](ui::PointerLeaveEvent&) { self->OnLeave(); });
    tile->RegisterCallback<ui::BlurEvent>([self](ui::BlurEvent&) { self->OnLeave(); });
    tile->RegisterCallback<ui::GeometryChangedEvent>([self](ui::GeometryChangedEvent&) { self->OnGeometryChanged(); });
}

void ProductTileState::OnEnter() {
    caption->Style().SetColor(UIFactory::kGold);
}

void ProductTileState::OnLeave() {
    caption->Style().SetColor(UIFactory::kTextWhite);
}

void ProductTileState::OnGeometryChanged() {
    captionBox->Style().SetWidth(ui::Length::Px(tile->Layout().width - 5));
}

}  // namespace uikit
