#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/DownloadArea.h"
#include "devserver/ScriptedWorld.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

// A whole number from 0 to a million.
bool Count(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 0 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

int Usage() {
    std::cerr << "usage: tidereach-devserver [--host H] [--ws-port N] [--api-port N] [--ca-out FILE] "
                 "[--record FILE] [--fixtures DIR] [--seed N] [--ships N] [--projectiles N]\n"
                 "                          [--download-fault fail|stall|BYTES]\n";
    return 2;
}

// The package download fails on purpose: the connection dropped, no answer, or BYTES sent and then silence.
bool SetDownloadFault(devserver::DevServer& server, const std::string& fault) {
    using devserver::HttpReply;
    int bytes = 0;
    if (fault == "fail") {
        server.SetReply(devserver::DownloadArea::kPackagePath, HttpReply::Failed());
    } else if (fault == "stall") {
        server.SetReply(devserver::DownloadArea::kPackagePath, HttpReply::Stalled());
    } else if (Count(fault.c_str(), bytes)) {
        auto package = devserver::DownloadArea::Package(server.FixturesDir());
        if (!package) return false;
        server.SetReply(devserver::DownloadArea::kPackagePath,
                        HttpReply::StalledAfter(std::move(*package), static_cast<std::size_t>(bytes)));
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServerOptions options;
    devserver::ScriptedWorldOptions worldOptions;
    std::string downloadFault;
    options.wsPort = 7777;
    options.apiPort = 7776;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--host" && (v = value())) options.host = v;
        else if (arg == "--ws-port" && (v = value())) options.wsPort = std::atoi(v);
        else if (arg == "--api-port" && (v = value())) options.apiPort = std::atoi(v);
        else if (arg == "--ca-out" && (v = value())) options.caOut = v;
        else if (arg == "--record" && (v = value())) options.recordPath = v;
        else if (arg == "--fixtures" && (v = value())) options.fixturesDir = v;
        else if (arg == "--seed" && (v = value())) worldOptions.world.seed = std::strtoull(v, nullptr, 10);
        else if (arg == "--ships" && (v = value()) && Count(v, worldOptions.world.loadShips)) continue;
        else if (arg == "--projectiles" && (v = value()) && Count(v, worldOptions.world.loadProjectiles)) continue;
        else if (arg == "--download-fault" && (v = value())) downloadFault = v;
        else return Usage();
    }
    devserver::DevServer server(options);
    if (!downloadFault.empty() && !SetDownloadFault(server, downloadFault)) return Usage();
    try {
        devserver::ScriptedWorld world(server, worldOptions);
        world.Start();  // hooks first: they run on the server thread once it starts
        server.Start();
        std::cout << "WebSocket wss://" << server.Host() << ":" << server.WsPort() << "  API https://"
                  << server.Host() << ":" << server.ApiPort() << "  CA " << server.CaFile() << std::endl;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "tidereach-devserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
