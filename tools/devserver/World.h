#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/ChatChannels.h"
#include "devserver/GuildState.h"
#include "devserver/Outbox.h"
#include "devserver/PathFinder.h"
#include "devserver/ProgressState.h"
#include "devserver/Rng.h"
#include "devserver/SeaMap.h"
#include "devserver/ShipDesign.h"
#include "devserver/WorldRules.h"
#include "devserver/WorldShip.h"

namespace devserver {

struct WorldOptions {
    std::uint64_t seed = 1;
    int loadShips = 0;        // sparring ships sailing the player's first map
    int loadProjectiles = 0;  // shots kept in flight between them
    std::int64_t startUnixMs = 0;  // the world's Unix time at its start; 0: the wall clock
    std::string fixturesDir;       // me.json, world/maps.json and world/chat.json
    WorldRules rules;
};

struct Projectile {
    std::string id, ownerId, targetId;
    const Gun* gun = &Gun::kCannon;
    std::string skinName;
    float speed = 0;
    std::int32_t damage = 0;
    std::uint8_t damageBoost = 0;
    Point start;
    double landsAt = 0;
    bool load = false;  // a sparring shot of a load run
};

// Bits of a projectile's damageBoost.
constexpr std::uint8_t kBoostBarrel = 2;
constexpr std::uint8_t kBoostShield = 4;
constexpr std::uint8_t kBoostLobbed = 8;

struct Treasure {
    std::string id;
    Point position;
    std::string skinName;
    std::int64_t gold = 0;
};

// The add records: every field in index order, each after its index byte.
void WriteProjectileAdd(PacketEncoder& e, const Projectile& shot);
void WriteTreasureAdd(PacketEncoder& e, const Treasure& treasure);

// The local server's game: the signed-in player (the account of me.json) and the non-player ships on the
// fixture maps, sailing their routes over the grid, fighting, boarding, picking up treasures, chatting and
// changing maps, by the rules of WorldRules and ShipDesign. Commands come in as the client sends them; the
// world answers with packets of the state stream, as a game server does: adds, patches and removals of
// ships, projectiles and treasures, and chat lines. Time moves only by Step, so the world is deterministic
// for a seed and a sequence of steps and commands. Not thread-safe: one thread drives it.
class World {
public:
    explicit World(WorldOptions options);  // throws std::runtime_error on missing or bad fixtures

    // Everything on the player's map, for a connection that just opened. The player comes back first when
    // it was destroyed or had logged out; changes not yet taken are dropped, as this state holds them.
    std::vector<std::uint8_t> Join();
    // One command {"name", "args"} of the client; a command the world does not know or cannot carry out
    // changes nothing.
    void Command(const std::string& name, const nlohmann::json& args);
    void Step(double seconds);

    struct Output {
        std::vector<std::uint8_t> message;  // the changes on the player's map; empty when none
        int closeCode = 0;  // close every connection with it after the message: 3001 map changed, 3000 logged out
    };
    // What happened since the last take; changes on other maps than the player's are dropped, and so is
    // everything when the connections are to close.
    Output TakeOutput();

    // The account record of GET "/me": me.json with the player's state, its guild and its current map.
    nlohmann::json Account() const;

    // One answer of the API: its status and its envelope {"tag", "message"}.
    struct ApiAnswer {
        int status = 200;
        nlohmann::json body;
        std::string text;  // when set, the body as sent: a reply whose key order matters
    };
    // The hub's paths, answered from the player's state: the lists of the market, dock, cash store, quests
    // and diary, and what buying, docking and taking or cancelling a quest change (gold, pearls, items, the
    // ship's look and quest lines reach the client as patches); the guild, skills, map events and ranks.
    // None for a path the world leaves to the fixtures. form holds the posted fields (GET: none), query the
    // target's query.
    std::optional<ApiAnswer> HubRequest(const std::string& method, const std::string& path,
                                        const nlohmann::json& form,
                                        const nlohmann::json& query = nlohmann::json::object());
    const std::vector<std::string>& OwnedDesigns() const { return hub.ownedDesigns; }
    int RunningQuest() const { return hub.runningQuest; }
    const GuildState& Guilds() const { return guild; }
    // The guild the player is a member of (not only invited to); null in none.
    const Guild* PlayerGuild() const;
    const ProgressState& Progression() const { return progress; }

    // WorldApi.cpp: the API's answers that read or change the world.
    // GET "/maps": every map of the world, then the bonus maps of world/bonus-maps.json; records without
    // their grid and islands.
    nlohmann::json MapList() const;
    // GET "/bonus-maps/my-list": the player's record of a bonus map's pieces, in a list; empty for another map.
    nlohmann::json BonusMapsOf(int mapId) const;
    // POST "/bonus-maps/claim": a bonus map with every piece owned is completed once, and the player gets its
    // item (the way in); false with the reason otherwise.
    bool ClaimBonusMap(int mapId, std::string& refusal);
    // POST "/user/marketing-source": kept in the account, so the survey is answered once, and rewarded with
    // pearls; false with the reason for an empty or a second answer.
    bool SetMarketingSource(const std::string& source, std::string& refusal);
    static constexpr std::uint32_t kSurveyPearls = 5000;
    std::string ChatHistory(const std::string& channelId) const { return chat.History(channelId); }

    struct UsernameChange {
        bool accepted = false;
        std::string message;  // the accepted name, or why it was refused
    };
    // POST "/user/change-username": 3 to 16 letters, digits, "_" or "-", and no other ship's name (in any
    // case); the player's ship shows the new name to everyone on its map.
    UsernameChange ChangeUsername(const std::string& name);

    double Now() const { return now; }
    std::int64_t NowUnixMs() const;
    const WorldRules& Rules() const { return options.rules; }
    const WorldShip& Player() const { return *player; }
    const WorldShip* Ship(const std::string& id) const;
    const std::map<std::string, WorldShip>& Ships() const { return ships; }
    const SeaMap& MapOf(int id) const;
    const SeaMap& PlayerMap() const { return MapOf(player->mapId); }
    std::vector<int> MapIds() const;
    const std::map<std::string, Projectile>& ProjectilesOn(int mapId) const { return State(mapId).projectiles; }
    const std::map<std::string, Treasure>& TreasuresOn(int mapId) const { return State(mapId).treasures; }

private:
    struct MapState {
        explicit MapState(SeaMap m) : map(std::move(m)), paths(map) {}
        SeaMap map;
        PathFinder paths;
        std::map<std::string, Projectile> projectiles;
        std::map<std::string, Treasure> treasures;
        Outbox outbox;
        double nextTreasureAt = 0;
        std::vector<int> questProgress;  // one a quest of the map: cells reached (0 or 1), ships sunk
    };

    // World.cpp: set-up, the state of a map, packets of ships, sailing
    void LoadFixtures();
    void LoadBonusMaps(const nlohmann::json& list);
    void AddPlayer();
    void AddNpcs();
    MapState& State(int mapId);
    const MapState& State(int mapId) const;
    WorldShip* FindShip(const std::string& id);
    WorldShip* FindOnMap(const std::string& id, int mapId);
    Outbox& Out(const WorldShip& ship) { return State(ship.mapId).outbox; }
    void Patch(const WorldShip& ship, std::initializer_list<std::uint8_t> fields);
    void AddPacket(const WorldShip& ship);
    void RemovePacket(const WorldShip& ship);
    void SetPath(WorldShip& ship, Point to);
    void StopSailing(WorldShip& ship);
    void Sail(double seconds);
    void SailNext(WorldShip& ship);
    std::uint32_t NowUnixSeconds() const;
    // Whether a time has come; steps add up in binary fractions, so a second of steps is 0.9999999...
    bool Due(double at) const { return now + 1e-9 >= at; }

    // WorldCommands.cpp: the commands, treasures, map changes and logout
    void Move(const nlohmann::json& args);
    void PickupTreasure(const nlohmann::json& args);
    void ChangeMap();
    void TeleportToMap(const nlohmann::json& args);
    void MoveToMap(int mapId, Point at);
    void SetItem(const Gun& gun, const nlohmann::json& args);
    void ToggleSpecial(std::uint8_t bit, const char* item);
    void StartLogout();
    void CancelLogout();
    void StepLogout();
    void SpawnTreasures();
    void SpawnTreasure(MapState& state, Point at);
    Point RandomFreePoint(const SeaMap& map);

    // WorldCombat.cpp: guns, projectiles, hits, sinking, boarding, repairs, respawns, non-player tactics
    void StartAttack(WorldShip& ship, const std::string& targetId);
    void StopAttack(WorldShip& ship, bool forgetTarget = false);
    void ToggleRepair();
    void Assault(const nlohmann::json& args);
    void Respawn();
    void FireGuns();
    void Fire(WorldShip& ship, const WorldShip& target, const Gun& gun);
    void Launch(int mapId, Projectile shot);
    void LandProjectiles();
    void Hit(WorldShip& target, WorldShip* attacker, std::int32_t damage);
    void Destroy(WorldShip& ship, WorldShip* by);
    void Reward(WorldShip& winner, const WorldShip& loser);
    void Revive(WorldShip& ship, Point at);
    void RepairShips();
    void RespawnNpcs();
    void ForgetEnemies();
    void CommandNpcs();
    void UpdateHeavyDamage(WorldShip& ship);

    // WorldSpecials.cpp: the special abilities a player activates, their cooldowns and their effects
    void AddSpecialCountdowns(WorldShip& ship) const;
    void ActivateSpecial(const nlohmann::json& args);
    void EndSpecials();

    // WorldHub.cpp: the hub's lists and the purchases, docking and quests that change the account
    struct HubState {
        nlohmann::json items = nlohmann::json::array();      // market/items.json
        nlohmann::json ships = nlohmann::json::array();      // market/ships.json
        nlohmann::json cashStore = nlohmann::json::array();  // cash-store/items.json
        nlohmann::json quests = nlohmann::json::array();     // quest/list.json
        nlohmann::json logs = nlohmann::json::array();       // user/logs.json, then what happened since
        std::map<std::string, nlohmann::json> designs;       // every design the dock or the market names
        std::vector<std::string> ownedDesigns;               // dock.json, then what was bought
        std::set<std::string> boughtOnce;                    // upgrades leave the list when bought
        int runningQuest = 0;
        std::vector<std::string> runningLines;  // the running quest's lines among the ship's quest lines
        std::set<int> doneQuests;
    };
    void LoadHub();
    ApiAnswer DockList() const;
    ApiAnswer Dock(const nlohmann::json& form);
    ApiAnswer MarketItems() const;
    ApiAnswer BuyItem(const nlohmann::json& form);
    ApiAnswer BuyShip(const nlohmann::json& form);
    ApiAnswer CashStoreOffer(const nlohmann::json& form, bool buy) const;
    ApiAnswer QuestList() const;
    ApiAnswer AcceptQuest(const nlohmann::json& form);
    ApiAnswer CancelQuest();
    bool Pay(std::int64_t gold, std::int64_t pearls);
    void AddLog(const std::string& type, const nlohmann::json& value);
    std::string NowIso() const;
    std::string IsoAt(std::int64_t unixMs) const;

    // WorldGuild.cpp: the guilds. The player starts in the guild of the fixture that lists it, founds one,
    // joins one that invited it, or is in none; the other members are the fixture's players, who take an
    // invitation of the player's guild a few seconds later. The guild's tag reaches the ship (and the chat);
    // towers are built with the world's clock.
    void LoadGuilds(const nlohmann::json& fixture);
    std::optional<ApiAnswer> GuildRequest(const std::string& method, const std::string& path,
                                          const nlohmann::json& form, const nlohmann::json& query);
    Guild* PlayerGuild();
    int PlayerId() const;
    nlohmann::json PlayerRecord(int playerId) const;
    nlohmann::json MemberRecord(const Guild& g, const GuildMember& m) const;
    nlohmann::json GuildRecord() const;
    nlohmann::json TowersOf(const Guild& g, int islandId) const;
    ApiAnswer CreateGuild(const nlohmann::json& form);
    ApiAnswer Invite(const nlohmann::json& form);
    ApiAnswer AcceptInvite(const nlohmann::json& form);
    ApiAnswer RemoveMember(const nlohmann::json& form);
    ApiAnswer SetRole(const nlohmann::json& form);
    ApiAnswer DeleteGuild();
    ApiAnswer SetTribute(const nlohmann::json& form);
    ApiAnswer SendGuildGold(const nlohmann::json& form);
    ApiAnswer UpgradeTower(const nlohmann::json& form);
    ApiAnswer RepairTower(const nlohmann::json& form);
    void JoinGuild(Guild& g, const std::string& role);
    void SetGuildTag(const std::string& tag);
    void StepGuilds();

    // WorldProgress.cpp: the skills and crystals, the schedule of map events (on the world's clock, so
    // countdowns run down and the ship's count of running events follows) and the ranking.
    void LoadProgress();
    std::optional<ApiAnswer> ProgressRequest(const std::string& method, const std::string& path,
                                             const nlohmann::json& form, const nlohmann::json& query);
    ApiAnswer SkillsOf(const std::string& category) const;
    ApiAnswer UpgradeSkill(const nlohmann::json& form);
    ApiAnswer ResetSkills();
    ApiAnswer Schedule() const;
    ApiAnswer RankList() const;
    // The account's record of its skills: the crystals and each skill's level by its key.
    nlohmann::json SkillsRecord() const;
    int RunningMapEvents() const;
    void StepMapEvents();

    // WorldQuests.cpp: the quests of the player's map and its notifications
    void GiveQuests();
    void StepQuests();
    void CountSink();
    void SetQuestProgress(std::size_t index, int progress);
    void Notify(std::string text);
    void StepNotifications();

    // WorldLoad.cpp: the sparring ships and shots of a load run
    void AddLoadShips();
    void KeepLoadProjectilesFlying();

    WorldOptions options;
    Rng rng;
    double now = 0;
    std::int64_t startUnixMs = 0;
    std::map<int, std::unique_ptr<MapState>> maps;
    std::map<std::string, WorldShip> ships;  // every ship of every map, by id
    WorldShip* player = nullptr;
    nlohmann::json account;  // me.json
    struct BonusMap {
        nlohmann::json record;  // the map record "/maps" lists
        int pieceCount = 0;
        std::vector<int> missing;  // pieces the player has not found
        bool completed = false;
    };
    std::map<int, BonusMap> bonusMaps;
    ChatChannels chat;
    HubState hub;
    GuildState guild;
    ProgressState progress;
    int closeCode = 0;
    std::uint64_t nextProjectile = 0, nextTreasure = 0, nextNotification = 0;
    std::vector<std::string> loadShipIds;
    int loadMapId = 0;
};

}  // namespace devserver
