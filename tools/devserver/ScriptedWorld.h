#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "devserver/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/World.h"

namespace devserver {

struct ScriptedWorldOptions {
    WorldOptions world;  // its fixturesDir defaults to the server's
    // false: the world's clock follows the wall clock, a step every tickSeconds. true: only Advance moves
    // it, so a test steps the world with the client's frames.
    bool drivenClock = false;
    double tickSeconds = 0.05;
    // Channels whose history replies come this many seconds late (a slow server).
    std::map<std::string, double> historyDelaySeconds = {};
};

// The local server's game on the server: each new connection gets the whole state of the player's map,
// each command is played at once and its changes broadcast, the clock steps the world, a map change or a
// logout closes the connections with its code, and the API answers "/me", the chat history, the user-name
// change, the map list, the bonus maps, the marketing-source survey and the hub's paths from the world and the
// sign-in paths from the fixture accounts. A test control, POST "/devserver/close" with the form field "code",
// closes every open connection with that close code (1002 tells the client it is outdated). Everything runs
// on the server thread.
class ScriptedWorld {
public:
    explicit ScriptedWorld(DevServer& server, ScriptedWorldOptions options = {});  // throws on bad fixtures
    // Stops the server: its hooks run this world.
    ~ScriptedWorld();
    ScriptedWorld(const ScriptedWorld&) = delete;
    ScriptedWorld& operator=(const ScriptedWorld&) = delete;

    // Installs the hooks; call before the server starts.
    void Start();
    // A driven clock's step, from any thread but the server's; false when the server does not run.
    bool Advance(double seconds);
    // Runs fn with the world on the server thread and waits; false when the server does not run.
    bool Inspect(const std::function<void(World&)>& fn);

private:
    void Flush();
    void OnCommand(int connection, const nlohmann::json& command);
    std::optional<HttpReply> Answer(const nlohmann::json& request);
    HttpReply CloseAll(const nlohmann::json& form);

    DevServer& server;
    ScriptedWorldOptions options;
    std::unique_ptr<World> world;
    Accounts accounts;
    std::chrono::steady_clock::time_point lastTick;
};

}  // namespace devserver
