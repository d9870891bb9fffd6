#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameScene.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/FileSettingsStore.h"
#include "engine/Log.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SystemBrowser.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "tidereach: %s\n%s", error.c_str(), app::AppOptions::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::AppOptions::Usage().c_str());
        return 0;
    }
    if (options->assetsDir.empty()) options->assetsDir = app::AppOptions::DefaultAssetsDir(argv[0]);
    if (options->configDir.empty()) options->configDir = app::AppOptions::DefaultConfigDir();
    if (options->dataDir.empty()) options->dataDir = app::AppOptions::DefaultDataDir();

    // without a window there is nobody to hear it either: no sound device
    if (options->headless) setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Declared before the engine, so they outlive the scene's teardown in the engine's destructor.
    engine::FileSettingsStore settings(options->configDir / "settings.json");
    platform::SecretServiceCredentialStore credentials;
    platform::SystemBrowser browser;
    engine::SystemClock clock;
    engine::EngineOptions engineOptions;
    engineOptions.assetsDir = options->assetsDir.string();
    engineOptions.renderer.headless = options->headless;
    engineOptions.renderer.width = options->width;
    engineOptions.renderer.height = options->height;
    engineOptions.renderer.backend = options->renderer;
    engine::Engine engine(clock, engineOptions);
    if (!engine.Init()) return 1;

    app::GameScene::Build(engine, *options, {&settings, &credentials, &browser});

    if (options->frames > 0) {
        for (long long i = 0; i < options->frames; ++i) {
            if (i == options->frames - 1 && !options->screenshot.empty()) engine.RequestScreenshot(options->screenshot);
            if (!engine.Step()) break;
        }
        engine.RequestQuit();
        engine.Step();
    } else {
        engine.Run();
    }
    if (!options->screenshot.empty() && !engine.LastScreenshotOk()) {
        engine::Log::Error("No screenshot was saved");
        return 1;
    }
    return 0;
}
