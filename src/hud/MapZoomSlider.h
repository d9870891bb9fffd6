#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ui {
class Element;
class Slider;
}  // namespace ui

namespace hud {

// The map zoom: how many world units the camera's view spans, kept in the settings store, and whether the
// HUD shows its zoom slider. The static functions serve every place that shows a zoom control; the HUD's own
// vertical slider comes with its unit.
class MapZoomSlider : public engine::Component {
public:
    static constexpr const char* ZoomPrefKey = "UI_CameraZoomSlider";
    static constexpr const char* ShowOnMapPrefKey = "ShowMapZoomOnMap";
    static constexpr float MinZoom = 20;
    static constexpr float MaxZoom = 30;
    static constexpr float kDefaultZoom = 25;

    static inline MapZoomSlider* instance = nullptr;
    static inline bool suppressChange = false;
    static inline std::shared_ptr<ui::Slider> slider;
    static inline std::shared_ptr<ui::Element> container;
    static inline engine::Event<float> zoomChanged;

    // The stored zoom clamped to the slider's range.
    static float GetSavedZoom();
    static bool IsShownOnMap();
    // Stores the choice, saves, and shows or hides the live slider.
    static void SetShownOnMap(bool shown);
    // Clamps and rounds (halves to even), moves the camera, snaps the live slider without echo, stores, saves
    // and announces the zoom.
    static void SetZoom(float value);
    static engine::Event<float>::Id AddZoomChangedListener(std::function<void(float)> listener);
    static void RemoveZoomChangedListener(engine::Event<float>::Id id);

    static void ResetState();
};

}  // namespace hud
