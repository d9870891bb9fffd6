#include "world/ActionsNetwork.h"

#include <nlohmann/json.hpp>

#include "network/protocol/FrameHandlers.h"
#include "network/socket/GameSocket.h"
#include "scene/CameraControl.h"
#include "scene/MapEntity.h"
#include "scene/ShipRegistry.h"
#include "world/WebSocketConnection.h"

namespace world {

using namespace network;

void ActionsNetwork::Send(const std::string& name) {
    if (WebSocketConnection* session = client.Get()) session->SendCommand(name);
}

void ActionsNetwork::Send(const std::string& name, const char* key, const std::string& value) {
    nlohmann::ordered_json args;
    args[key] = value;
    if (WebSocketConnection* session = client.Get()) session->SendCommand(name, args);
}

void ActionsNetwork::SendAtTarget(const std::string& name) {
    scene::MapEntity* me = scene::ShipRegistry::myLocalMapEntity.Get();
    scene::MapEntity* target = me ? me->currentSelectedTarget.Get() : nullptr;
    if (!target) return;
    Send(name, "targetId", target->id);
}

void ActionsNetwork::StartAttack() { SendAtTarget("start_attack"); }
void ActionsNetwork::StopAttack() { Send("stop_attack"); }
void ActionsNetwork::StartTeleportToMap(const std::string& mapId) { Send("start_teleport_to_map", "mapId", mapId); }
void ActionsNetwork::ActivateSpecial(const std::string& id) { Send("activate_special", "id", id); }
void ActionsNetwork::ToggleArmorPlate() { Send("toggle_armor_plate"); }
void ActionsNetwork::ToggleGunpowderBarrel() { Send("toggle_gunpowder_barrel"); }
void ActionsNetwork::Assault() { SendAtTarget("assault"); }
void ActionsNetwork::ToggleRepair() { Send("toggle_repair"); }
void ActionsNetwork::ChangeMap() { Send("change_map"); }
void ActionsNetwork::SetCannonballItem(const std::string& item) { Send("set_cannonball_item", "item", item); }
void ActionsNetwork::SetHarpoonItem(const std::string& item) { Send("set_harpoon_item", "item", item); }
void ActionsNetwork::UpdateCustomSlots(const std::string& json) { Send("update_custom_slots", "json", json); }
void ActionsNetwork::UpdateSettings(const std::string& json) { Send("update_settings", "json", json); }

void ActionsNetwork::Respawn() {
    Send("respawn");
    scene::CameraControl::followPositionEnabled = true;
}

void ActionsNetwork::Logout() { Send("logout"); }
void ActionsNetwork::ResyncMap() { Send("resync_m"); }

void ActionsNetwork::ResyncAll() {
    WebSocketConnection* session = client.Get();
    if (!session) return;
    if (GameSocket* socket = session->ws.Get()) socket->ClearOnBinary();
    FrameHandlers& handlers = session->Handlers();
    if (handlers.projectiles) handlers.projectiles->Reset();
    if (handlers.ships) handlers.ships->Reset();
    if (handlers.treasures) handlers.treasures->Reset();
    session->SendCommand("resync_a");
    session->BindFrameDecoder();
}

}  // namespace world
