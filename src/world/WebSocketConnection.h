#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "network/ServerEndpoints.h"

namespace engine {
class SceneObject;
}
namespace platform {
class HttpClient;
class CredentialStore;
}

namespace network {
class GameSocket;
class WorkerPing;
struct DataPlayers;
class FieldTable;
struct FrameHandlers;
struct SyncValue;
}  // namespace network

namespace world {

using network::DataPlayers;
using network::FieldTable;
using network::FrameHandlers;
using network::GameSocket;
using network::ServerEndpoints;
using network::SyncValue;
using network::WorkerPing;
class AlertView;
class ChatNetwork;
class MapNetwork;
class PlayersNetwork;
class ProjectilesNetwork;
class SelectionView;
class TreasuresNetwork;

// The session: fetches the signed-in player's account, opens the game socket, hands received messages to the
// frame decoder, rebuilds the world whenever the socket opens, reconnects when the connection is lost and acts
// on the server's close codes. One instance lives on the network object.
class WebSocketConnection : public engine::Component {
public:
    WebSocketConnection();
    ~WebSocketConnection() override;

    // Set in the scene.
    engine::Handle<GameSocket> ws;
    engine::Handle<ChatNetwork> chatNetwork;
    engine::Handle<PlayersNetwork> playersNetwork;
    engine::Handle<TreasuresNetwork> treasuresNetwork;
    engine::Handle<ProjectilesNetwork> projectilesNetwork;
    engine::Handle<MapNetwork> mapNetwork;
    engine::Handle<WorkerPing> workerPing;
    engine::SceneObject* loginObj = nullptr;

    static DataPlayers me;
    static engine::Event<> profileLoaded;

    AlertView* uiCriticalAlert = nullptr;  // set by the interface

    static bool traceReads;
    float disconnectedSeconds = 0.0f;
    static std::map<std::string, FieldTable> fieldMaps;

    // Services; the app (or a test) sets them before the object wakes. Null: the shared ones.
    platform::HttpClient* http = nullptr;
    platform::CredentialStore* credentials = nullptr;
    ServerEndpoints endpoints = ServerEndpoints::Current();

    static engine::Event<>::Id AddProfileLoadedListener(std::function<void()> handler);
    static void RemoveProfileLoadedListener(engine::Event<>::Id id);

    engine::Routine FetchMeAndConnect();
    void ResetWorld();
    void OnSocketOpen();
    void OnSocketClosed(int code);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // The interface's selection, which every open clears; set by the interface.
    SelectionView* uiPanel = nullptr;

    // The socket address for a token, every query value percent-encoded.
    std::string BuildSocketUrl(const std::string& token) const;

    // The 3-s rule and the counter, for a frame of the given length.
    void Tick(double deltaSeconds);
    bool FetchRunning() const { return fetchRunning; }

    // Frame decoding and commands (WebSocketConnectionFrame.cpp, WebSocketConnectionCommands.cpp)
    // >>> declarations of the protocol side go here
    // The frame decoder, bound to ws->OnBinary (BindFrameDecoder). It walks the packets of one message and
    // hands records to Handlers(); a malformed message is logged and dropped, and the ping worker is asked
    // for a probe after every message that was walked to its end.
    void OnFrame(std::span<const std::uint8_t> message);
    void BindFrameDecoder();
    // The registries and the chat relay the decoder sends to; null ones skip their packets. The chat relay
    // comes from chatNetwork; each registry sets its own entry when it wakes.
    FrameHandlers& Handlers();
    // Reads of the decoder: count bytes at pos (a read past the message is logged and throws
    // FrameScope::Error "Out of bounds read"), the text before the first zero byte, and one value by its wire
    // type name (dictionaries: key and value type names as in fieldMaps).
    static std::span<const std::uint8_t> ReadBytes(std::span<const std::uint8_t> message, std::size_t& pos,
                                                   std::size_t count);
    static std::string DecodeText(std::span<const std::uint8_t> bytes);
    static void ReadValue(const std::function<void(SyncValue&&)>& setter, std::string_view typeName,
                          std::string_view keyType, std::string_view valueType,
                          std::span<const std::uint8_t> message, std::size_t& pos);
    // The field table of a sync record class; BuildFieldMaps fills fieldMaps with the five at wake. fieldMaps
    // and traceReads are defined beside them, where FieldTable is complete.
    template <class R>
    static FieldTable BuildFieldMap();
    static void BuildFieldMaps();
    // Sends {"name": name, "args": args or null} as one text message; dropped unless the socket is open.
    void SendCommand(const std::string& name);
    void SendCommand(const std::string& name, const nlohmann::ordered_json& args);
    // Test seam: where command texts go instead of ws->SendText.
    std::function<void(const std::string&)> sendText;
    std::shared_ptr<FrameHandlers> frameHandlers;
    // <<<

private:
    std::string StoredToken() const;
    platform::HttpClient& Http() const;
    engine::Routine ReconnectNow();

    bool fetchRunning = false;
    bool eventsBound = false;
};

}  // namespace world
