#include "uikit/ButtonHoverState.h"

#include "uikit/UIFactory.h"

#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"

namespace uikit {

ButtonHoverState::ButtonHoverState(ui::Button* button, ui::Background hoverBackground,
                                   ui::Background normalBackground)
    : button(button), hoverBackground(std::move(hoverBackground)), normalBackground(std::move(normalBackground)) {}

void ButtonHoverState::RegisterHover() {
    auto self = shared_from_this();
    button->RegisterCallback<ui::PointerEnterEvent>([self](ui::PointerEnterEvent&) { self->OnMouseEnter(); });
    button->RegisterCallback<ui::PointerLeaveEvent>([self](ui::PointerLeaveEvent&) { self->OnMouseLeave(); });
}

void ButtonHoverState::RegisterTextChanged() {
    auto self = shared_from_this();
    button->RegisterCallback<ui::ChangeEvent<std::string>>([self](ui::ChangeEvent<std::string>& e) {
        // children's texts bubble up here too
        if (e.Target() == self->button) self->OnTextChanged(e.newValue);
    });
}

void ButtonHoverState::OnMouseEnter() {
    if (button->EnabledInHierarchy()) button->Style().SetBackgroundImage(hoverBackground);
}

void ButtonHoverState::OnMouseLeave() {
    button->Style().SetBackgroundImage(normalBackground);
}

void ButtonHoverState::OnTextChanged(const std::string& newText) {
    if (applyingTranslation || button->HasClass(UIFactory::kNoTranslateClass)) return;
    std::string translated = UIFactory::TranslateOrKeep(newText);
    if (translated == newText) return;
    applyingTranslation = true;
    button->SetText(std::move(translated));
    applyingTranslation = false;
}

}  // namespace uikit
