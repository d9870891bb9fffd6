#pragma once

namespace engine {
class SceneObject;
}
namespace world {
class ActionsNetwork;
class ChatNetwork;
class MapNetwork;
class PlayersNetwork;
class WebSocketConnection;
}  // namespace world

namespace hud {

class UIConfirmAlert;
class UICriticalAlert;

// Sort orders of the interface's documents: the UI root's (HUD and windows) at the bottom, the settings
// window over it, then the login screen, then the two dialogs, so that an error is always seen above
// whatever reported it.
constexpr int kRootSortOrder = 0;
constexpr int kSettingsSortOrder = 50;
constexpr int kLoginSortOrder = 100;
constexpr int kConfirmSortOrder = 900;
constexpr int kAlertSortOrder = 1000;

// What the interface's units are built from: the UI root (the object with the UI document) and the world
// objects they read and drive, filled by the app; and the two dialogs every unit reports through, filled by
// hud::Build before it makes any other unit (portal::Build, which runs after it, takes them from here too).
struct BuildContext {
    engine::SceneObject* uiRoot = nullptr;
    world::WebSocketConnection* session = nullptr;
    world::PlayersNetwork* players = nullptr;
    world::ActionsNetwork* actions = nullptr;
    world::MapNetwork* map = nullptr;
    world::ChatNetwork* chat = nullptr;

    UICriticalAlert* uiCriticalAlert = nullptr;
    UIConfirmAlert* uiConfirmAlert = nullptr;
};

// Creates the dialogs, the login screen and every HUD unit under the UI root and hands the session the views
// it drives; the session's object is the network object the login screen activates.
void Build(BuildContext& context);

}  // namespace hud
