#include "uikit/ToggleState.h"

#include "ui/Element.h"
#include "ui/InlineStyle.h"

namespace uikit {

void ToggleState::OnValueChanged(bool value) {
    checkMark->Style().SetDisplay(value ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
}

}  // namespace uikit
