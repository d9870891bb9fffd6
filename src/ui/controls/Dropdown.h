#pragma once
#include <vector>

#include "ui/controls/Label.h"

namespace ui {

// Picks one of a list of texts. Parts: "ui-dropdown__label" (Label), "ui-dropdown__input" (the box with the
// chosen text "ui-dropdown__text" and the arrow "ui-dropdown__arrow"). Clicking the box opens a list
// ("ui-dropdown__popup" with "ui-dropdown__item" rows) over the panel's root; a click outside closes it.
// Raises ChangeEvent<std::string> for the value and ChangeEvent<int> for the index.
class Dropdown : public Element {
public:
    Dropdown(std::string label = {}, std::vector<std::string> choices = {}, int index = -1);
    ~Dropdown() override;
    const char* TypeName() const override { return "Dropdown"; }

    const std::vector<std::string>& Choices() const { return choices; }
    void SetChoices(std::vector<std::string> c);
    int Index() const { return index; }
    void SetIndex(int i);
    void SetIndexWithoutNotify(int i);
    std::string Value() const;
    void SetValue(const std::string& v);

    Label& LabelElement() { return *label; }
    Element& Input() { return *input; }
    Label& TextElement() { return *text; }

    void OpenPopup();
    void ClosePopup();
    bool IsPopupOpen() const { return popup != nullptr; }
    Element* Popup() const { return popup.get(); }

protected:
    void OnDetached() override { ClosePopup(); }

private:
    void UpdateText();
    std::vector<std::string> choices;
    int index = -1;
    std::shared_ptr<Label> label, text;
    std::shared_ptr<Element> input, arrow, popup;
};

}  // namespace ui
