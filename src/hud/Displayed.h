#pragma once
#include "ui/Element.h"
#include "ui/InlineStyle.h"

namespace hud {

// Shows (display flex) or hides (display none) an element; none is no element.
inline void SetDisplayed(ui::Element* element, bool shown) {
    if (element) element->Style().SetDisplay(shown ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
}

}  // namespace hud
