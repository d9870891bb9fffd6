// World: guns and their shots, hits, sinking, boarding, repairs, respawns and the tactics of non-player ships.
#include <algorithm>

#include "devserver/World.h"

namespace devserver {

using nlohmann::json;

namespace {

// Takes the place of the gun's own speed for a barrel shot. Launch turns it into flight time, so a
// target 30 units away is hit 30 / 6 = 5 seconds after firing.
constexpr float kBarrelShotSpeed = 6.0f;
constexpr double kNpcRespawnSeconds = 20;  // when the map record names no interval

}  // namespace

// Each value is preceded by its index byte, so an index and the type behind it belong together.
// LandProjectiles uses the indexes 2, 3, 7, 10, 12 and 13 again for the removal; renumber here and
// there together. shot.gun is dereferenced and must be set by now.
void WriteProjectileAdd(PacketEncoder& e, const Projectile& shot) {
    auto text = [&](std::uint8_t index, std::string_view v) { e.U8(index).Text(v); };
    text(1, shot.id);
    text(2, shot.ownerId);
    text(3, shot.targetId);
    text(4, shot.skinName);
    text(5, shot.gun->soundName);
    text(6, shot.gun->beforeEffectName);
    text(7, shot.gun->afterEffectName);
    text(8, "");
    e.U8(9).Float(shot.speed);
    e.U8(10).I32(shot.damage);
    e.U8(11).Vector2(shot.start.x, shot.start.y);
    e.U8(12).U8(shot.damageBoost);
    // Starts as false; the removal in LandProjectiles sends field 13 again, then saying whether
    // the target was still there.
    e.U8(13).Bool(false);
}

// The gold inside is not sent along; PickupTreasure names the amount once it is taken.
void WriteTreasureAdd(PacketEncoder& e, const Treasure& t) {
    e.U8(1).Text(t.id).U8(2).Vector2(t.position.x, t.position.y).U8(3).Text(t.skinName);
}

// An unknown target, one on another map or the ship itself is ignored, and a fight already going
// on continues unchanged. Range is not checked here, since FireGuns looks at it again in each
// step.
void World::StartAttack(WorldShip& ship, const std::string& targetId) {
    WorldShip* target = FindOnMap(targetId, ship.mapId);
    if (!target || target == &ship) return;
    ship.targetId = targetId;
    ship.isAttacking = true;
    Patch(ship, {kTargetId, kIsAttacking});
    // Guns and hammers exclude each other: this is the counterpart of ToggleRepair, which stops
    // the attack before it starts repairing.
    if (ship.isRepairing) {
        ship.isRepairing = false;
        Patch(ship, {kIsRepairing});
    }
    if (!ship.isPlayer) StopSailing(ship);  // a non-player ship heaves to for the fight
}

// With forgetTarget the chosen target is dropped too, otherwise it stays selected while the guns
// fall silent. A patch goes out only if there was something to change, so calling this for an idle
// ship costs nothing.
void World::StopAttack(WorldShip& ship, bool forgetTarget) {
    // Read before the flag is cleared, because the second branch needs the old value.
    bool wasAttacking = ship.isAttacking;
    ship.isAttacking = false;
    if (forgetTarget && !ship.targetId.empty()) {
        ship.targetId.clear();
        Patch(ship, {kTargetId, kIsAttacking});
    } else if (wasAttacking) {
        Patch(ship, {kIsAttacking});
    }
}

// An attack is a standing order: it lasts until StopAttack, and each gun fires whenever it is
// loaded and in range. Cannon and harpoon reload separately, so a player's ship can fire both in
// one step.
void World::FireGuns() {
    for (auto& [id, ship] : ships) {
        if (!ship.Present() || !ship.isAttacking) continue;
        WorldShip* target = FindOnMap(ship.targetId, ship.mapId);
        // A target that can no longer be found on this map ends the attack; otherwise the ship
        // would keep its order and search in vain in each step.
        if (!target) {
            StopAttack(ship, true);
            continue;
        }
        float distance = ship.position.DistanceTo(target->position);
        for (const Gun* gun : {&Gun::kCannon, &Gun::kHarpoon}) {
            if (!ship.isPlayer && gun == &Gun::kHarpoon) continue;  // non-player ships carry cannons only
            // Skips just this gun for this step. The order to attack stands, so the ship opens
            // fire as soon as the target comes within range, and no reload time is lost by
            // waiting.
            if (!Due(ship.ReadyAt(*gun)) || distance > gun->RangeOf(*ship.design)) continue;
            // Fire takes one piece of ammunition without looking at the count, so an empty store
            // has to be caught here.
            if (ship.isPlayer && CountOf(ship.items, ship.SelectedItem(*gun)) <= 0) continue;
            Fire(ship, *target, *gun);
        }
    }
}

// Relies on FireGuns for the checks of reload, range and ammunition. Damage, boost and starting
// point are fixed now, so a shot in flight is not changed by new ammunition, a new level or the
// ship sailing on.
void World::Fire(WorldShip& ship, const WorldShip& target, const Gun& gun) {
    Projectile shot;
    shot.ownerId = ship.id;
    shot.targetId = target.id;
    shot.gun = &gun;
    shot.skinName = gun.skinName;
    shot.speed = gun.speed;
    shot.start = ship.position;
    if (ship.isPlayer) {
        const std::string item = ship.SelectedItem(gun);
        shot.damage = gun.DamageOf(item);
        SetCount(ship.items, item, CountOf(ship.items, item) - 1);
        // Three things must hold: the gun is the cannon, the special is switched on and a barrel
        // is in store. A harpoon fired in the same step therefore uses up no barrel.
        bool barrel = &gun == &Gun::kCannon && (ship.enabledSpecials & kSpecialGunpowderBarrel) &&
                      CountOf(ship.items, "special_3") > 0;
        if (barrel) {
            // a gunpowder barrel goes with the cannon ball: a lobbed shot that hits harder
            shot.damageBoost = kBoostLobbed | kBoostBarrel;
            // Multiplied before it is divided, since these are whole numbers: 25 becomes 75 / 2 =
            // 37, while 3 / 2 taken first would be 1 and add nothing.
            shot.damage = shot.damage * 3 / 2;
            shot.skinName = "barrel_shot";
            shot.speed = kBarrelShotSpeed;
            SetCount(ship.items, "special_3", CountOf(ship.items, "special_3") - 1);
            // The last barrel switches the special off, and ToggleSpecial will not switch it on
            // again until there is another one in store.
            if (CountOf(ship.items, "special_3") <= 0) {
                ship.enabledSpecials = static_cast<std::uint8_t>(ship.enabledSpecials & ~kSpecialGunpowderBarrel);
                Patch(ship, {kEnabledSpecials});
            }
        }
        // This is the wall clock in milliseconds, for the client's display. The reload the server
        // goes by is ReadyAt below, on the world's clock.
        SetCount(ship.countdownLasts, gun.countdownKey, NowUnixMs());
        Patch(ship, {kItems, kCountdownLasts});
    } else {
        // Two points for each level on top of the gun's base: a ship of level 5 adds 10.
        shot.damage = gun.baseDamage + 2 * ship.level;
    }
    // ReloadOf is in milliseconds and the world's clock in seconds: a reload of 2500 makes the gun
    // ready 2.5 seconds from now.
    ship.ReadyAt(gun) = now + static_cast<double>(gun.ReloadOf(*ship.design)) / 1000.0;
    Launch(ship.mapId, std::move(shot));
}

// The landing time is settled here once. A target that sails on afterwards neither delays the shot
// nor escapes it, because LandProjectiles looks the target up by id and not by place.
void World::Launch(int mapId, Projectile shot) {
    // The remainder keeps the id short: after p9999999 comes p0, so an id returns only after ten
    // million shots.
    shot.id = "p" + std::to_string(++nextProjectile % 10000000);
    const WorldShip* target = Ship(shot.targetId);
    // A missing target counts as distance 0 and so gets the shortest flight, 0.016 seconds.
    // Otherwise 12 units at speed 6 take 2 seconds; the lower bound of 0.01 on the speed prevents
    // a division by zero.
    float distance = target ? shot.start.DistanceTo(target->position) : 0;
    // the client flies it in distance / speed too, and at least one fixed step
    shot.landsAt = now + std::max(static_cast<double>(distance / std::max(shot.speed, 0.01f)), 0.016);
    MapState& state = State(mapId);
    // The packet entry is written first, because the next line moves the shot into the map's
    // store.
    WriteProjectileAdd(state.outbox.Entry(PacketEncoder::kProjectile, PacketEncoder::kAdd), shot);
    state.projectiles.emplace(shot.id, std::move(shot));
}

// Works in three passes: find the shots that are due, take them out of the store, then apply them.
// Whatever a hit sets off therefore never meets a shot that has already landed.
void World::LandProjectiles() {
    for (auto& [mapId, state] : maps) {
        // These pointers lead into the store and serve only for sorting and copying; the erase
        // below would leave them dangling, which is why landed holds copies.
        std::vector<const Projectile*> due;
        for (const auto& [id, shot] : state->projectiles)
            if (Due(shot.landsAt)) due.push_back(&shot);
        // Earliest first, with the id as tie-breaker, so the result does not depend on the order
        // of the store. The order matters: it decides whose shot sinks the ship and who earns the
        // reward. Ids compare as text, so p10 comes before p9.
        std::sort(due.begin(), due.end(), [](const Projectile* a, const Projectile* b) {
            return a->landsAt != b->landsAt ? a->landsAt < b->landsAt : a->id < b->id;
        });
        std::vector<Projectile> landed;
        for (const Projectile* p : due) landed.push_back(*p);
        for (const Projectile& p : landed) state->projectiles.erase(p.id);
        for (const Projectile& shot : landed) {
            WorldShip* target = FindOnMap(shot.targetId, mapId);
            std::int32_t damage = shot.damage;
            std::uint8_t boost = shot.damageBoost;
            // An immortal target keeps its plate, since Hit would take nothing from it anyway. The
            // halving drops the fraction: a hit of 25 becomes 12.
            if (target && !target->immortal && (target->enabledSpecials & kSpecialArmorPlate) &&
                CountOf(target->items, "special_4") > 0) {
                // an armor plate takes half of the hit and is used up
                damage /= 2;
                boost |= kBoostShield;
                SetCount(target->items, "special_4", CountOf(target->items, "special_4") - 1);
                if (CountOf(target->items, "special_4") <= 0)
                    target->enabledSpecials = static_cast<std::uint8_t>(target->enabledSpecials & ~kSpecialArmorPlate);
                Patch(*target, {kItems, kEnabledSpecials});
            }
            // the removal carries what the hit display needs; a miss (the target gone) shows nothing
            FieldPatch fields;
            fields.Field(2).Text(shot.ownerId);
            fields.Field(3).Text(shot.targetId);
            fields.Field(7).Text(shot.gun->afterEffectName);
            fields.Field(10).I32(target ? damage : 0);
            fields.Field(12).U8(boost);
            fields.Field(13).Bool(target != nullptr);
            state->outbox.Remove(PacketEncoder::kProjectile, shot.id, fields);
            // The owner is looked up only now, as it may have sunk or left the map while the shot
            // flew. The attacker is then null: the damage still counts, but nobody is noted as
            // enemy or rewarded.
            if (target) Hit(*target, FindOnMap(shot.ownerId, mapId), damage);
        }
    }
}

// The attacker may be null. Destroy has to come last, because it clears the enemies and the damage
// mark that the steps before it write.
void World::Hit(WorldShip& target, WorldShip* attacker, std::int32_t damage) {
    if (target.immortal || !target.Present()) return;
    // Negative damage counts as 0, so a hit can't heal. The comparison below guards the unsigned
    // subtraction: 30 hit points less 40 damage gives 0 instead of wrapping round to a huge
    // number.
    auto d = static_cast<std::uint32_t>(std::max(damage, 0));
    target.hp = target.hp > d ? target.hp - d : 0;
    Patch(target, {kHp});
    UpdateHeavyDamage(target);
    if (attacker && attacker != &target) {
        // Each attacker has one entry. A further hit just renews its time, which ForgetEnemies
        // uses to let it lapse and CommandNpcs to pick whom to fight.
        auto it = std::find_if(target.enemies.begin(), target.enemies.end(),
                               [&](const Enemy& e) { return e.id == attacker->id; });
        if (it == target.enemies.end())
            target.enemies.push_back({attacker->id, NowUnixSeconds()});
        else
            it->lastAttackAt = NowUnixSeconds();
        Patch(target, {kEnemies});
    }
    if (target.hp == 0) Destroy(target, attacker);
}

// To be called after a change of hit points, as Assault goes by the flag and not by the points.
// With a fraction of 0.25 and 200 points at most, 49 is heavy and exactly 50 is not; a ship at 0
// is a wreck and does not count. Only a change is sent.
void World::UpdateHeavyDamage(WorldShip& ship) {
    bool heavy = ship.hp > 0 && static_cast<float>(ship.hp) < static_cast<float>(ship.maxHp) * options.rules.heavyDamageFraction;
    if (heavy == ship.isHeavyDamaged) return;
    ship.isHeavyDamaged = heavy;
    Patch(ship, {kIsHeavyDamaged});
}

// The ship stays in ships as a wreck, and Revive later brings back the same object. Shots and
// boarding both end here; by is null when the one who fired is gone.
void World::Destroy(WorldShip& ship, WorldShip* by) {
    // Boarding gets here with hit points left, so they are cleared here, and before RemovePacket,
    // which tells the client about the wreck by sending 0.
    ship.hp = 0;
    ship.destroyed = true;
    ship.destroyedAt = now;
    ship.isAttacking = ship.isRepairing = ship.isHeavyDamaged = false;
    ship.targetId.clear();
    ship.path.clear();
    ship.pathIndex = 0;
    ship.enemies.clear();
    // Sinking breaks off a running logout; -1 stands for none. Without this the countdown would
    // still be pending when the ship is revived.
    if (ship.logoutEndsAt >= 0) {
        ship.logoutEndsAt = -1;
        SetCount(ship.countdowns, "logout", -1);
        ship.loggingOutTime = 0;
    }
    RemovePacket(ship);  // with HP 0: the client shows the wreck (and, for the player, the destroyed dialog)
    // All others on this map let go of the wreck: attackers stop and forget it, and its entry
    // leaves their lists. Otherwise they could resume the fight with the ship as soon as it is
    // back.
    for (auto& [id, other] : ships) {
        if (&other == &ship || other.mapId != ship.mapId) continue;
        if (other.targetId == ship.id) StopAttack(other, true);
        if (std::erase_if(other.enemies, [&](const Enemy& e) { return e.id == ship.id; })) Patch(other, {kEnemies});
    }
    if (by && by != &ship && by->isPlayer) Reward(*by, ship);
    if (!ship.isPlayer) {
        // A ship without a patrol route goes by the static interval, one with a route by the
        // moving one. Both are in milliseconds: 15000 means 15 seconds, and 0 or less falls back
        // to the constant.
        int ms = MapOf(ship.mapId).RecordInt(ship.patrol.empty() ? "staticNpcsSpawnInterval" : "movingNpcsSpawnInterval");
        ship.respawnAt = now + (ms > 0 ? ms / 1000.0 : kNpcRespawnSeconds);
    }
}

void World::Reward(WorldShip& winner, const WorldShip& loser) {
    winner.gold += options.rules.goldPerLevel * loser.level;
    winner.levelXp += options.rules.xpPerLevel * loser.level;
    // A large reward can bring several levels, and the rest carries over. With 270 points and 100
    // needed, 170 remain and 150 are needed next; then 20 remain and 200 are needed. At level 255
    // the points just add up.
    while (winner.levelXp >= winner.maxXp && winner.level < 255) {
        winner.levelXp -= winner.maxXp;
        ++winner.level;
        winner.maxXp += 50;
    }
    Patch(winner, {kGold, kMaxXp, kLevel, kLevelXp});
    if (!winner.isPlayer) return;
    Notify(loser.username + " sunk: +" + std::to_string(options.rules.goldPerLevel * loser.level) + " gold");
    CountSink();
}

// Resets what Destroy leaves behind: Destroy has already cleared target, path and enemies.
// AddPacket comes last so that it announces the finished state, with full hit points and guns
// ready at once.
void World::Revive(WorldShip& ship, Point at) {
    ship.hp = ship.maxHp;
    ship.destroyed = false;
    ship.isHeavyDamaged = false;
    ship.position = at;
    ship.direction = {0, 1};
    ship.patrolIndex = 0;
    ship.cannonReadyAt = ship.harpoonReadyAt = now;
    ship.lastPositionPatchAt = now;
    AddPacket(ship);
}

// Runs on the player's request. One that comes too early is dropped, not remembered, so the client
// has to ask again.
void World::Respawn() {
    WorldShip& p = *player;
    if (!p.destroyed || !Due(p.destroyedAt + options.rules.playerRespawnSeconds)) return;
    Revive(p, PlayerMap().spawn);
}

void World::RespawnNpcs() {
    for (auto& [id, ship] : ships)
        if (ship.destroyed && !ship.isPlayer && Due(ship.respawnAt)) Revive(ship, ship.home);
}

void World::ToggleRepair() {
    WorldShip& p = *player;
    if (p.isRepairing) {
        p.isRepairing = false;
        Patch(p, {kIsRepairing});
        return;
    }
    // With nothing to repair the request is ignored and no patch goes out.
    if (p.hp >= p.maxHp) return;
    StopAttack(p);  // hammers or guns: one at a time
    p.isRepairing = true;
    // The first repair comes after a full interval, so switching off and on again gains no hit
    // points.
    p.nextRepairAt = now + static_cast<double>(options.rules.repairIntervalMs) / 1000.0;
    SetCount(p.countdownLasts, "repair", NowUnixMs());
    Patch(p, {kIsRepairing, kCountdownLasts});
}

void World::RepairShips() {
    for (auto& [id, ship] : ships) {
        if (!ship.Present() || !ship.isRepairing || !Due(ship.nextRepairAt)) continue;
        // Capped at the maximum: 190 of 200 plus 25 gives 200.
        ship.hp = std::min(ship.maxHp, ship.hp + ship.design->repairHp);
        ship.nextRepairAt = now + static_cast<double>(options.rules.repairIntervalMs) / 1000.0;
        SetCount(ship.countdownLasts, "repair", NowUnixMs());
        Patch(ship, {kHp, kCountdownLasts});
        // A repair can lift the ship over the threshold for heavy damage, and from then on it
        // can't be boarded.
        UpdateHeavyDamage(ship);
        if (ship.hp >= ship.maxHp) {
            ship.isRepairing = false;
            Patch(ship, {kIsRepairing});
        }
    }
}

void World::Assault(const json& args) {
    WorldShip& p = *player;
    // contains is asked first, because operator[] on a const json object requires the key to
    // exist. Anything but a text becomes an empty id.
    std::string id = args.is_object() && args.contains("targetId") && args["targetId"].is_string()
                         ? args["targetId"].get<std::string>()
                         : std::string();
    WorldShip* target = FindOnMap(id, p.mapId);
    if (!target || target == &p || target->immortal) return;
    // only a heavily damaged ship without the ripple's protection, alongside, can be boarded
    if (!target->isHeavyDamaged || (target->tagMask & kTagRipple)) return;
    if (p.position.DistanceTo(target->position) > options.rules.assaultRange) return;
    p.lastAssaultedAt = static_cast<std::uint64_t>(NowUnixMs());
    Patch(p, {kLastAssaultedAt});
    // Boarding sinks the ship outright, however many hit points it has left, and earns the same
    // reward as sinking it with guns.
    Destroy(*target, &p);
}

// An enemy is forgotten when its last hit is too long ago or when it is no longer found on this
// map. Non-player ships depend on this: CommandNpcs ends their fight once the list is empty.
void World::ForgetEnemies() {
    std::uint32_t nowSeconds = NowUnixSeconds();
    auto memory = static_cast<std::uint32_t>(options.rules.enemyMemorySeconds);
    for (auto& [id, ship] : ships) {
        if (ship.enemies.empty()) continue;
        // The age is tested as a sum, because the times are unsigned and a difference could wrap.
        // With a memory of 30 seconds, a hit at 100 is kept through 130 and dropped at 131.
        bool changed = std::erase_if(ship.enemies, [&](const Enemy& e) {
            return e.lastAttackAt + memory < nowSeconds || !FindOnMap(e.id, ship.mapId);
        });
        if (changed) Patch(ship, {kEnemies});
    }
}

// Non-player ships only answer attacks: without an entry in enemies they keep to their course. One
// that is already fighting stays with its target even if somebody else hits it later.
void World::CommandNpcs() {
    for (auto& [id, ship] : ships) {
        if (ship.isPlayer || ship.immortal || !ship.Present()) continue;
        if (ship.isAttacking) {
            // the fight is over once nobody has hit it for a while; then back to its route
            if (ship.enemies.empty()) StopAttack(ship, true);
            continue;
        }
        // The enemy who hit last is chosen from those still on this map; when two share the same
        // second, the one noted first wins.
        const Enemy* latest = nullptr;
        for (const Enemy& e : ship.enemies)
            if (FindOnMap(e.id, ship.mapId) && (!latest || e.lastAttackAt > latest->lastAttackAt)) latest = &e;
        if (latest) StartAttack(ship, latest->id);
    }
}

}  // namespace devserver
