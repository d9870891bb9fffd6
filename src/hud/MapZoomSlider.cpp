#include "hud/MapZoomSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/SettingsStore.h"
#include "hud/Displayed.h"
#include "scene/FixedWorldCamera.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Slider.h"
#include "uikit/UIFactory.h"

namespace hud {

float MapZoomSlider::GetSavedZoom() {
    const float stored = engine::SettingsStore::Current().GetFloat(ZoomPrefKey, kDefaultZoom);
    // a settings file is edited by hand too: what is no number is the default
    return std::isfinite(stored) ? std::clamp(stored, MinZoom, MaxZoom) : kDefaultZoom;
}

bool MapZoomSlider::IsShownOnMap() { return engine::SettingsStore::Current().GetInt(ShowOnMapPrefKey, 1) == 1; }

void MapZoomSlider::SetShownOnMap(bool shown) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetInt(ShowOnMapPrefKey, shown ? 1 : 0);
    store.Save();
    if (instance) SetDisplayed(instance->container.get(), shown);
}

void MapZoomSlider::SetZoom(float value) {
    const float z = std::isfinite(value)
                        ? static_cast<float>(engine::RoundHalfToEven(std::clamp(value, MinZoom, MaxZoom)))
                        : kDefaultZoom;
    scene::FixedWorldCamera::targetWorldUnits = z;
    if (slider && !engine::Approximately(slider->Value(), z)) {
        // the slider snaps to the whole number without coming back here
        suppressChange = true;
        slider->SetValue(z);
        suppressChange = false;
    }
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetFloat(ZoomPrefKey, z);
    store.Save();
    if (zoomChanged.HasHandlers()) zoomChanged.Raise(z);
    if (instance && instance->zoomApplied.HasHandlers()) instance->zoomApplied.Raise();
}

void MapZoomSlider::OnSliderValueChanged(float value) {
    if (!suppressChange) SetZoom(value);
}

engine::Event<float>::Id MapZoomSlider::AddZoomChangedListener(std::function<void(float)> listener) {
    return zoomChanged.Add(std::move(listener));
}

engine::Event<float>::Id MapZoomSlider::AddZoomChangedListener(const engine::Lifetime* owner,
                                                               std::function<void(float)> listener) {
    return zoomChanged.Add(owner, std::move(listener));
}

void MapZoomSlider::RemoveZoomChangedListener(engine::Event<float>::Id id) { zoomChanged.Remove(id); }

engine::Event<>::Id MapZoomSlider::AddZoomAppliedListener(std::function<void()> listener) {
    return zoomApplied.Add(std::move(listener));
}

void MapZoomSlider::RemoveZoomAppliedListener(engine::Event<>::Id id) { zoomApplied.Remove(id); }

void MapZoomSlider::ResetState() {
    instance = nullptr;
    suppressChange = false;
    slider.reset();
    zoomChanged.Clear();
}

void MapZoomSlider::Awake() {
    uikit::UIFactory::SliderOptions options;
    options.low = MinZoom;
    options.high = MaxZoom;
    options.value = GetSavedZoom();
    options.vertical = true;
    options.inlineValue = false;
    auto parts = uikit::UIFactory::CreateSlider(options);
    container = parts.row;
    instance = this;
    slider = parts.slider;

    auto& s = container->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Px(50));
    s.SetBottom(ui::Length::Px(60));
    SetDisplayed(container.get(), IsShownOnMap());

    // until the first move the camera takes the saved value as it is
    scene::FixedWorldCamera::targetWorldUnits = slider->Value();

    ui::Slider* own = slider.get();
    slider->RegisterCallback<ui::ChangeEvent<float>>([own](ui::ChangeEvent<float>& e) {
        if (e.Target() == own) OnSliderValueChanged(e.newValue);
    });
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(container);
}

void MapZoomSlider::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    slider.reset();
}

}  // namespace hud
