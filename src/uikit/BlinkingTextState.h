#pragma once
#include "ui/Types.h"

namespace ui {
class Label;
}

namespace uikit {

// Alternates a shown text between two colours on each tick of its element's schedule.
class BlinkingTextState {
public:
    BlinkingTextState(ui::Label* text, ui::Color colorA, ui::Color colorB);

    ui::Label* text;  // the state lives in the text's schedule
    bool phase = false;
    ui::Color colorA;
    ui::Color colorB;

    static constexpr double kIntervalMs = 500;
    void Blink();
};

}  // namespace uikit
