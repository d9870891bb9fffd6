#pragma once
#include "ui/controls/Label.h"

namespace ui {

// A labelled boolean: parts "ui-toggle__label" (Label), "ui-toggle__input" and "ui-toggle__checkmark".
// Raises ChangeEvent<bool> when the value changes.
class Toggle : public Element {
public:
    explicit Toggle(std::string label = {}, bool value = false);
    const char* TypeName() const override { return "Toggle"; }

    bool Value() const { return value; }
    void SetValue(bool v);
    void SetValueWithoutNotify(bool v);
    Label& LabelElement() { return *label; }
    Element& Input() { return *input; }
    Element& Checkmark() { return *checkmark; }

protected:
    Toggle(std::string label, bool value, const char* block);
    virtual void OnActivated() { SetValue(!value); }
    void UpdateCheckmark();

private:
    bool value = false;
    std::shared_ptr<Label> label;
    std::shared_ptr<Element> input;
    std::shared_ptr<Element> checkmark;
};

// A boolean that clicking only ever sets to true; a caller groups several of them.
class RadioButton : public Toggle {
public:
    explicit RadioButton(std::string label = {}, bool value = false);
    const char* TypeName() const override { return "RadioButton"; }

protected:
    void OnActivated() override { SetValue(true); }
};

}  // namespace ui
