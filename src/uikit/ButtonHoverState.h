#pragma once
#include "ui/StyleTypes.h"

#include <memory>
#include <string>

namespace ui {
class Button;
}

namespace uikit {

// Swaps a kit button between its normal and hover sprites, and keeps a text set on the button translated.
// Lives in the button's callbacks, as long as the button.
class ButtonHoverState : public std::enable_shared_from_this<ButtonHoverState> {
public:
    ButtonHoverState(ui::Button* button, ui::Background hoverBackground, ui::Background normalBackground);

    ui::Button* button;
    ui::Background hoverBackground;
    ui::Background normalBackground;

    // Registers enter and leave on the button.
    void RegisterHover();
    // Registers the text-change rule on the button.
    void RegisterTextChanged();

    void OnMouseEnter();
    void OnMouseLeave();
    void OnTextChanged(const std::string& newText);

private:
    // set while the translated text is written back, so a table that maps a translation to yet another
    // translatable text cannot start an endless chain of changes
    bool applyingTranslation = false;
};

}  // namespace uikit
