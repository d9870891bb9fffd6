#pragma once
// The scene of the map units: the HUD scene with a main camera and the camera control, the kit's texts
// passing an identity translation, and helpers to press elements and to make a local ship.
#include <string>

#include "HudTestScene.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "scene/CameraControl.h"
#include "scene/MapEntity.h"
#include "scene/ShipRegistry.h"
#include "ui/Panel.h"
#include "uikit/UIFactory.h"

namespace hudtest {

struct MapHudScene : HudScene {
    engine::Camera* camera = nullptr;
    scene::CameraControl* cameraControl = nullptr;

    MapHudScene() {
        uikit::UIFactory::translateText = [](const std::string& text) { return text; };
        auto& cameraObject = scene.CreateObject("Main Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        cameraControl = &cameraObject.AddComponent<scene::CameraControl>();
    }

    ui::Panel& Panel() { return document->GetPanel(); }
    ui::Element& Root() { return document->RootVisualElement(); }

    // The centre of an element in panel coordinates (after a layout).
    ui::Vec2 CentreOf(const ui::Element& element) {
        Panel().UpdateLayout();
        ui::Rect r = element.WorldBound();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void PressAt(ui::Vec2 point) {
        ui::PointerInput in;
        in.position = point;
        Panel().PointerMove(in);
        Panel().PointerDown(in);
    }
    void ReleaseAt(ui::Vec2 point) {
        ui::PointerInput in;
        in.position = point;
        Panel().PointerUp(in);
    }
    void Click(const ui::Element& element) {
        ui::Vec2 c = CentreOf(element);
        PressAt(c);
        ReleaseAt(c);
    }

    // A local ship on the registry at a world position, of a map and a level.
    scene::MapEntity& LocalShip(engine::Vec2 position, std::uint32_t mapId = 1, std::uint8_t level = 5) {
        auto& object = scene.CreateObject("Me");
        auto& ship = object.AddComponent<scene::MapEntity>();
        ship.id = "1";
        ship.isLocal = true;
        ship.mapId = mapId;
        ship.level = level;
        object.transform.SetPosition(position);
        scene::ShipRegistry::myLocalMapEntity = &ship;
        scene::ShipRegistry::players["1"] = &ship;
        return ship;
    }
};

}  // namespace hudtest
