#include "uikit/TextFieldState.h"

#include "uikit/UIFactory.h"

#include "ui/Events.h"
#include "ui/controls/TextField.h"

namespace uikit {

void TextFieldState::Register() {
    auto self = shared_from_this();
    ui::Label* label = &textField->LabelElement();
    label->RegisterCallback<ui::ChangeEvent<std::string>>([self, label](ui::ChangeEvent<std::string>& e) {
        if (e.Target() == label) self->OnLabelChanged(e.newValue);
    });
}

void TextFieldState::OnLabelChanged(const std::string& newLabel) {
    if (applyingTranslation || textField->HasClass(UIFactory::kNoTranslateClass)) return;
    std::string translated = UIFactory::TranslateOrKeep(newLabel);
    if (translated == newLabel) return;
    applyingTranslation = true;
    textField->SetLabel(std::move(translated));
    applyingTranslation = false;
}

}  // namespace uikit
