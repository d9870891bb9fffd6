#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

int Usage() {
    std::cerr << "usage: tidereach-devserver [--host H] [--ws-port N] [--api-port N] [--ca-out FILE] "
                 "[--record FILE] [--fixtures DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServerOptions options;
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
        else return Usage();
    }
    devserver::DevServer server(options);
    devserver::ScriptedWorld world(server);
    world.Start();  // hooks first: they run on the server thread once it starts
    try {
        server.Start();
    } catch (const std::exception& e) {
        std::cerr << "tidereach-devserver: " << e.what() << "\n";
        return 1;
    }
    std::cout << "WebSocket wss://" << server.Host() << ":" << server.WsPort() << "  API https://" << server.Host()
              << ":" << server.ApiPort() << "  CA " << server.CaFile() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
