#pragma once
#include <memory>
#include <string>

namespace ui {
class TextField;
}

namespace uikit {

// Keeps a kit text field's label translated when a caller sets it later.
class TextFieldState : public std::enable_shared_from_this<TextFieldState> {
public:
    explicit TextFieldState(ui::TextField* textField) : textField(textField) {}

    ui::TextField* textField;  // the state lives in the field's callbacks

    void Register();
    void OnLabelChanged(const std::string& newLabel);

private:
    bool applyingTranslation = false;  // the translated label is set once, never re-translated
};

}  // namespace uikit
