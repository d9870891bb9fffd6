#include "hud/InterfaceSettingsSection.h"

#include "engine/Math.h"
#include "hud/CurrenciesBox.h"
#include "hud/MapZoomSlider.h"
#include "hud/Settings.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::UIFactory;

namespace {

std::shared_ptr<ui::Toggle> CreateToggleRow(const std::string& label, bool value, void (*onChange)(bool)) {
    auto toggle = UIFactory::CreateToggle(label, value);
    toggle->Style().SetMarginBottom(ui::Length::Px(8));
    ui::Toggle* self = toggle.get();
    toggle->RegisterCallback<ui::ChangeEvent<bool>>([self, onChange](ui::ChangeEvent<bool>& e) {
        if (e.Target() == self) onChange(e.newValue);
    });
    return toggle;
}

}  // namespace

void InterfaceSettingsSection::ZoomSliderState::OnSliderValueChanged(float value) {
    if (!suppressChange) MapZoomSlider::SetZoom(value);
}

void InterfaceSettingsSection::ZoomSliderState::OnZoomChanged(float zoom) {
    auto shown = slider.lock();
    if (!shown || engine::Approximately(zoom, shown->Value())) return;
    suppressChange = true;
    shown->SetValue(zoom);
    suppressChange = false;
}

void InterfaceSettingsSection::ZoomSliderState::Attach() {
    OnZoomChanged(MapZoomSlider::GetSavedZoom());
    if (zoomListener) return;
    zoomListener = MapZoomSlider::AddZoomChangedListener([self = weak_from_this()](float zoom) {
        if (auto state = self.lock()) state->OnZoomChanged(zoom);
    });
}

void InterfaceSettingsSection::ZoomSliderState::Detach() {
    if (!zoomListener) return;
    MapZoomSlider::RemoveZoomChangedListener(*zoomListener);
    zoomListener.reset();
}

std::shared_ptr<ui::Element> InterfaceSettingsSection::Build() {
    auto section = std::make_shared<ui::Element>();
    section->Style().SetWidth(ui::Length::Percent(100));
    section->Style().SetMarginTop(ui::Length::Px(18));
    section->Add(Settings::CreateSectionHeading("UI"));
    section->Add(CreateToggleRow("Show gold/pearls on map:", CurrenciesBox::IsShownOnMap(), &CurrenciesBox::SetShownOnMap));
    section->Add(CreateToggleRow("Show map zoom on map:", MapZoomSlider::IsShownOnMap(), &MapZoomSlider::SetShownOnMap));

    UIFactory::SliderOptions options;
    options.label = "Map zoom:";
    options.low = MapZoomSlider::MinZoom;
    options.high = MapZoomSlider::MaxZoom;
    options.value = MapZoomSlider::GetSavedZoom();
    options.inlineValue = true;
    auto [row, slider] = UIFactory::CreateSlider(options);
    row->Style().SetPaddingTop(ui::Length::Px(0));
    section->Add(row);

    auto state = std::make_shared<ZoomSliderState>();
    state->slider = slider;
    ui::Slider* self = slider.get();
    slider->RegisterCallback<ui::ChangeEvent<float>>([state, self](ui::ChangeEvent<float>& e) {
        if (e.Target() == self) state->OnSliderValueChanged(e.newValue);
    });
    // the zoom is heard only while the section is on a panel, so a dropped window leaves no listener behind
    section->RegisterCallback<ui::AttachToPanelEvent>([state](ui::AttachToPanelEvent&) { state->Attach(); });
    section->RegisterCallback<ui::DetachFromPanelEvent>([state](ui::DetachFromPanelEvent&) { state->Detach(); });
    return section;
}

}  // namespace hud
