#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/InputActions.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "network/protocol/PlayerSchema.h"
#include "network/records/DataPlayers.h"
#include "scene/MapEntity.h"
#include "scene/MapPrelabs.h"
#include "scene/ProjectInputActions.h"
#include "scene/ShipPrelabs.h"
#include "support/SceneRunner.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/ProcessState.h"
#include "world/WebSocketConnection.h"

namespace shiptest {

inline std::string AssetsDir() {
    if (const char* env = std::getenv("TDR_ASSETS")) return env;
    return std::string(TDR_BINARY_DIR) + "/assets";
}

inline constexpr int kLocalId = 7;

// Runs one field handler of the registry the way a patch does: a fresh record with that field set.
template <class F>
void PatchField(world::PlayersNetwork& registry, scene::MapEntity& ship, const char* field, F set) {
    network::PlayerSchema r;
    set(r);
    auto handler = registry.FindHandler(field);
    ASSERT_NE(handler, nullptr) << field;
    handler(registry, ship, r);
}

// A 1280x720 scene with the generated assets, a fake clock, raw input with the project's actions, a
// physics world, a camera, and the ship registry with a session that records its commands instead of
// sending them (its object stays inactive: no socket, no reconnects).
struct ShipScene {
    engine::Resources resources{AssetsDir()};
    engine::FakeClock clock{0.0, 1'700'000'000'000LL};
    engine::Input input;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    engine::Physics2D* physics = nullptr;
    world::WebSocketConnection* session = nullptr;
    world::PlayersNetwork* registry = nullptr;
    std::vector<std::string> sent;

    ShipScene() {
        world::ResetProcessState();
        world::WebSocketConnection::me.id = kLocalId;
        scene.resources = &resources;
        scene.clock = &clock;
        scene.input = &input;
        scene.time.fixedDeltaTime = 0.016;
        scene.app.screenWidth = 1280;
        scene.app.screenHeight = 720;
        scene::ShipPrelabs::Register(scene);
        scene::MapPrelabs::Register(scene);
        scene::ProjectInputActions::Build(engine::InputActions::Current());
        scene::ProjectInputActions::Install(scene);

        auto& cam = scene.CreateObject("Main Camera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 4.21875f;
        physics = &scene.CreateObject("Physics").AddComponent<engine::Physics2D>();
        auto& net = scene.CreateObject("Network");
        auto& sessionObject = scene.CreateObject("Session", &net);
        sessionObject.SetActive(false);
        session = &sessionObject.AddComponent<world::WebSocketConnection>();
        session->sendText = [this](const std::string& text) { sent.push_back(text); };
        registry = &scene.CreateObject("Players").AddComponent<world::PlayersNetwork>();
        registry->client = session;
        scene.Load();
    }
    ~ShipScene() {
        if (registry) registry->Reset();
        // the scene still lives: its input must not reach the actions after it goes
        engine::InputActions::Current().Detach();
    }

    void Frames(int n, double dt = 0.016) {
        for (int i = 0; i < n; ++i) {
            input.BeginFrame();
            clock.Advance(dt);
            scene.RunFrame(dt);
        }
    }

    // A full ship record as an add packet carries it.
    static network::PlayerSchema Record(const std::string& id, engine::Vec2 at, const std::string& type = "player") {
        network::PlayerSchema r;
        r.entityType = type;
        r.id = id;
        r.username = "Ship " + id;
        r.guildTag = "";
        r.skinName = "sloop";
        r.damagedEffectName = "v_damage_fire";
        r.destroyedEffectName = "";
        r.level = 3;
        r.hp = 80;
        r.maxHp = 100;
        r.speed = 2;
        r.position = at;
        r.positionDirection = {1, 1};
        r.targetId = "";
        r.selectedCannonballItem = "cannonball_iron";
        r.selectedHarpoonItem = "harpoon_basic";
        r.enemies.emplace();
        r.items.emplace();
        r.notifications.emplace();
        r.quests.emplace();
        r.countdowns.emplace();
        r.countdownLasts.emplace();
        return r;
    }

    scene::MapEntity& Add(const network::PlayerSchema& r) {
        registry->AddShip(*r.id, r);
        return *world::PlayersNetwork::Find(*r.id);
    }
    scene::MapEntity& AddLocal(engine::Vec2 at = {}) { return Add(Record(std::to_string(kLocalId), at)); }

    template <class F>
    void Patch(scene::MapEntity& ship, const char* field, F set) {
        PatchField(*registry, ship, field, set);
    }

    engine::Vec2 WorldToScreen(engine::Vec2 world) const { return camera->WorldToScreen(world); }
};

}  // namespace shiptest
