#include "app/GameScene.h"

#include <filesystem>
#include <system_error>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteRenderer.h"
#include "hud/Build.h"
#include "network/ServerEndpoints.h"
#include "network/ping/WorkerPing.h"
#include "network/socket/GameSocket.h"
#include "network/web/WebRequest.h"
#include "platform/Browser.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"
#include "platform/JavaInstallBridge.h"
#include "platform/StandInInstallBridge.h"
#include "portal/Build.h"
#include "scene/CameraControl.h"
#include "scene/FixedWorldCamera.h"
#include "scene/Game.h"
#include "scene/MapPrelabs.h"
#include "scene/ShipPrelabs.h"
#include "scene/SoundManager.h"
#include "ui/EventSystem.h"
#include "ui/UIDocument.h"
#include "ui/text/FontLibrary.h"
#include "uikit/TranslationManager.h"
#include "uikit/UIFactory.h"
#include "updater/AndroidSelfUpdater.h"
#include "updater/ApplicationHost.h"
#include "world/ActionsNetwork.h"
#include "world/ChatNetwork.h"
#include "world/MapNetwork.h"
#include "world/MapSceneBuilder.h"
#include "world/PlayersNetwork.h"
#include "world/ProjectilesNetwork.h"
#include "world/TreasuresNetwork.h"
#include "world/WebSocketConnection.h"

namespace app {

namespace {

// The game server the session talks to: the build's defaults, overridden by the command line.
void ApplyEndpoints(const AppOptions& options) {
    auto& endpoints = network::ServerEndpoints::Current();
    if (!options.serverHost.empty()) endpoints.host = options.serverHost;
    if (options.wsPort > 0) endpoints.wsPort = options.wsPort;
    if (options.apiPort > 0) endpoints.apiPort = options.apiPort;
    if (!options.caFile.empty()) endpoints.caFile = options.caFile;
    if (!options.website.empty()) endpoints.website = options.website;
    platform::HttpClientOptions http;
    http.caFile = endpoints.caFile;
    platform::HttpClient::ConfigureCurrent(http);
}

// The folder for files kept across runs; made here so its users only read and write in it.
void ApplyDataFolder(engine::Scene& scene, const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::Log::Warning("Cannot create the data folder " + folder.string() + ": " + ec.message());
    scene.app.persistentDataPath = folder.string();
}

engine::SceneObject& CreateCamera(engine::Scene& scene) {
    auto& cameraObject = scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.11f, 0.31f, 0.48f, 1};
    cameraObject.AddComponent<scene::FixedWorldCamera>();
    return cameraObject;
}

// The pointer's own sprite, which the frame settings show in place of the system cursor.
engine::SceneObject& CreateCursor(engine::Engine& engine) {
    auto& cursor = engine.scene.CreateObject("Cursor Pointer");
    auto& sprite = cursor.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine.resources.LoadSprite("Textures/cursor_pointer"));
    sprite.sortingLayer = 1000;
    return cursor;
}

// The interface root: inactive until the translations of the saved language are in.
engine::SceneObject& CreateInterface(engine::Engine& engine) {
    ui::UIDocument::SetHost(&engine, engine.scene.clock);
    ui::FontLibrary::UseResources(&engine.resources);
    uikit::UIFactory::SetResources(&engine.resources);
    // the pointer test of the interface (the local input leaves alone what the interface takes) asks it
    engine.scene.CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    auto& uiRoot = engine.scene.CreateObject("UI");
    uiRoot.AddComponent<ui::UIDocument>().SetSortingOrder(0);
    uiRoot.SetActive(false);
    return uiRoot;
}

// The desktop's stand-in installer for the updater's demonstration: the first install asks for the permission
// (which the stand-in settings screen grants), then the installation takes about two seconds.
std::shared_ptr<platform::InstallBridge> DemoInstaller() {
    auto bridge = std::make_shared<platform::StandInInstallBridge>();
    bridge->installedVersionCode = 1;
    bridge->installAllowed = false;
    bridge->pendingPolls = 120;
    return bridge;
}

// The self-updater covers the interface at start where the device has an installer; on the desktop only when
// asked for, against the stand-in installer.
void PlaceSelfUpdater(engine::Scene& scene, engine::SceneObject& uiRoot, const AppOptions& options) {
    std::shared_ptr<platform::InstallBridge> bridge =
        options.updaterDemo ? DemoInstaller() : platform::JavaInstallBridge::ForThisDevice();
    if (!bridge) return;
    auto& selfUpdater = uiRoot.AddComponent<updater::AndroidSelfUpdater>();
    selfUpdater.bridge = std::move(bridge);
    const std::string website = network::ServerEndpoints::Current().website;
    selfUpdater.host = std::make_shared<updater::ApplicationHost>(scene.app, website);
}

}  // namespace

void GameScene::Build(engine::Engine& engine, const AppOptions& options, const Services& services) {
    auto& scene = engine.scene;
    scene.settings = services.settings;
    engine::SettingsStore::SetCurrent(services.settings);
    scene.time.fixedDeltaTime = 0.016;
    ApplyEndpoints(options);
    network::WebRequest::CurrentOptions().credentials = services.credentials;
    platform::CredentialStore::SetCurrent(services.credentials);
    platform::Browser::SetCurrent(services.browser);
    ApplyDataFolder(scene, options.dataDir);

    scene::ShipPrelabs::Register(scene);
    scene::MapPrelabs::Register(scene);

    auto& cameraObject = CreateCamera(scene);
    auto& gameObject = scene.CreateObject("Game");
    gameObject.AddComponent<scene::Game>().cursorPointer = &CreateCursor(engine);
    scene.CreateObject("Physics").AddComponent<engine::Physics2D>();
    scene.CreateObject("Sound").AddComponent<scene::SoundManager>();

    auto& uiRoot = CreateInterface(engine);
    auto& translations = scene.CreateObject("Translations").AddComponent<uikit::TranslationManager>();
    translations.uiGo = &uiRoot;

    // The network object: the socket, the session and the per-kind handlers; inactive until the login screen
    // hands over with a fresh token.
    auto& net = scene.CreateObject("Network");
    net.SetActive(false);
    auto& socket = net.AddComponent<network::GameSocket>();
    auto& players = net.AddComponent<world::PlayersNetwork>();
    auto& projectiles = net.AddComponent<world::ProjectilesNetwork>();
    auto& treasures = net.AddComponent<world::TreasuresNetwork>();
    auto& chat = net.AddComponent<world::ChatNetwork>();
    auto& ping = net.AddComponent<network::WorkerPing>();
    auto& session = net.AddComponent<world::WebSocketConnection>();
    auto& actions = net.AddComponent<world::ActionsNetwork>();
    auto& map = world::MapSceneBuilder::Build(scene, {&net, &cameraObject});
    players.client = &session;
    projectiles.playersNetwork = &players;
    chat.client = &session;
    session.ws = &socket;
    session.playersNetwork = &players;
    session.projectilesNetwork = &projectiles;
    session.treasuresNetwork = &treasures;
    session.chatNetwork = &chat;
    session.workerPing = &ping;
    session.mapNetwork = &map;
    session.credentials = services.credentials;
    session.endpoints = network::ServerEndpoints::Current();
    actions.client = &session;
    cameraObject.AddComponent<scene::CameraControl>().playersNetwork = &players;

    hud::BuildContext interface{&uiRoot, &session, &players, &actions, &map, &chat};
    hud::Build(interface);
    portal::Build(interface);
    PlaceSelfUpdater(scene, uiRoot, options);
}

}  // namespace app
