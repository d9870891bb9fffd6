// World: set-up from the fixtures, the packets of ships, sailing, joining and the account record.
#include "devserver/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace devserver {

using nlohmann::json;

namespace {

json ReadJson(const std::filesystem::path& file, bool required) {
    std::ifstream in(file);
    if (!in) {
        if (required) throw std::runtime_error("cannot read " + file.string());
        return json();
    }
    json parsed = json::parse(in, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
    return parsed;
}

bool IsItemKey(const std::string& key) {
    for (const char* prefix : {"cannonball_", "harpoon_", "special_"})
        if (key.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

World::World(WorldOptions o) : options(std::move(o)), rng(options.seed) {
    startUnixMs = options.startUnixMs;
    if (startUnixMs <= 0)
        startUnixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    LoadFixtures();
    AddPlayer();
    progress.runningEvents = RunningMapEvents();
    player->mapEventsCount = static_cast<std::uint8_t>(std::min(progress.runningEvents, 255));
    AddNpcs();
    for (auto& [id, state] : maps) {
        int limit = state->map.RecordInt("treasuresLimit");
        for (Point spot : state->map.treasureSpots)
            if (static_cast<int>(state->treasures.size()) < limit) SpawnTreasure(*state, spot);
        state->nextTreasureAt = state->map.RecordInt("treasuresSpawnInterval") / 1000.0;
    }
    AddLoadShips();
    for (auto& [id, state] : maps) state->outbox.Clear();  // the first connection gets it all in its join
}

void World::LoadFixtures() {
    std::filesystem::path dir = options.fixturesDir;
    account = ReadJson(dir / "me.json", true);
    if (!account.is_object()) throw std::runtime_error("me.json is not an account record");
    json list = ReadJson(dir / "world" / "maps.json", true);
    if (!list.is_array() || list.empty()) throw std::runtime_error("world/maps.json lists no maps");
    for (const auto& entry : list) {
        SeaMap map = SeaMap::FromFixture(entry);
        int id = map.Id();
        if (maps.count(id)) throw std::runtime_error("world/maps.json repeats map " + std::to_string(id));
        maps.emplace(id, std::make_unique<MapState>(std::move(map)));
    }
    chat.Load(ReadJson(dir / "world" / "chat.json", false));
    LoadHub();
    LoadBonusMaps(ReadJson(dir / "world" / "bonus-maps.json", false));
    LoadGuilds(ReadJson(dir / "world" / "guild.json", false));
    LoadProgress();
}

void World::AddPlayer() {
    WorldShip p;
    p.id = std::to_string(account.value("id", 1));
    p.entityType = "player";
    p.username = account.value("username", "Guest");
    if (const Guild* g = PlayerGuild()) p.guildTag = g->tag;
    p.skinName = account.value("designId", "sloop");
    p.design = &ShipDesign::Of(p.skinName);
    p.level = static_cast<std::uint8_t>(std::clamp(account.value("level", 1), 1, 255));
    p.maxHp = p.design->maxHp;
    p.hp = static_cast<std::uint32_t>(std::clamp<std::int64_t>(account.value("hp", std::int64_t{p.maxHp}), 1, p.maxHp));
    p.speed = p.design->speed;
    p.gold = account.value("gold", std::uint64_t{0});
    p.pearls = account.value("pearls", 0u);
    p.levelXp = static_cast<std::uint32_t>(std::max<std::int64_t>(account.value("xp", std::int64_t{0}), 0));
    int mapId = account.value("mapId", 0);
    p.mapId = maps.count(mapId) ? mapId : maps.begin()->first;
    const SeaMap& map = MapOf(p.mapId);
    Point stored{account.value("x", 0.0f), account.value("y", 0.0f)};
    p.position = map.Walkable(map.CellOf(stored)) ? stored : map.spawn;
    if (account.contains("PlayerItems") && account["PlayerItems"].is_array() && !account["PlayerItems"].empty())
        for (const auto& [key, value] : account["PlayerItems"][0].items())
            if (IsItemKey(key) && value.is_number_integer() && value.get<std::int64_t>() > 0)
                SetCount(p.items, key, value.get<std::int64_t>());
    for (const Gun* gun : {&Gun::kCannon, &Gun::kHarpoon}) {
        std::string& selected = p.SelectedItem(*gun);
        selected = account.value(gun == &Gun::kCannon ? "selectedCannonballItem" : "selectedHarpoonItem", selected);
    }
    p.countdowns = {{"cannonGun", p.design->cannonReloadMs},
                    {"harpoonGun", p.design->harpoonReloadMs},
                    {"repair", options.rules.repairIntervalMs},
                    {"mapChange", options.rules.mapChangeCooldownMs},
                    {"logout", -1}};
    p.countdownLasts = {{"cannonGun", 0}, {"harpoonGun", 0}, {"repair", 0}, {"mapChange", 0}};
    AddSpecialCountdowns(p);
    p.isPlayer = true;
    player = &ships.emplace(p.id, std::move(p)).first->second;
    GiveQuests();
}

void World::AddNpcs() {
    for (auto& [mapId, state] : maps)
        for (const NpcSpawn& spawn : state->map.npcs) {
            if (ships.count(spawn.id)) throw std::runtime_error("ship id " + spawn.id + " is used twice");
            WorldShip s;
            s.id = spawn.id;
            s.username = spawn.username;
            s.skinName = spawn.skinName;
            s.design = &ShipDesign::Of(s.skinName);
            s.level = spawn.level;
            s.mapId = mapId;
            s.hp = s.maxHp = s.design->maxHp;
            s.speed = spawn.patrol.size() >= 2 ? s.design->speed : 0.0f;
            s.position = s.home = spawn.at;
            s.patrol = spawn.patrol;
            ships.emplace(s.id, std::move(s));
        }
}

World::MapState& World::State(int mapId) {
    auto it = maps.find(mapId);
    if (it == maps.end()) throw std::out_of_range("no map " + std::to_string(mapId));
    return *it->second;
}

const World::MapState& World::State(int mapId) const { return const_cast<World*>(this)->State(mapId); }

const SeaMap& World::MapOf(int id) const { return State(id).map; }

std::vector<int> World::MapIds() const {
    std::vector<int> ids;
    for (const auto& [id, state] : maps) ids.push_back(id);
    return ids;
}

const WorldShip* World::Ship(const std::string& id) const {
    auto it = ships.find(id);
    return it == ships.end() ? nullptr : &it->second;
}

WorldShip* World::FindShip(const std::string& id) {
    auto it = ships.find(id);
    return it == ships.end() ? nullptr : &it->second;
}

WorldShip* World::FindOnMap(const std::string& id, int mapId) {
    WorldShip* s = FindShip(id);
    return s && s->mapId == mapId && s->Present() ? s : nullptr;
}

std::int64_t World::NowUnixMs() const { return startUnixMs + static_cast<std::int64_t>(std::llround(now * 1000.0)); }

std::uint32_t World::NowUnixSeconds() const { return static_cast<std::uint32_t>(NowUnixMs() / 1000); }

void World::Patch(const WorldShip& ship, std::initializer_list<std::uint8_t> fields) {
    FieldPatch patch;
    for (std::uint8_t index : fields) ship.WriteField(patch.Field(index), index);
    Out(ship).Patch(PacketEncoder::kShip, ship.id, patch);
}

void World::AddPacket(const WorldShip& ship) { WriteShipAdd(Out(ship).Entry(PacketEncoder::kShip, PacketEncoder::kAdd), ship.ToAdd()); }

void World::RemovePacket(const WorldShip& ship) {
    // the removal's HP tells the client whether the ship sank (0) or only left
    FieldPatch fields;
    fields.Field(kHp).U32(ship.hp);
    Out(ship).Remove(PacketEncoder::kShip, ship.id, fields);
}

void World::SetPath(WorldShip& ship, Point to) {
    std::vector<Point> route = State(ship.mapId).paths.Find(ship.position, to);
    if (route.empty() && !ship.Sailing()) return;
    ship.path = std::move(route);
    ship.pathIndex = 0;
    ship.lastPositionPatchAt = now;
    Patch(ship, {kCalculatedGridPath});
}

void World::StopSailing(WorldShip& ship) {
    if (!ship.Sailing()) return;
    ship.path.clear();
    ship.pathIndex = 0;
    Patch(ship, {kPosition, kPositionDirection, kCalculatedGridPath});
}

void World::Sail(double seconds) {
    for (auto& [id, ship] : ships) {
        if (!ship.Present()) continue;
        if (!ship.Sailing()) {
            if (!ship.isPlayer && !ship.isAttacking && ship.speed > 0) SailNext(ship);
            continue;
        }
        // the client walks the same route on its own; the patches keep it honest
        float step = ship.speed * static_cast<float>(seconds);
        while (step > 0 && ship.Sailing()) {
            Point waypoint = ship.path[ship.pathIndex];
            Point d = waypoint - ship.position;
            float distance = d.Length();
            if (distance > 0) ship.direction = d * (1 / distance);
            if (step < distance) {
                ship.position = ship.position + d * (step / distance);
                step = 0;
            } else {
                ship.position = waypoint;
                step -= distance;
                ++ship.pathIndex;
            }
        }
        if (!ship.Sailing()) {
            ship.path.clear();
            ship.pathIndex = 0;
            ship.lastPositionPatchAt = now;
            Patch(ship, {kPosition, kPositionDirection, kCalculatedGridPath});
        } else if (Due(ship.lastPositionPatchAt + options.rules.positionPatchSeconds)) {
            ship.lastPositionPatchAt = now;
            Patch(ship, {kPosition, kPositionDirection});
        }
    }
}

void World::SailNext(WorldShip& ship) {
    if (ship.patrol.size() >= 2) {
        ship.patrolIndex = (ship.patrolIndex + 1) % ship.patrol.size();
        SetPath(ship, ship.patrol[ship.patrolIndex]);
    } else if (ship.wanders) {
        SetPath(ship, RandomFreePoint(MapOf(ship.mapId)));
    }
}

void World::Step(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    now += seconds;
    Sail(seconds);
    StepQuests();
    CommandNpcs();
    FireGuns();
    LandProjectiles();
    ForgetEnemies();
    RepairShips();
    EndSpecials();
    RespawnNpcs();
    StepLogout();
    StepNotifications();
    SpawnTreasures();
    StepGuilds();
    StepMapEvents();
    KeepLoadProjectilesFlying();
}

std::vector<std::uint8_t> World::Join() {
    if (player->destroyed) Revive(*player, PlayerMap().spawn);
    player->loggedOut = false;
    for (auto& [id, state] : maps) state->outbox.Clear();
    closeCode = 0;

    const MapState& state = State(player->mapId);
    Outbox join;
    for (const auto& [id, ship] : ships)
        if (ship.mapId == player->mapId && ship.Present())
            WriteShipAdd(join.Entry(PacketEncoder::kShip, PacketEncoder::kAdd), ship.ToAdd());
    for (const auto& [id, treasure] : state.treasures)
        WriteTreasureAdd(join.Entry(PacketEncoder::kTreasure, PacketEncoder::kAdd), treasure);
    for (const auto& [id, shot] : state.projectiles)
        WriteProjectileAdd(join.Entry(PacketEncoder::kProjectile, PacketEncoder::kAdd), shot);
    join.Chat("s0", "<b>Welcome to " + state.map.Name() + ", the local server's sea.</b>");
    return join.Take();
}

World::Output World::TakeOutput() {
    Output out;
    out.closeCode = closeCode;
    closeCode = 0;
    for (auto& [id, state] : maps) {
        // a connection about to close has left the map: its next join holds the state
        if (id == player->mapId && !out.closeCode)
            out.message = state->outbox.Take();
        else
            state->outbox.Clear();
    }
    return out;
}

json World::Account() const {
    json a = account;
    const WorldShip& p = *player;
    const ShipDesign& d = *p.design;
    a["username"] = p.username;
    a["designId"] = p.skinName;
    a["mapId"] = p.mapId;
    a["x"] = p.position.x;
    a["y"] = p.position.y;
    a["dirX"] = p.direction.x;
    a["dirY"] = p.direction.y;
    a["hp"] = p.hp;
    a["gold"] = p.gold;
    a["pearls"] = p.pearls;
    a["xp"] = p.levelXp;
    a["level"] = p.level;
    a["isRepairing"] = p.isRepairing;
    a["enabledSpecials"] = p.enabledSpecials;
    a["lastAssaultedAt"] = p.lastAssaultedAt;
    a["selectedCannonballItem"] = p.selectedCannonballItem;
    a["selectedHarpoonItem"] = p.selectedHarpoonItem;
    a["Map"] = PlayerMap().Record();
    // the guild comes from the guilds' state, never from me.json: founding, leaving and deleting change it
    if (const Guild* g = PlayerGuild()) {
        a["guildId"] = g->id;
        a["Guild"] = {{"id", g->id}, {"name", g->name}, {"tag", g->tag}};
    } else {
        a["guildId"] = nullptr;
        a["Guild"] = nullptr;
    }
    a["PlayerSkills"] = json::array({SkillsRecord()});
    a["Design"] = {{"id", d.id},
                   {"name", d.id},
                   {"baseMaxHp", d.maxHp},
                   {"speed", d.speed},
                   {"baseRepairHp", d.repairHp},
                   {"cannonRange", d.cannonRange},
                   {"harpoonRange", d.harpoonRange},
                   {"cannonReloadSpeed", d.cannonReloadMs},
                   {"harpoonReloadSpeed", d.harpoonReloadMs},
                   {"damagedSkinName", "v_damage_fire"},
                   {"destroyedEffectName", "ShipFieryExplosion"},
                   {"projectileCannonBallSkinName", Gun::kCannon.skinName},
                   {"projectileHarpoonSkinName", Gun::kHarpoon.skinName}};
    json items = {{"playerId", account.value("id", 1)}};
    for (const auto& [key, count] : p.items) items[key] = count;
    a["PlayerItems"] = json::array({items});
    return a;
}

}  // namespace devserver
