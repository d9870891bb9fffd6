#include "ui/Manipulator.h"

namespace ui {

void Manipulator::SetTarget(Element* t) {
    if (target == t) return;
    if (target) UnregisterCallbacksFromTarget();
    target = t;
    if (target) RegisterCallbacksOnTarget();
}

}  // namespace ui
