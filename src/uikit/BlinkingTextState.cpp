#include "uikit/BlinkingTextState.h"

#include "ui/InlineStyle.h"
#include "ui/controls/Label.h"

namespace uikit {

BlinkingTextState::BlinkingTextState(ui::Label* text, ui::Color colorA, ui::Color colorB)
    : text(text), colorA(colorA), colorB(colorB) {}

void BlinkingTextState::Blink() {
    if (text->Resolved().ink.visibility == ui::Visibility::Hidden) return;
    phase = !phase;
    text->Style().SetColor(phase ? colorA : colorB);
}

}  // namespace uikit
