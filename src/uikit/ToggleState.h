#pragma once

namespace ui {
class Element;
}

namespace uikit {

// Shows the drawn check mark of a kit toggle while its value is true.
class ToggleState {
public:
    explicit ToggleState(ui::Element* checkMark) : checkMark(checkMark) {}

    ui::Element* checkMark;  // inside the toggle, whose callbacks hold the state

    void OnValueChanged(bool value);
};

}  // namespace uikit
