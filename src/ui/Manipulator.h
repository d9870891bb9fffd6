#pragma once
#include <vector>

#include "ui/Events.h"

namespace ui {

class Element;

// Behaviour attached to an element (drag, press and hold...). The element registers it on AddManipulator
// and unregisters it on RemoveManipulator.
class Manipulator {
public:
    virtual ~Manipulator() = default;
    Element* Target() const { return target; }
    // Moves the manipulator to another element (null detaches it).
    void SetTarget(Element* t);

protected:
    virtual void RegisterCallbacksOnTarget() = 0;
    virtual void UnregisterCallbacksFromTarget() = 0;
    Element* target = nullptr;
};

// Which button, modifiers and click count start a manipulation.
struct ManipulatorActivationFilter {
    MouseButton button = MouseButton::Left;
    unsigned modifiers = kModifierNone;
    int clickCount = 0;  // 0 = any
    bool Matches(int eventButton, unsigned eventModifiers, int eventClickCount) const {
        return eventButton == static_cast<int>(button) && eventModifiers == modifiers &&
               (clickCount == 0 || eventClickCount >= clickCount);
    }
};

// A manipulator of pointer input with activation filters (an empty list accepts everything).
class PointerManipulator : public Manipulator {
public:
    std::vector<ManipulatorActivationFilter> activators;

    template <class E>
    bool CanStartManipulation(const E& e) {
        if (activators.empty()) return true;
        for (const auto& f : activators) {
            if (f.Matches(e.button, e.modifiers, e.clickCount)) {
                currentActivator = f;
                return true;
            }
        }
        return false;
    }
    // The release matches the button that started the manipulation.
    template <class E>
    bool CanStopManipulation(const E& e) const {
        return activators.empty() || e.button == static_cast<int>(currentActivator.button);
    }

protected:
    ManipulatorActivationFilter currentActivator;
};

}  // namespace ui
