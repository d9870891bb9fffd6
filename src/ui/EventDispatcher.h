#pragma once
#include "ui/EventBase.h"

namespace ui {

class Element;

// Runs an event along the path root -> target: trickle-down, at target, bubble-up.
class EventDispatcher {
public:
    static void Dispatch(EventBase& e, Element* target);

private:
    static void Invoke(EventBase& e, Element& element, PropagationPhase phase);
};

}  // namespace ui
