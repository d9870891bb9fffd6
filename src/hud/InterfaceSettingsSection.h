#pragma once
#include <memory>
#include <optional>

#include "engine/Event.h"

namespace ui {
class Element;
class Slider;
}  // namespace ui

namespace hud {

// The settings window's interface section: whether the currencies box and the zoom slider show on the map,
// and the map zoom, a second control of the HUD's zoom that follows it without echo.
class InterfaceSettingsSection {
public:
    struct ZoomSliderState : std::enable_shared_from_this<ZoomSliderState> {
        bool suppressChange = false;
        std::weak_ptr<ui::Slider> slider;
        std::optional<engine::Event<float>::Id> zoomListener;

        // This slider moved: the zoom follows, unless the zoom itself is moving the slider.
        void OnSliderValueChanged(float value);
        // The zoom changed: the slider shows it without sending it back.
        void OnZoomChanged(float zoom);
        void Attach();
        void Detach();
    };

    static std::shared_ptr<ui::Element> Build();
};

}  // namespace hud
