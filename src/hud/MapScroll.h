#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/Element.h"

namespace engine {
class Camera;
}
namespace scene {
class CameraControl;
}
namespace ui {
class Label;
class PointerDownEvent;
class UIDocument;
}  // namespace ui

namespace hud {

// The grid rulers along the screen edges and the eight buttons that pan the camera. The rulers carry one label
// per grid column (two-digit numbers) and per grid row (two-letter codes), moved every frame so each stays on
// its grid line. Its containers and buttons are elements of its document found by name (MapScrollDocument
// builds them); a map change disables and enables it, which rebuilds the rulers for the new grid size.
class MapScroll : public engine::Component {
public:
    // One button's press: its pan direction and its owner.
    struct ScrollButtonPress {
        engine::Vec2 direction;
        MapScroll* owner = nullptr;
        void OnScrollButtonDown(ui::PointerDownEvent& event);
    };

    engine::Handle<scene::CameraControl> cameraControl;  // set in the scene
    std::vector<std::pair<std::string, engine::Vec2>> buttonDirections;
    std::map<std::string, std::shared_ptr<ui::Element>> buttonElements;
    std::map<std::string, ui::CallbackId> downCallbacks, upCallbacks, leaveCallbacks;
    std::shared_ptr<ui::Element> columnRuler, rowRuler;
    std::vector<std::shared_ptr<ui::Label>> columnLabels, rowLabels;
    ui::UIDocument* uiDocument = nullptr;
    engine::Handle<engine::Camera> mainCamera;

    // Two capital letters naming a grid row counted from the top edge: 0 -> "AA", 25 -> "AZ", 26 -> "BA".
    static std::string FormatRowCode(int row);
    // The row of a two-letter code in either case ("ab" -> 1); -1 for anything but two letters.
    static int ParseRowCode(std::string_view code);

    // count labels "map_scroll_<axis>_<i>" appended to the container and to the list.
    static void BuildRulerLabels(float count, const std::string& axis, ui::Element& container,
                                 std::vector<std::shared_ptr<ui::Label>>& labels);

    void OnScrollButtonUp();
    void OnScrollButtonLeave();

    // The ruler labels' places and texts for a camera view (the per-frame step, also for tests).
    struct View {
        float screenWidth = 0, screenHeight = 0;  // pixels
        float orthographicSize = 0;
        engine::Vec2 camera;
        float gridSize = 0;
        float pixelsPerPoint = 1;
    };
    void PlaceRulerLabels(const View& view);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetPanInput(engine::Vec2 input);
    void UnregisterButtons();
};

}  // namespace hud
