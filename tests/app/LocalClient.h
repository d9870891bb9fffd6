#pragma once
// The whole client, headless, as the app assembles it, pointed at a local server: its engine on the given
// clock, in-memory settings and credentials. Header only, for the end-to-end tests and the live benchmark.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "app/AppOptions.h"
#include "app/GameScene.h"
#include "devserver/DevServer.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SceneObject.h"
#include "hud/UILogin.h"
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

    // Starts the engine and builds the app's scene against the server, with the options a test adds; false when
    // the engine cannot start.
    bool Build(const devserver::DevServer& server, const std::function<void(app::AppOptions&)>& adjust = {}) {
        if (!engine.Init()) return false;
        app::AppOptions options;
        options.headless = true;
        options.serverHost = server.Host();
        options.wsPort = server.WsPort();
        options.apiPort = server.ApiPort();
        options.caFile = server.CaFile();
        if (adjust) adjust(options);
        app::GameScene::Build(engine, options, {&settings, &credentials});
        return engine.scene.Find("Network") != nullptr;
    }
    engine::SceneObject& Network() { return *engine.scene.Find("Network"); }

    // Signs in through the login screen's own flow, without clicks: LOGIN with the account, then CONNECT; the
    // engine steps (in real time) until the network object is active. False when that takes too long.
    bool SignIn(const std::string& username, const std::string& password, double seconds = 30) {
        auto until = [&](const std::function<bool()>& done) {
            auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            while (!done()) {
                if (std::chrono::steady_clock::now() > deadline) return false;
                engine.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return true;
        };
        auto* login = engine.scene.FindObjectOfType<hud::UILogin>(true);
        if (!login || !until([&] { return login->Object().ActiveInHierarchy(); })) return false;
        login->Login(username, password);
        if (!until([&] { return !credentials.GetString("token").empty(); })) return false;
        login->Connect();
        return until([&] { return Network().ActiveSelf(); });
    }

    // the stores before the engine: its teardown saves the settings and may still read the token
    engine::MemorySettingsStore settings;
    platform::MemoryCredentialStore credentials;
    engine::Engine engine;
};

}  // namespace localclient
