#pragma once
// The HUD as the client builds it (hud::Build on an inactive UI root, woken at once) over the unit's world
// (HudWorld: the ship registry, and a session that records its commands instead of sending them), with the
// project's input actions fed from raw input. Tests drive the panel through the local ship's patches and the UI.
#include <string>
#include <vector>

#include "HudWorld.h"
#include "engine/Input.h"
#include "engine/InputActions.h"
#include "hud/Build.h"
#include "scene/ProjectInputActions.h"
#include "scene/ShipTestScene.h"
#include "ui/Panel.h"
#include "uikit/UIFactory.h"

namespace hudtest {

struct ControlPanelScene : HudWorld {
    static constexpr int kLocalId = shiptest::kLocalId;

    struct Options {
        int width = kWidth, height = kHeight;
        bool slotsUnfolded = false;  // the device's stored fold state at start
    };

    engine::Input input;

    ControlPanelScene() : ControlPanelScene(Options{}) {}
    explicit ControlPanelScene(const Options& options) : HudWorld(options.width, options.height) {
        if (options.slotsUnfolded) settings.SetInt("CustomSlotsVisible", 1);
        uikit::UIFactory::translateText = [](const std::string& text) { return text; };
        scene.input = &input;
        scene::ProjectInputActions::Build(engine::InputActions::Current());
        scene::ProjectInputActions::Install(scene);
        uiRoot->SetActive(false);
        hud::BuildContext context{uiRoot, session, players, actions, nullptr, nullptr};
        hud::Build(context);
        uiRoot->SetActive(true);
        // signed in: the login screen has made way for the map and given the keys back to it
        if (engine::SceneObject* login = uiRoot->FindInChildren("UILogin")) login->SetActive(false);
    }
    ~ControlPanelScene() { engine::InputActions::Current().Detach(); }

    scene::MapEntity& AddLocal(engine::Vec2 at = {}) {
        return Add(shiptest::ShipScene::Record(std::to_string(kLocalId), at));
    }
    template <class V>
    static network::SchemaDictionary<std::string, V> Dict(std::initializer_list<std::pair<std::string, V>> entries) {
        network::SchemaDictionary<std::string, V> d;
        for (const auto& [k, v] : entries) d.Append(k, v);
        return d;
    }

    const std::vector<std::string>& Commands() const { return sent; }
    void ClearSent() {
        sent.clear();
        texts.clear();
    }

    // One scene frame and one panel update on the shared clock (16 ms).
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            input.BeginFrame();
            scene.RunFrame(0.016);
            Render(1);
        }
    }
    void Key(int keycode) {
        input.BeginFrame();
        input.InjectKey(keycode, true);
        scene.RunFrame(0.016);
        input.BeginFrame();
        input.InjectKey(keycode, false);
        scene.RunFrame(0.016);
    }

    // Pointer input on the document, in panel coordinates.
    ui::Panel& Ui() { return document->GetPanel(); }
    void Tap(ui::Vec2 at) {
        Ui().PointerMove({ui::kMousePointerId, at});
        Ui().PointerDown({ui::kMousePointerId, at});
        Ui().PointerUp({ui::kMousePointerId, at});
    }
    void Drag(ui::Vec2 from, ui::Vec2 to) {
        Ui().PointerMove({ui::kMousePointerId, from});
        Ui().PointerDown({ui::kMousePointerId, from});
        Ui().PointerMove({ui::kMousePointerId, {(from.x + to.x) / 2, (from.y + to.y) / 2}});
        Ui().PointerMove({ui::kMousePointerId, to});
        Ui().PointerUp({ui::kMousePointerId, to});
    }
    static ui::Vec2 Centre(const ui::Element& e) {
        ui::Rect r = e.WorldBound();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

}  // namespace hudtest
