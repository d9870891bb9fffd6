#pragma once
// A unit's scene with the world it reads: the ship templates, the ship registry fed the way the frame decoder
// feeds it, and the command sender with a session that records the commands instead of sending them.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HudTestScene.h"
#include "network/protocol/PlayerSchema.h"
#include "scene/MapEntity.h"
#include "scene/MapPrelabs.h"
#include "scene/ShipPrelabs.h"
#include "scene/ShipTestScene.h"
#include "world/ActionsNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"

namespace hudtest {

struct HudWorld : HudScene {
    world::WebSocketConnection* session = nullptr;
    world::PlayersNetwork* players = nullptr;
    world::ActionsNetwork* actions = nullptr;
    std::vector<std::string> sent;  // command names, oldest first

    HudWorld() {
        world::WebSocketConnection::me.id = shiptest::kLocalId;
        scene::ShipPrelabs::Register(scene);
        scene::MapPrelabs::Register(scene);
        scene.time.fixedDeltaTime = 0.016;
        auto& net = scene.CreateObject("Network");
        // inactive: no socket and no reconnects
        auto& sessionObject = scene.CreateObject("Session", &net);
        sessionObject.SetActive(false);
        session = &sessionObject.AddComponent<world::WebSocketConnection>();
        session->sendText = [this](const std::string& text) {
            sent.push_back(nlohmann::json::parse(text).at("name").get<std::string>());
        };
        players = &net.AddComponent<world::PlayersNetwork>();
        players->client = session;
        session->playersNetwork = players;
        actions = &net.AddComponent<world::ActionsNetwork>();
        actions->client = session;
    }
    ~HudWorld() { players->Reset(); }

    static network::PlayerSchema Record(const std::string& id, const std::string& name, std::uint32_t hp,
                                        std::uint32_t maxHp) {
        network::PlayerSchema r = shiptest::ShipScene::Record(id, {0, 0});
        r.username = name;
        r.hp = hp;
        r.maxHp = maxHp;
        return r;
    }
    scene::MapEntity& Add(const network::PlayerSchema& r) {
        players->AddShip(*r.id, r);
        return *world::PlayersNetwork::Find(*r.id);
    }
    scene::MapEntity& AddLocal() { return Add(Record(std::to_string(shiptest::kLocalId), "Me", 1000, 1000)); }

    template <class F>
    void Patch(scene::MapEntity& ship, const char* field, F set) {
        shiptest::PatchField(*players, ship, field, set);
    }
};

}  // namespace hudtest
