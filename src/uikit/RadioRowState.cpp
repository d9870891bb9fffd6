#include "uikit/RadioRowState.h"

#include "uikit/UIFactory.h"

#include "ui/MeshGenerationContext.h"
#include "ui/controls/Toggle.h"

namespace uikit {

void RadioRowState::OnRowClicked() {
    radio->SetValue(true);
}

void RadioRowState::OnValueChanged(bool value) {
    isChecked = value;
    indicator->MarkDirtyRepaint();
}

void RadioRowState::DrawIndicator(ui::MeshGenerationContext& context) {
    ui::Rect r = indicator->ContentRect();
    ui::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    ui::Painter2D& painter = context.Painter();
    UIFactory::FillCircle(13, UIFactory::kBrown, painter, centre);
    UIFactory::FillCircle(11, UIFactory::kDarkFill, painter, centre);
    if (isChecked) UIFactory::FillCircle(6, UIFactory::kGold, painter, centre);
}

}  // namespace uikit
