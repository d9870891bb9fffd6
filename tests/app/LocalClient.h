#pragma once
// The whole client, headless, as the app assembles it, pointed at a local server: its engine on the given
// clock, in-memory settings and credentials. Header only, for the end-to-end tests and the live benchmark.
#include <cstdlib>
#include <string>

#include "app/AppOptions.h"
#include "app/GameScene.h"
#include "devserver/DevServer.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SceneObject.h"
#include "platform/MemoryCredentialStore.h"
#include "ui/UIDocument.h"
#include "ui/text/FontLibrary.h"
#include "uikit/UIFactory.h"

namespace localclient {

inline std::string AssetsDir() {
    if (const char* env = std::getenv("TDR_ASSETS")) return env;
    return std::string(TDR_BINARY_DIR) + "/assets";
}

inline engine::EngineOptions Headless(int width, int height) {
    engine::EngineOptions o;
    o.assetsDir = AssetsDir();
    o.renderer.headless = true;
    o.renderer.width = width;
    o.renderer.height = height;
    return o;
}

struct LocalClient {
    LocalClient(engine::Clock& clock, int width, int height) : engine(clock, Headless(width, height)) {}
    // The interface's process-wide hooks point into this engine: they go before it does.
    ~LocalClient() {
        ui::UIDocument::SetHost(nullptr, nullptr);
        ui::FontLibrary::UseResources(nullptr);
        uikit::UIFactory::SetResources(nullptr);
    }
    LocalClient(const LocalClient&) = delete;
    LocalClient& operator=(const LocalClient&) = delete;

    // Starts the engine and builds the app's scene against the server; false when the engine cannot start.
    bool Build(const devserver::DevServer& server) {
        if (!engine.Init()) return false;
        app::AppOptions options;
        options.headless = true;
        options.serverHost = server.Host();
        options.wsPort = server.WsPort();
        options.apiPort = server.ApiPort();
        options.caFile = server.CaFile();
        app::GameScene::Build(engine, options, {&settings, &credentials});
        return engine.scene.Find("Network") != nullptr;
    }
    engine::SceneObject& Network() { return *engine.scene.Find("Network"); }

    engine::Engine engine;
    engine::MemorySettingsStore settings;
    platform::MemoryCredentialStore credentials;
};

}  // namespace localclient
