#include "ui/controls/Toggle.h"

#include <string>

#include "ui/Events.h"
#include "ui/SendChange.h"

namespace ui {

Toggle::Toggle(std::string labelText, bool v) : Toggle(std::move(labelText), v, "ui-toggle") {}

Toggle::Toggle(std::string labelText, bool v, const char* block) : value(v) {
    const std::string b = block;
    AddClass(b);
    SetFocusable(true);
    Style().SetFlexDirection(FlexDirection::Row);
    Style().SetAlignItems(Align::Center);
    label = std::make_shared<Label>(std::move(labelText));
    label->AddClass(b + "__label");
    label->SetPickingMode(PickingMode::Ignore);
    label->Style().SetMarginRight(6);
    label->SetHideWhenEmpty(true);
    input = std::make_shared<Element>();
    input->AddClass(b + "__input");
    input->SetPickingMode(PickingMode::Ignore);
    input->Style().SetFlexDirection(FlexDirection::Row);
    input->Style().SetAlignItems(Align::Center);
    checkmark = std::make_shared<Element>();
    checkmark->AddClass(b + "__checkmark");
    checkmark->SetPickingMode(PickingMode::Ignore);
    checkmark->Style().SetSize(16, 16);
    checkmark->Style().SetBorderWidth(1);
    checkmark->Style().SetBorderColor(Color{0.4f, 0.4f, 0.4f, 1});
    checkmark->Style().SetBackgroundColor(Color{1, 1, 1, 1});
    if (b == "ui-radio-button") checkmark->Style().SetBorderRadius(Pct(50));
    input->HierarchyAdd(checkmark);
    HierarchyAdd(label);
    HierarchyAdd(input);
    UpdateCheckmark();
    RegisterCallback<ClickEvent>([this](ClickEvent&) {
        if (EnabledInHierarchy()) OnActivated();
    });
    RegisterCallback<NavigationSubmitEvent>([this](NavigationSubmitEvent& e) {
        OnActivated();
        e.StopPropagation();
    });
}

void Toggle::SetValue(bool v) {
    if (v == value) return;
    bool previous = value;
    SetValueWithoutNotify(v);
    SendChange(*this, previous, v);
}

void Toggle::SetValueWithoutNotify(bool v) {
    value = v;
    UpdateCheckmark();
}

void Toggle::UpdateCheckmark() {
    checkmark->Style().SetBackgroundColor(value ? Color{0.25f, 0.5f, 0.9f, 1} : Color{1, 1, 1, 1});
}

RadioButton::RadioButton(std::string labelText, bool v) : Toggle(std::move(labelText), v, "ui-radio-button") {}

}  // namespace ui
