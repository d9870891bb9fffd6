#pragma once
// The HUD as the client builds it (hud::Build on an inactive UI root, woken at once), over the ship registry
// with a session that records its commands instead of sending them, the project's input actions fed from raw
// input, and the ship templates. Tests drive the panel through the local ship's patches and the UI.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HudTestScene.h"
#include "engine/Input.h"
#include "engine/InputActions.h"
#include "hud/Build.h"
#include "scene/MapPrelabs.h"
#include "scene/ProjectInputActions.h"
#include "scene/ShipPrelabs.h"
#include "scene/ShipTestScene.h"
#include "ui/Panel.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"

namespace hudtest {

struct ControlPanelScene : HudScene {
    static constexpr int kLocalId = 7;

    engine::Input input;
    world::WebSocketConnection* session = nullptr;
    world::PlayersNetwork* registry = nullptr;
    world::ActionsNetwork* actions = nullptr;
    std::vector<std::string> sent;

    struct Options {
        int width = kWidth, height = kHeight;
        bool slotsUnfolded = false;  // the device's stored fold state at start
    };

    ControlPanelScene() : ControlPanelScene(Options{}) {}
    explicit ControlPanelScene(const Options& options) : HudScene(options.width, options.height) {
        if (options.slotsUnfolded) settings.SetInt("CustomSlotsVisible", 1);
        uikit::UIFactory::translateText = [](const std::string& text) { return text; };
        world::WebSocketConnection::me.id = kLocalId;
        scene.input = &input;
        scene::ShipPrelabs::Register(scene);
        scene::MapPrelabs::Register(scene);
        scene::ProjectInputActions::Build(engine::InputActions::Current());
        scene::ProjectInputActions::Install(scene);

        auto& net = scene.CreateObject("Network");
        auto& sessionObject = scene.CreateObject("Session", &net);
        sessionObject.SetActive(false);  // no socket, no reconnects
        session = &sessionObject.AddComponent<world::WebSocketConnection>();
        session->sendText = [this](const std::string& text) { sent.push_back(text); };
        registry = &scene.CreateObject("Players", &net).AddComponent<world::PlayersNetwork>();
        registry->client = session;
        session->playersNetwork = registry;
        actions = &scene.CreateObject("Actions", &net).AddComponent<world::ActionsNetwork>();
        actions->client = session;

        uiRoot->SetActive(false);
        hud::Build(hud::BuildContext{uiRoot, session, registry, actions, nullptr, nullptr});
        uiRoot->SetActive(true);
    }
    ~ControlPanelScene() {
        if (registry) registry->Reset();
        engine::InputActions::Current().Detach();
    }

    scene::MapEntity& AddLocal(engine::Vec2 at = {}) {
        return Add(shiptest::ShipScene::Record(std::to_string(kLocalId), at));
    }
    scene::MapEntity& Add(const network::PlayerSchema& record) {
        registry->AddShip(*record.id, record);
        return *world::PlayersNetwork::Find(*record.id);
    }
    template <class F>
    void Patch(scene::MapEntity& ship, const char* field, F set) {
        shiptest::PatchField(*registry, ship, field, set);
    }
    template <class V>
    static network::SchemaDictionary<std::string, V> Dict(std::initializer_list<std::pair<std::string, V>> entries) {
        network::SchemaDictionary<std::string, V> d;
        for (const auto& [k, v] : entries) d.Append(k, v);
        return d;
    }

    // The command names sent so far, and their arguments as JSON text.
    std::vector<std::string> Commands() const {
        std::vector<std::string> names;
        for (const auto& text : sent) names.push_back(nlohmann::json::parse(text)["name"].get<std::string>());
        return names;
    }
    void ClearSent() { sent.clear(); }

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
