#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace world {

class WebSocketConnection;

// One method per player command; each sends through the session's command sender.
class ActionsNetwork : public engine::Component {
public:
    engine::Handle<WebSocketConnection> client;  // set in the scene

    void StartAttack();
    void StopAttack();
    void StartTeleportToMap(const std::string& mapId);
    void ActivateSpecial(const std::string& id);
    void ToggleArmorPlate();
    void ToggleGunpowderBarrel();
    void Assault();
    void ToggleRepair();
    void ChangeMap();
    void SetCannonballItem(const std::string& item);
    void SetHarpoonItem(const std::string& item);
    void UpdateCustomSlots(const std::string& json);
    void UpdateSettings(const std::string& json);
    void Respawn();
    void Logout();
    void ResyncMap();
    // Drops every queued message and the world, asks the server for the whole state and decodes it afresh.
    void ResyncAll();

private:
    void Send(const std::string& name);
    void Send(const std::string& name, const char* key, const std::string& value);
    // At the local ship's selected target; nothing without a local ship or a selection.
    void SendAtTarget(const std::string& name);
};

}  // namespace world
