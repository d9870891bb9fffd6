#pragma once
#include "ui/Types.h"
#include "ui/layout/FlexItem.h"

namespace ui {

class Element;

namespace flex {

// Sets a child's layout rectangle and queues its geometry-changed event when it moved or resized.
void SetChildRect(Element& child, const Rect& r);

// Places and lays out the absolutely positioned children of a container whose border box has the given
// size: against its padding box by their insets, and on an axis without insets where the container would
// put them as its sole flex item.
void LayoutAbsolutelyPositionedChildren(Element& container, Vec2 size, const BoxMetrics& containerBox);

}  // namespace flex
}  // namespace ui
