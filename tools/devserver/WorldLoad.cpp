// World: the sparring ships and shots of a load run.
#include "devserver/World.h"

namespace devserver {

namespace {

constexpr const char* kLoadSkins[] = {"sloop", "brig", "cog", "galleon"};

}  // namespace

void World::AddLoadShips() {
    if (options.loadShips <= 0) return;
    loadMapId = player->mapId;
    const SeaMap& map = MapOf(loadMapId);
    for (int i = 0; i < options.loadShips && i < 9999999; ++i) {
        WorldShip s;
        s.id = "L" + std::to_string(i + 1);
        s.username = "Sparring " + std::to_string(i + 1);
        s.skinName = kLoadSkins[i % 4];
        s.design = &ShipDesign::Of(s.skinName);
        s.level = static_cast<std::uint8_t>(1 + i % 9);
        s.mapId = loadMapId;
        s.hp = s.maxHp = s.design->maxHp;
        s.speed = s.design->speed;
        s.position = s.home = RandomFreePoint(map);
        s.wanders = s.immortal = true;
        loadShipIds.push_back(s.id);
        ships.emplace(s.id, std::move(s));
    }
    KeepLoadProjectilesFlying();
}

void World::KeepLoadProjectilesFlying() {
    if (options.loadProjectiles <= 0 || loadShipIds.size() < 2) return;
    MapState& state = State(loadMapId);
    int inFlight = 0;
    for (const auto& [id, shot] : state.projectiles) inFlight += shot.load ? 1 : 0;
    for (; inFlight < options.loadProjectiles; ++inFlight) {
        std::size_t from = rng.Below(loadShipIds.size());
        std::size_t to = (from + 1 + rng.Below(loadShipIds.size() - 1)) % loadShipIds.size();
        const WorldShip& owner = ships.at(loadShipIds[from]);
        Projectile shot;
        shot.gun = rng.Below(4) ? &Gun::kCannon : &Gun::kHarpoon;
        shot.ownerId = owner.id;
        shot.targetId = loadShipIds[to];
        shot.skinName = shot.gun->skinName;
        shot.speed = shot.gun->speed;
        shot.damage = static_cast<std::int32_t>(rng.Between(10, 60));
        shot.start = owner.position;
        shot.load = true;
        Launch(loadMapId, std::move(shot));
    }
}

}  // namespace devserver
