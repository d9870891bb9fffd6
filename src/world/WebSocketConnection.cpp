#include "world/WebSocketConnection.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "network/ping/WorkerPing.h"
#include "network/records/DataMaps.h"
#include "network/records/DataMapsObjects.h"
#include "network/records/DataPlayers.h"
#include "network/records/RecordJson.h"
#include "network/socket/GameSocket.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"
#include "scene/CameraControl.h"
#include "world/ChatNetwork.h"
#include "world/ChatView.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/ProjectilesNetwork.h"
#include "world/SessionEvents.h"
#include "world/SessionViews.h"
#include "world/TreasuresNetwork.h"

namespace world {

using namespace network;

namespace {

constexpr int kProtocolNumber = 19;
constexpr double kReconnectSeconds = 3.0;
const char* const kReconnectLine = "<b>Connection lost, reconnecting...</b>";

}  // namespace

DataPlayers WebSocketConnection::me;
engine::Event<> WebSocketConnection::profileLoaded;
bool WebSocketConnection::traceReads = false;

WebSocketConnection::WebSocketConnection() = default;
WebSocketConnection::~WebSocketConnection() = default;

engine::Event<>::Id WebSocketConnection::AddProfileLoadedListener(std::function<void()> handler) {
    return profileLoaded.Add(std::move(handler));
}

void WebSocketConnection::RemoveProfileLoadedListener(engine::Event<>::Id id) { profileLoaded.Remove(id); }

std::string WebSocketConnection::StoredToken() const {
    if (!credentials) {
        engine::Log::Warning("No credential store: connecting as a guest");
        return {};
    }
    return credentials->GetString("token");
}

platform::HttpClient& WebSocketConnection::Http() const { return http ? *http : platform::HttpClient::Current(); }

std::string WebSocketConnection::BuildSocketUrl(const std::string& token) const {
    // Escaped, so a token with "&", "+", "#" or "%" reaches the server as it is stored.
    using platform::HttpClient;
    std::string version = endpoints.appVersion;
    return endpoints.WebSocketBase() + "?auth=" + HttpClient::EscapeComponent(token) +
           "&v=" + HttpClient::EscapeComponent(version) + "&p=" + HttpClient::EscapeComponent(endpoints.platformName) +
           "&sp=" + std::to_string(kProtocolNumber);
}

void WebSocketConnection::Awake() { BuildFieldMaps(); }

void WebSocketConnection::OnEnable() {
    if (!ws) {
        engine::Log::Error("WebSocketConnection: no socket set");
        return;
    }
    ws->Url = BuildSocketUrl(StoredToken());
}

void WebSocketConnection::Start() {
    if (!ws) return;
    if (!eventsBound) {
        eventsBound = true;
        engine::Handle<WebSocketConnection> self(this);
        ws->OnOpen.Add([self] {
            if (self) self->OnSocketOpen();
        });
        ws->OnBinary.Add([self](const std::vector<std::uint8_t>& message) {
            if (self) self->OnFrame(message);
        });
        ws->OnClosed.Add([self](int code) {
            if (self) self->OnSocketClosed(code);
        });
        ws->OnErrorMsg.Add([](const std::string& message) { engine::Log::Error("ERR " + message); });
    }
    StartRoutine(FetchMeAndConnect());
}

engine::Routine WebSocketConnection::FetchMeAndConnect() {
    if (fetchRunning) co_return;  // one account fetch at a time
    fetchRunning = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{fetchRunning};

    platform::HttpRequest request;
    request.url = endpoints.ApiBase() + "/me";
    request.headers = {{"X-API-KEY", StoredToken()}};  // sent even when empty
    request.timeoutSeconds = endpoints.timeoutSeconds;
    auto transfer = Http().Send(std::move(request));
    for (;;) {
        Http().Poll();
        if (transfer->IsDone()) break;
        co_await engine::NextFrame{};
    }
    if (!transfer->HasReply()) {
        engine::Log::Error("Account fetch failed: " + transfer->Error());
        co_return;
    }
    // The body is read whatever the status. An account without its map (an error reply read as one, or a
    // player the server has not placed) is a failed fetch: a socket opened with it would sit on no map for
    // ever, while the 3-s rule asks again.
    DataPlayers parsed;
    std::string error;
    if (!ParseDataPlayers(transfer->Body(), parsed, error)) {
        engine::Log::Error("Account fetch (status " + std::to_string(transfer->Status()) + "): " + error);
        co_return;
    }
    if (!parsed.Map) {
        engine::Log::Error("Account fetch (status " + std::to_string(transfer->Status()) +
                           "): the account has no map; not connecting");
        co_return;
    }
    me = std::move(parsed);
    profileLoaded.Raise();
    if (!ws) co_return;
    ws->caFile = endpoints.caFile;
    ws->connectTimeoutSeconds = endpoints.timeoutSeconds;
    ws->idleTimeoutSeconds = endpoints.idleTimeoutSeconds;
    ws->maxMessageBytes = endpoints.maxMessageBytes;
    ws->Connect();
}

void WebSocketConnection::ResetWorld() {
    if (mapNetwork) mapNetwork->Reset();
    if (projectilesNetwork) projectilesNetwork->Reset();
    if (playersNetwork) playersNetwork->Reset();
    if (treasuresNetwork) treasuresNetwork->Reset();
}

void WebSocketConnection::OnSocketOpen() {
    ResetWorld();
    if (uiPanel) uiPanel->ClearSelection();
    disconnectedSeconds = 0;
    if (!me.Map) {
        engine::Log::Error("Socket open without a map in the account record");
        return;
    }
    const DataMaps& map = *me.Map;
    if (mapNetwork) {
        mapNetwork->SetMapData(map);
        mapNetwork->LoadGrid(map.gridData.value_or(""), map.gridSize);
        mapNetwork->ApplyMapName();
        mapNetwork->ApplyPvpFlag();
        mapNetwork->ApplyEnvironment();
        mapNetwork->FitMiniMap();
        mapNetwork->RestartMapScroll();
        if (map.MapsObjects)
            for (const auto& object : *map.MapsObjects) mapNetwork->SpawnMapObject(object);
    }
    scene::CameraControl::followPositionEnabled = true;
    SessionEvents::worldMapCloseRequested.Raise();
    if (chatNetwork && chatNetwork->chat) chatNetwork->chat->LoadHistory();
    SessionEvents::mapSwitched.Raise(map.name.value_or(""), map.pvp);
}

engine::Routine WebSocketConnection::ReconnectNow() {
    co_await FetchMeAndConnect();
    disconnectedSeconds = 0;
}

void WebSocketConnection::OnSocketClosed(int code) {
    ResetWorld();
    switch (code) {
        case 1002:
            if (loginObj) loginObj->SetActive(true);
            Object().SetActive(false);
            if (uiCriticalAlert)
                uiCriticalAlert->Show("Game client version is outdated.\n\nTo update, go to " + endpoints.website +
                                          ", download the new APK, and install it.",
                                      "Alert");
            break;
        case 3000:
            if (loginObj) loginObj->SetActive(true);
            Object().SetActive(false);
            break;
        case 3001:
            StartRoutine(ReconnectNow());
            break;
        default:
            disconnectedSeconds = 0;
            break;
    }
}

void WebSocketConnection::Update() { Tick(GetTime().deltaTime); }

void WebSocketConnection::Tick(double deltaSeconds) {
    if (!ws) return;
    int state = ws->ReadyState();
    if (state != 1 && state != 0) disconnectedSeconds += static_cast<float>(deltaSeconds);
    if (disconnectedSeconds < kReconnectSeconds) return;
    if (chatNetwork) chatNetwork->ReceiveChatLine("s0", kReconnectLine);
    disconnectedSeconds = 0;
    ws->Close();
    // a fetch still running connects when it ends; a second one would race it
    if (!fetchRunning) StartRoutine(FetchMeAndConnect());
}

void WebSocketConnection::OnApplicationQuit() {
    if (ws) ws->Close();
}

}  // namespace world
