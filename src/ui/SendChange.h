#pragma once
#include <utility>

#include "ui/Element.h"
#include "ui/Events.h"

namespace ui {

// Raises the change event every value control sends after a real change of its value.
template <class T>
void SendChange(Element& control, T previous, T next) {
    ChangeEvent<T> e;
    e.previousValue = std::move(previous);
    e.newValue = std::move(next);
    control.SendEvent(e);
}

}  // namespace ui
