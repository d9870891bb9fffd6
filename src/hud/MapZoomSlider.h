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

// The vertical zoom slider at the lower left: how many world units the camera's longer side spans, kept in the
// settings store. The settings window binds a second slider and a visibility toggle to the same statics, so
// both places stay in step.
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
    static inline engine::Event<float> zoomChanged;
    engine::Event<> zoomApplied;
    std::shared_ptr<ui::Element> container;

    // The stored zoom (default 25) clamped to the range.
    static float GetSavedZoom();
    static bool IsShownOnMap();
    // Stores and saves the visibility and shows or hides the live slider.
    static void SetShownOnMap(bool shown);
    // Clamps and rounds (halves to even), applies to the camera, moves the slider without echo, stores, saves
    // and announces.
    static void SetZoom(float value);

    // Listeners of zoomChanged; with an owner a listener goes when its owner does.
    static engine::Event<float>::Id AddZoomChangedListener(std::function<void(float)> listener);
    static engine::Event<float>::Id AddZoomChangedListener(const engine::Lifetime* owner,
                                                           std::function<void(float)> listener);
    static void RemoveZoomChangedListener(engine::Event<float>::Id id);
    engine::Event<>::Id AddZoomAppliedListener(std::function<void()> listener);
    void RemoveZoomAppliedListener(engine::Event<>::Id id);

    static void ResetState();

    void Awake() override;
    void OnDestroy() override;

private:
    static void OnSliderValueChanged(float value);
};

}  // namespace hud
