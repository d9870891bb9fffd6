#pragma once
#include "ui/Events.h"
#include "ui/controls/Label.h"

namespace ui {

class TextFieldText;

// Single-line text entry: parts "ui-text-field__label" (Label), "ui-text-field__input" (clips) and
// "ui-text-field__text" (shows the value, the placeholder when empty, or the mask). Keyboard and SDL text
// input while focused; caret, selection and the clipboard. Raises ChangeEvent<std::string> on value changes.
class TextField : public Element {
public:
    explicit TextField(std::string label = {}, std::string value = {});
    ~TextField() override;
    const char* TypeName() const override { return "TextField"; }
    bool TakesKeyboard() const override { return !readOnly; }
    // One line: Enter and the vertical keys edit nothing.
    bool LeavesKeyToActions(int key) const override;

    const std::string& Value() const { return value; }
    void SetValue(std::string v);
    void SetValueWithoutNotify(std::string v);
    const std::string& Placeholder() const { return placeholder; }
    void SetPlaceholder(std::string p);
    void SetLabel(std::string text);
    bool IsPassword() const { return password; }
    void SetPassword(bool on);
    char32_t maskChar = U'*';
    int maxLength = -1;  // in characters; -1 = no limit
    bool readOnly = false;

    // Caret and selection, in characters; the selection runs between anchor and caret.
    int CaretIndex() const { return caret; }
    int SelectionAnchor() const { return anchor; }
    void SelectRange(int anchorIndex, int caretIndex);
    void SelectAll();
    void SelectNone();
    bool HasSelection() const { return caret != anchor; }
    std::string SelectedText() const;

    Label& LabelElement() { return *label; }
    Element& Input() { return *input; }
    Label& TextElement();

private:
    friend class TextFieldText;
    void InsertText(const std::u32string& s);
    void DeleteSelection();
    void HandleKey(KeyDownEvent& e);
    void Refresh();
    int Length() const;
    int IndexAt(Vec2 panelPoint);

    std::string value, placeholder;
    bool password = false;
    int caret = 0, anchor = 0;
    bool selecting = false;
    std::shared_ptr<Label> label;
    std::shared_ptr<Element> input;
    std::shared_ptr<TextFieldText> text;
};

}  // namespace ui
