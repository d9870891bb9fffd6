#pragma once
// The local server's world in tests: built from the repository's fixtures (or an edited copy), stepped, and
// everything it sends read back with the client's own frame decoder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/World.h"
#include "world/ChatNetwork.h"
#include "network/protocol/FrameScope.h"
#include "network/FrameTestSupport.h"
#include "support/TempDir.h"

namespace worldtest {

inline const std::string kFixtures = std::string(TDR_SOURCE_DIR) + "/tools/devserver/fixtures";
constexpr std::int64_t kStartUnixMs = 1'700'000'000'000;

inline devserver::WorldOptions Options(const std::string& fixtures = kFixtures) {
    devserver::WorldOptions o;
    o.fixturesDir = fixtures;
    o.startUnixMs = kStartUnixMs;
    return o;
}

// A copy of the fixtures whose account record the test edits.
class EditedFixtures {
public:
    explicit EditedFixtures(const std::function<void(nlohmann::json& me)>& edit) {
        std::filesystem::copy(kFixtures, dir.Path(), std::filesystem::copy_options::recursive);
        auto file = dir.Path() / "me.json";
        nlohmann::json me = nlohmann::json::parse(std::ifstream(file));
        edit(me);
        std::ofstream(file, std::ios::trunc) << me.dump();
    }
    std::string Path() const { return dir.Path().string(); }

private:
    testsupport::TempDir dir;
};

// What the client would have been told so far, as its decoder hands it on.
class Stream {
public:
    using ShipEvent = frametest::RecordingRegistry<network::PlayerSchema>::Event;
    using ShotEvent = frametest::RecordingRegistry<network::ProjectileSchema>::Event;

    Stream() {
        chatRelay.chat = &chat;
        handlers.ships = &ships;
        handlers.projectiles = &projectiles;
        handlers.treasures = &treasures;
        handlers.chat = &chatRelay;
    }

    // Decodes one message; patches find every ship the world has.
    void Read(const std::vector<std::uint8_t>& message, const devserver::World& world) {
        if (message.empty()) return;
        ships.knownIds.clear();
        for (const auto& [id, ship] : world.Ships()) ships.knownIds.push_back(id);
        projectiles.knownIds.clear();
        for (int map : world.MapIds())
            for (const auto& [id, shot] : world.ProjectilesOn(map)) projectiles.knownIds.push_back(id);
        EXPECT_TRUE(network::FrameScope::DecodeMessage(message, handlers)) << "a message the client cannot read";
    }
    void Clear() {
        ships.events.clear();
        projectiles.events.clear();
        treasures.events.clear();
        chat.lines.clear();
    }

    // Ship events of one kind ("add", "patch", "remove"), one ship and, for patches, one field.
    std::vector<const ShipEvent*> Ships(const std::string& what, const std::string& id, const std::string& field = {}) const {
        std::vector<const ShipEvent*> out;
        for (const auto& e : ships.events)
            if (e.what == what && e.id == id && (field.empty() || e.field == field)) out.push_back(&e);
        return out;
    }
    std::vector<const ShotEvent*> Shots(const std::string& what) const {
        std::vector<const ShotEvent*> out;
        for (const auto& e : projectiles.events)
            if (e.what == what) out.push_back(&e);
        return out;
    }

    frametest::RecordingRegistry<network::PlayerSchema> ships;
    frametest::RecordingRegistry<network::ProjectileSchema> projectiles;
    frametest::RecordingRegistry<network::TreasureSchema> treasures;
    frametest::RecordingChat chat;

private:
    world::ChatNetwork chatRelay;
    network::FrameHandlers handlers;
};

// The world with a client's view of it: joined, then every change read as it is taken.
struct Played {
    explicit Played(devserver::WorldOptions options = Options()) : world(options) { stream.Read(world.Join(), world); }

    void Command(const std::string& name, const nlohmann::json& args = nullptr) {
        world.Command(name, args);
        Take();
    }
    // Steps the world for that long, reading every step's changes.
    void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            world.Step(step);
            Take();
        }
    }
    // Steps until done holds, for at most that long; whether it did.
    bool RunUntil(const std::function<bool()>& done, double seconds, double step = 0.05) {
        for (double t = 0; t < seconds; t += step) {
            if (done()) return true;
            world.Step(step);
            Take();
        }
        return done();
    }
    // Sails the player to a point and waits until it has arrived.
    void SailTo(devserver::Point at, double seconds = 30) {
        Command("move", {{"x", at.x}, {"y", at.y}});
        ASSERT_TRUE(RunUntil([&] { return !world.Player().Sailing(); }, seconds));
    }
    void Take() {
        devserver::World::Output out = world.TakeOutput();
        stream.Read(out.message, world);
        if (out.closeCode) closeCodes.push_back(out.closeCode);
    }
    const devserver::WorldShip& Ship(const std::string& id) const { return *world.Ship(id); }

    devserver::World world;
    Stream stream;
    std::vector<int> closeCodes;
};

}  // namespace worldtest
