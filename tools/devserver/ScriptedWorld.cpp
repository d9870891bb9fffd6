#include "devserver/ScriptedWorld.h"

#include <charconv>

namespace devserver {

using nlohmann::json;

namespace {

WorldOptions WithFixtures(WorldOptions options, const DevServer& server) {
    if (options.fixturesDir.empty()) options.fixturesDir = server.FixturesDir();
    return options;
}

}  // namespace

ScriptedWorld::ScriptedWorld(DevServer& s, ScriptedWorldOptions o)
    : server(s),
      options(std::move(o)),
      world(std::make_unique<World>(WithFixtures(options.world, server))),
      accounts(WithFixtures(options.world, server).fixturesDir) {}

ScriptedWorld::~ScriptedWorld() { server.Stop(); }

void ScriptedWorld::Start() {
    // all of these run on the server thread: they queue, never wait
    server.OnConnectionOpened([this](int connection) { server.SendBinaryBurst(world->Join(), 1, connection); });
    server.OnCommand([this](int connection, const json& command) { OnCommand(connection, command); });
    server.OnRequest([this](const json& request) { return Answer(request); });
    if (options.drivenClock) return;
    lastTick = std::chrono::steady_clock::now();
    server.Every(options.tickSeconds, [this] {
        auto tick = std::chrono::steady_clock::now();
        world->Step(std::chrono::duration<double>(tick - lastTick).count());
        lastTick = tick;
        Flush();
    });
}

bool ScriptedWorld::Advance(double seconds) {
    return server.RunOnServerThread([this, seconds] {
        world->Step(seconds);
        Flush();
    });
}

bool ScriptedWorld::Inspect(const std::function<void(World&)>& fn) {
    return server.RunOnServerThread([this, &fn] { fn(*world); });
}

void ScriptedWorld::Flush() {
    World::Output out = world->TakeOutput();
    if (!out.message.empty()) server.Broadcast(std::move(out.message));
    if (out.closeCode) server.CloseAllWithStatus(out.closeCode);
}

void ScriptedWorld::OnCommand(int connection, const json& command) {
    std::string name = command.value("name", json()).is_string() ? command["name"].get<std::string>() : "";
    json args = command.contains("args") ? command["args"] : json();
    if (name == "resync_a" || name == "resync_m") {
        // the client dropped its world: the whole state again, to that connection
        Flush();
        server.SendBinaryBurst(world->Join(), 1, connection);
        return;
    }
    world->Command(name, args);
    Flush();
}

namespace {

// A text field of a request's query or form; empty when absent.
std::string Field(const json& request, const char* part, const char* key) {
    const json fields = request.value(part, json::object());
    return fields.contains(key) && fields[key].is_string() ? fields[key].get<std::string>() : std::string();
}

int MapIdOf(const std::string& text) {
    try {
        std::size_t used = 0;
        int id = std::stoi(text, &used);
        return used == text.size() ? id : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::optional<HttpReply> ScriptedWorld::Answer(const json& request) {
    std::string path = request.value("path", "");
    auto dump = [](const json& body) { return body.dump(-1, ' ', false, json::error_handler_t::replace); };
    auto ok = [&](const json& message) { return HttpReply{200, dump({{"tag", "ok"}, {"message", message}})}; };
    auto refused = [&](const std::string& message) {
        return HttpReply{400, dump({{"tag", "error"}, {"message", message}})};
    };
    if (std::optional<HttpReply> reply = accounts.Answer(request)) return reply;
    if (path == "/devserver/close") return CloseAll(request.value("form", json::object()));
    if (path == "/me") return HttpReply{200, dump(world->Account())};
    if (auto answer = world->HubRequest(request.value("method", ""), path, request.value("form", json::object()))) {
        // the changes the request made go out before the reply, as a game server's patches would
        Flush();
        return HttpReply{answer->status, dump(answer->body)};
    }
    // the map list is the one reply without the envelope
    if (path == "/maps") return HttpReply{200, dump(world->MapList())};
    if (path == "/bonus-maps/my-list") return ok(world->BonusMapsOf(MapIdOf(Field(request, "query", "mapId"))));
    if (path == "/bonus-maps/claim" || path == "/user/marketing-source") {
        std::string refusal;
        bool done = path == "/bonus-maps/claim"
                        ? world->ClaimBonusMap(MapIdOf(Field(request, "form", "mapId")), refusal)
                        : world->SetMarketingSource(Field(request, "form", "source"), refusal);
        if (!done) return refused(refusal);
        Flush();  // the reward reaches the ship at once
        return ok(path == "/bonus-maps/claim" ? "Claimed" : "Thanks");
    }
    if (path == "/chat/history" || path == "/chat/history/") {
        json query = request.value("query", json::object());
        std::string channel = query.contains("channelId") && query["channelId"].is_string()
                                  ? query["channelId"].get<std::string>()
                                  : "s0";
        HttpReply reply{200, dump({{"tag", "ok"}, {"message", world->ChatHistory(channel)}})};
        if (auto slow = options.historyDelaySeconds.find(channel); slow != options.historyDelaySeconds.end())
            reply.delaySeconds = slow->second;
        return reply;
    }
    if (path == "/user/change-username" && request.value("method", "") == "POST") {
        json form = request.value("form", json::object());
        std::string name = form.contains("username") && form["username"].is_string() ? form["username"].get<std::string>() : "";
        World::UsernameChange change = world->ChangeUsername(name);
        Flush();  // the ship's new name
        if (!change.accepted) return HttpReply{400, dump({{"tag", "error"}, {"message", change.message}})};
        return HttpReply{200, dump({{"tag", "ok"}, {"message", change.message}})};
    }
    return std::nullopt;
}

HttpReply ScriptedWorld::CloseAll(const json& form) {
    std::string text = form.contains("code") && form["code"].is_string() ? form["code"].get<std::string>() : "";
    int code = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // the codes a server may send in a close frame
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || code < 1000 || code > 4999)
        return {400, R"({"tag":"error","message":"code must be a close code from 1000 to 4999"})"};
    server.CloseAllWithStatus(code);
    return {200, R"({"tag":"ok","message":"closed"})"};
}

}  // namespace devserver
