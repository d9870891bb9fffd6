#pragma once

namespace ui {
class Element;
class MeshGenerationContext;
class RadioButton;
}

namespace uikit {

// The painted indicator of a kit radio row: a brown ring around a dark disc, with a gold dot when checked.
class RadioRowState {
public:
    RadioRowState(ui::Element* indicator, ui::RadioButton* radio) : indicator(indicator), radio(radio) {}

    ui::Element* indicator;
    bool isChecked = false;
    ui::RadioButton* radio;

    void OnRowClicked();
    void OnValueChanged(bool value);
    void DrawIndicator(ui::MeshGenerationContext& context);
};

}  // namespace uikit
