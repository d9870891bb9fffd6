#include "hud/MapZoomSlider.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/SettingsStore.h"
#include "scene/FixedWorldCamera.h"
#include "ui/Element.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Slider.h"

namespace hud {

float MapZoomSlider::GetSavedZoom() {
    float stored = engine::SettingsStore::Current().GetFloat(ZoomPrefKey, kDefaultZoom);
    if (std::isnan(stored)) return kDefaultZoom;
    return std::clamp(stored, MinZoom, MaxZoom);
}

bool MapZoomSlider::IsShownOnMap() { return engine::SettingsStore::Current().GetInt(ShowOnMapPrefKey, 1) == 1; }

void MapZoomSlider::SetShownOnMap(bool shown) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetInt(ShowOnMapPrefKey, shown ? 1 : 0);
    store.Save();
    if (container) container->Style().SetDisplay(shown ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
}

void MapZoomSlider::SetZoom(float value) {
    if (std::isnan(value)) return;
    const float z = static_cast<float>(engine::RoundHalfToEven(std::clamp(value, MinZoom, MaxZoom)));
    scene::FixedWorldCamera::targetWorldUnits = z;
    if (slider && !engine::Approximately(slider->Value(), z)) {
        suppressChange = true;
        slider->SetValue(z);
        suppressChange = false;
    }
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetFloat(ZoomPrefKey, z);
    store.Save();
    if (zoomChanged.HasHandlers()) zoomChanged.Raise(z);
}

engine::Event<float>::Id MapZoomSlider::AddZoomChangedListener(std::function<void(float)> listener) {
    return zoomChanged.Add(std::move(listener));
}

void MapZoomSlider::RemoveZoomChangedListener(engine::Event<float>::Id id) { zoomChanged.Remove(id); }

void MapZoomSlider::ResetState() {
    instance = nullptr;
    suppressChange = false;
    slider.reset();
    container.reset();
    zoomChanged.Clear();
}

}  // namespace hud
