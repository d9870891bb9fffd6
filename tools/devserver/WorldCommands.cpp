// World: the player's commands, treasures, map changes and the logout.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "devserver/World.h"

namespace devserver {

using nlohmann::json;

namespace {

// A missing key or a value of another type gives an empty text, so the commands need no type
// checks of their own and simply fail to find what they look up.
std::string TextArg(const json& args, const char* key) {
    if (!args.is_object() || !args.contains(key) || !args[key].is_string()) return {};
    return args[key].get<std::string>();
}

}  // namespace

World::UsernameChange World::ChangeUsername(const std::string& name) {
    // The cast to unsigned char is needed because std::tolower has no defined result for negative
    // values, which a plain char may hold.
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    bool wellFormed = name.size() >= 3 && name.size() <= 16 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!wellFormed) return {false, "A username has 3 to 16 letters, digits, _ or -."};
    // Case is ignored, so Kraken blocks kraken. The player's own ship is left out, which allows
    // changing just the case of one's own name.
    for (const auto& [id, ship] : ships)
        if (&ship != player && lower(ship.username) == lower(name)) return {false, "This username is already taken."};
    player->username = name;
    account["username"] = name;
    if (player->Present()) Patch(*player, {kUsername});
    return {true, name};
}

// The order of the tests is the rule here: chat, settings and respawn also work for a ship that is
// sunk, while all below the Present check needs one afloat. An unknown command has no effect.
void World::Command(const std::string& name, const json& args) {
    WorldShip& p = *player;
    if (name == "chat") {
        std::string channel;
        std::string line = chat.Say(p.username, p.guildTag, args, channel);
        // An empty line means there is nothing to pass on, and the channel is then not used
        // either.
        if (!line.empty()) Out(p).Chat(channel, line);
        return;
    }
    if (name == "update_settings" || name == "update_custom_slots") {
        // The text is kept just as it came and is not parsed.
        if (args.is_object() && args.contains("json") && args["json"].is_string())
            account[name == "update_settings" ? "settings" : "customSlotsJson"] = args["json"];
        return;
    }
    if (name == "respawn") return Respawn();
    if (!p.Present()) return;  // a sunk ship waits for its respawn; a logged-out one for the next connection
    if (name == "move") return Move(args);
    if (name == "start_attack") {
        // An order to attack breaks off a running logout, as Move does, even if the target then
        // turns out not to exist.
        CancelLogout();
        return StartAttack(p, TextArg(args, "targetId"));
    }
    if (name == "stop_attack") return StopAttack(p);
    if (name == "toggle_repair") return ToggleRepair();
    if (name == "assault") return Assault(args);
    if (name == "pickup_treasure") return PickupTreasure(args);
    if (name == "change_map") return ChangeMap();
    if (name == "start_teleport_to_map") return TeleportToMap(args);
    if (name == "set_cannonball_item") return SetItem(Gun::kCannon, args);
    if (name == "set_harpoon_item") return SetItem(Gun::kHarpoon, args);
    if (name == "toggle_armor_plate") return ToggleSpecial(kSpecialArmorPlate, "special_4");
    if (name == "toggle_gunpowder_barrel") return ToggleSpecial(kSpecialGunpowderBarrel, "special_3");
    if (name == "logout") return StartLogout();
}

void World::Move(const json& args) {
    if (!args.is_object() || !args.contains("x") || !args.contains("y") || !args["x"].is_number() ||
        !args["y"].is_number())
        return;
    double x = args["x"].get<double>(), y = args["y"].get<double>();
    // Tested before the clamp, because a NaN fails each comparison and would pass through it
    // unchanged.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    CancelLogout();
    // far beyond the map is as good as its edge
    float limit = PlayerMap().Side();
    // Clamped as double and only then narrowed, since a huge number may not fit a float. With a
    // limit of 100, an x of 5000 becomes 100.
    SetPath(*player, {static_cast<float>(std::clamp(x, -double(limit), double(limit))),
                      static_cast<float>(std::clamp(y, -double(limit), double(limit)))});
}

void World::PickupTreasure(const json& args) {
    MapState& state = State(player->mapId);
    auto it = state.treasures.find(TextArg(args, "treasureId"));
    if (it == state.treasures.end()) return;
    if (it->second.position.DistanceTo(player->position) > options.rules.pickupRange) return;
    // Copied, because the treasure is erased before the notice is written. The removal packet also
    // reads its id from the entry and so has to come before the erase.
    const std::int64_t gold = it->second.gold;
    player->gold += static_cast<std::uint64_t>(gold);
    state.outbox.Remove(PacketEncoder::kTreasure, it->first);
    state.treasures.erase(it);
    Patch(*player, {kGold});
    Notify("+" + std::to_string(gold) + " gold");
    // the next one comes after the map's interval, counted from this pickup
    state.nextTreasureAt = now + state.map.RecordInt("treasuresSpawnInterval") / 1000.0;
}

// Works only within the edge zone of a side that leads to a loaded map; anything else is ignored
// without an answer.
void World::ChangeMap() {
    WorldShip& p = *player;
    auto exit = PlayerMap().ExitAt(p.position, options.rules.edgeZone);
    if (!exit || !maps.count(exit->second)) return;
    std::int64_t last = CountOf(p.countdownLasts, "mapChange");
    // MoveToMap notes the time of each move, teleports included, so a teleport also delays the
    // next crossing. With a cooldown of 10000, crossing is possible again 10 seconds after the
    // last move; 0 or less means there was none.
    if (last > 0 && NowUnixMs() < last + options.rules.mapChangeCooldownMs) return;
    const SeaMap& next = MapOf(exit->second);
    // Whoever leaves through one side enters the next map through the opposite one.
    MoveToMap(exit->second, next.EntryThrough(Opposite(exit->first), p.position, options.rules.edgeZone));
}

void World::TeleportToMap(const json& args) {
    std::string text = TextArg(args, "mapId");
    int mapId = 0;
    try {
        std::size_t used = 0;
        mapId = std::stoi(text, &used);
        // std::stoi stops at the first character that is no digit, so "12x" would pass as 12;
        // comparing the used length with the whole text refuses it. Text without a number, or one
        // too large, throws and is refused below.
        if (used != text.size()) return;
    } catch (const std::exception&) {
        return;
    }
    // maps.count stands before MapOf, so an unknown id is refused before its map is asked for.
    if (mapId == player->mapId || !maps.count(mapId) || MapOf(mapId).Level() > player->level) return;
    MoveToMap(mapId, MapOf(mapId).spawn);
}

// Sends the player no patch about the move. It changes the ship on the server and sets a close
// code, and the client reads the new state when it connects again.
void World::MoveToMap(int mapId, Point at) {
    WorldShip& p = *player;
    // the ships of the old map forget the player; its shots there still land, on nobody
    for (auto& [id, ship] : ships) {
        if (&ship == &p || ship.mapId != p.mapId) continue;
        if (ship.targetId == p.id && ship.isAttacking) StopAttack(ship);
        if (std::erase_if(ship.enemies, [&](const Enemy& e) { return e.id == p.id; })) Patch(ship, {kEnemies});
    }
    CancelLogout();
    // Set only after the loop above, which needs the old map id to find the ships that are left
    // behind.
    p.mapId = mapId;
    p.position = at;
    p.path.clear();
    p.pathIndex = 0;
    p.isAttacking = false;
    p.targetId.clear();
    p.enemies.clear();
    SetCount(p.countdownLasts, "mapChange", NowUnixMs());
    GiveQuests();
    // the client comes back through the account fetch, which now carries the new map
    closeCode = 3001;
}

void World::SetItem(const Gun& gun, const json& args) {
    std::string item = TextArg(args, "item");
    // The item's name must begin with the gun's own prefix, so a harpoon can't be loaded into the
    // cannon, and at least one must be in store.
    if (item.rfind(gun.itemPrefix, 0) != 0 || CountOf(player->items, item) <= 0) return;
    player->SelectedItem(gun) = item;
    Patch(*player, {&gun == &Gun::kCannon ? kSelectedCannonballItem : kSelectedHarpoonItem});
}

// Switching on needs the item in store, switching off does not. The item is used up later, by Fire
// for the barrel and by LandProjectiles for the plate.
void World::ToggleSpecial(std::uint8_t bit, const char* item) {
    WorldShip& p = *player;
    if (p.enabledSpecials & bit)
        p.enabledSpecials = static_cast<std::uint8_t>(p.enabledSpecials & ~bit);
    else if (CountOf(p.items, item) > 0)
        p.enabledSpecials = static_cast<std::uint8_t>(p.enabledSpecials | bit);
    // answered even when refused, so the button drops its guess
    Patch(p, {kEnabledSpecials});
}

void World::StartLogout() {
    WorldShip& p = *player;
    // A second request does not start the countdown afresh.
    if (p.logoutEndsAt >= 0) return;
    // logoutEndsAt, on the world's clock, decides when the logout is done; the two values below
    // are milliseconds for the client.
    p.logoutEndsAt = now + static_cast<double>(options.rules.logoutMs) / 1000.0;
    SetCount(p.countdowns, "logout", options.rules.logoutMs);
    p.loggingOutTime = static_cast<std::uint64_t>(options.rules.logoutMs);
    Patch(p, {kCountdowns, kLoggingOutTime});
}

// Does nothing when no logout is running, so callers need not check first. The fields must go back
// together, or the client would go on counting.
void World::CancelLogout() {
    WorldShip& p = *player;
    if (p.logoutEndsAt < 0) return;
    p.logoutEndsAt = -1;
    SetCount(p.countdowns, "logout", -1);
    p.loggingOutTime = 0;
    Patch(p, {kCountdowns, kLoggingOutTime});
}

void World::StepLogout() {
    WorldShip& p = *player;
    if (p.logoutEndsAt < 0 || !p.Present()) return;
    double left = p.logoutEndsAt - now;
    if (!Due(p.logoutEndsAt)) {
        auto ms = static_cast<std::uint64_t>(std::llround(left * 1000.0));
        // The remaining time is sent only once it has dropped far enough since the last patch.
        // With 0.5 seconds, 10000 is followed by a patch at 9500 or just below.
        if (p.loggingOutTime - ms >= static_cast<std::uint64_t>(options.rules.positionPatchSeconds * 1000.0)) {
            p.loggingOutTime = ms;
            Patch(p, {kLoggingOutTime});
        }
        return;
    }
    StopAttack(p);
    StopSailing(p);
    p.logoutEndsAt = -1;
    SetCount(p.countdowns, "logout", -1);
    p.loggingOutTime = 0;
    RemovePacket(p);
    p.loggedOut = true;
    // 3000 marks a finished logout, unlike the 3001 with which MoveToMap has the client come back.
    closeCode = 3000;
}

// At most one treasure per map appears in a step, and none while the map is at its limit or has no
// positive interval.
void World::SpawnTreasures() {
    for (auto& [id, state] : maps) {
        int limit = state->map.RecordInt("treasuresLimit");
        int interval = state->map.RecordInt("treasuresSpawnInterval");
        if (static_cast<int>(state->treasures.size()) >= limit || interval <= 0 || !Due(state->nextTreasureAt))
            continue;
        SpawnTreasure(*state, RandomFreePoint(state->map));
        state->nextTreasureAt = now + interval / 1000.0;
    }
}

void World::SpawnTreasure(MapState& state, Point at) {
    Treasure t;
    t.id = "t" + std::to_string(++nextTreasure % 10000000);
    t.position = at;
    t.skinName = rng.Below(2) ? "treasure_barrel" : "treasure_chest";
    t.gold = rng.Between(options.rules.treasureGoldMin, options.rules.treasureGoldMax);
    // Written before the treasure is moved into the store by the next line.
    WriteTreasureAdd(state.outbox.Entry(PacketEncoder::kTreasure, PacketEncoder::kAdd), t);
    state.treasures.emplace(t.id, std::move(t));
}

// Draws cells at random until one is walkable. After 64 misses it settles for the map's spawn
// point, so a map with hardly any free water can't hold up the step.
Point World::RandomFreePoint(const SeaMap& map) {
    int n = map.CellsPerSide();
    for (int attempt = 0; attempt < 64; ++attempt) {
        Cell cell{static_cast<int>(rng.Below(static_cast<std::uint64_t>(n))),
                  static_cast<int>(rng.Below(static_cast<std::uint64_t>(n)))};
        if (map.Walkable(cell)) return map.CenterOf(cell);
    }
    return map.spawn;
}

}  // namespace devserver
