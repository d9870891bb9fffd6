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

// What the interface's units are built from: the UI root (the object with the UI document) and the world
// objects they read and drive. The app fills it once.
struct BuildContext {
    engine::SceneObject* uiRoot = nullptr;
    world::WebSocketConnection* session = nullptr;
    world::PlayersNetwork* players = nullptr;
    world::ActionsNetwork* actions = nullptr;
    world::MapNetwork* map = nullptr;
    world::ChatNetwork* chat = nullptr;
};

// Creates every HUD unit on the UI root and hands the session the views it drives.
void Build(const BuildContext& context);

}  // namespace hud
