#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace app {

// What the client was asked to do on its command line.
struct AppOptions {
    bool headless = false;
    long long frames = 0;  // 0: run until the window closes
    std::string screenshot;
    std::filesystem::path assetsDir;
    std::filesystem::path configDir;
    std::filesystem::path dataDir;
    int width = 1280;
    int height = 720;
    engine::RendererBackend renderer = engine::RendererBackend::Auto;  // --renderer auto|accelerated|software
    // The game server: empty means the build's defaults.
    std::string serverHost;
    int wsPort = 0;
    int apiPort = 0;
    std::string caFile;
    // The game website ("https://host[:port]"): empty means the build's default.
    std::string website;
    // Runs the self-updater at start against the desktop's stand-in installer, so its flow can be seen.
    bool updaterDemo = false;
    bool help = false;

    // Parses argv; an unknown flag or a bad value gives an error text.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    // The assets folder to use: the flag, $TDR_ASSETS, or "assets" next to the executable.
    static std::filesystem::path DefaultAssetsDir(const std::filesystem::path& executable);
    // $XDG_CONFIG_HOME/tidereach or ~/.config/tidereach.
    static std::filesystem::path DefaultConfigDir();
    // The persistent data folder: $XDG_DATA_HOME/tidereach or ~/.local/share/tidereach.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace app
