#pragma once
#include "ui/controls/Label.h"

namespace ui {

class TextField;

// The text part of a text field: value, placeholder or mask, with caret and selection, scrolled sideways so
// the caret stays in view.
class TextFieldText : public Label {
public:
    explicit TextFieldText(TextField& owner);
    void PaintContent(PaintContext& ctx) override;
    void Changed() { InvalidateText(); }
    // Pen position of a character index in the shown text.
    float CaretX(int index);
    float scrollX = 0;

protected:
    std::string DisplayText() const override;

private:
    TextField& owner;
};

}  // namespace ui
