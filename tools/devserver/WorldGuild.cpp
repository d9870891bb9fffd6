// World: the guilds. The player starts in the fixture's guild that lists the account among its members,
// founds one for a fee, or joins one that invited it; a captain or mate invites the fixture's players, who
// join a few seconds later, hands out roles, kicks, sends the guild's gold to members; the captain sets the
// tribute or deletes the guild; any member has the island towers upgraded or repaired from the guild's gold,
// and towers are built on the world's clock. The guild's tag reaches the player's ship as a patch (and with
// it the guild chat channel the ship may speak on); the account record names the guild.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

#include "devserver/HubForms.h"
#include "devserver/World.h"

namespace devserver {

using hubforms::Field;
using hubforms::Ok;
using hubforms::Refuse;
using hubforms::WholeNumber;
using nlohmann::json;

// Also finds players who are merely invited, so callers who need a real member must test Pending.
// The pointer leads into the vector and is void once a member is added or removed.
GuildMember* Guild::Member(int playerId) {
    for (auto& m : members)
        if (m.playerId == playerId) return &m;
    return nullptr;
}

// The cast only lets both versions share one search, which changes nothing; the result is const
// again.
const GuildMember* Guild::Member(int playerId) const { return const_cast<Guild*>(this)->Member(playerId); }

// Invitations are left out: 5 entries of which 2 are pending count as 3.
int Guild::ActiveCount() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](const auto& m) { return !m.Pending(); }));
}

// Null means that no design has this level, which UpgradeTower reads as the tower being at its
// highest. The pointer leads into towerDesigns.
const json* GuildState::Design(int level) const {
    for (const auto& design : towerDesigns)
        if (design.value("level", 0) == level) return &design;
    return nullptr;
}

namespace {

constexpr const char* kCaptain = "captain";
constexpr const char* kMate = "mate";
constexpr const char* kSailor = "sailor";

bool Manages(const GuildMember& m) { return m.role == kCaptain || m.role == kMate; }

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of nothing but blanks ends here; substr would throw if it were given npos as its start.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A percentage as the server reads one: digits, then maybe "." and digits; from 0 to 100.
bool IsTribute(const std::string& text) {
    // Short text only, which also keeps the number that std::stod reads below small.
    if (text.empty() || text.size() > 8) return false;
    bool point = false, digitAfterPoint = false;
    // A point is accepted once and not at the start, so the first character has to be a digit.
    // "12.5" passes, ".5" and "1.2.3" do not.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point && i > 0) {
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (point) digitAfterPoint = true;
        } else {
            return false;
        }
    }
    // "5." fails here for lack of a digit after the point, and "100.1" for its size. std::stod
    // can't fail for want of a number, as a leading digit is certain by now.
    return (!point || digitAfterPoint) && std::stod(text) <= 100.0;
}

// Entries are appended and never sorted. The log request reads them from the back, so they must be
// added oldest first.
void AddGuildLog(Guild& g, std::int64_t atMs, std::string message) { g.logs.emplace_back(atMs, std::move(message)); }

World::ApiAnswer NotInGuild() { return Refuse(400, "You are not in a guild."); }

// A map as the records name it: its id and name.
json MapSummary(const World& world, int mapId) {
    // An id that is no loaded map gives a record with just the id, so MapOf is asked only about
    // maps that exist.
    const auto ids = world.MapIds();
    if (std::find(ids.begin(), ids.end(), mapId) == ids.end()) return {{"id", mapId}};
    return {{"id", mapId}, {"name", world.MapOf(mapId).Name()}};
}

}  // namespace

// Needs the account, the maps and the start time to be set already. Contradictions in the fixture
// throw here, at load time, so later code can count on known members, a single guild for each and
// islands on loaded maps. Without a fixture the defaults stay.
void World::LoadGuilds(const json& fixture) {
    if (fixture.is_null()) return;
    if (!fixture.is_object()) throw std::runtime_error("world/guild.json is not an object");
    guild.createFee = fixture.value("createFee", std::int64_t{0});
    guild.repairGold = fixture.value("repairGold", std::int64_t{0});
    guild.maxMembers = fixture.value("maxMembers", 20);
    guild.joinSeconds = fixture.value("joinSeconds", 3.0);
    guild.towerDesigns = fixture.value("towerDesigns", json::array());
    for (const json& p : fixture.value("players", json::array())) {
        const int id = p.value("id", 0);
        // A missing id reads as 0 and is refused. The account's own id is refused too, because the
        // player is never kept in guild.players; code that needs a name has to tell the two cases
        // apart.
        if (id <= 0 || id == PlayerId() || guild.players.count(id))
            throw std::runtime_error("world/guild.json: player id " + std::to_string(id) + " is not free");
        guild.players[id] = p;
    }
    // Collects the members of all guilds, so the same player in two guilds, or twice in one, is
    // noticed.
    std::set<int> inGuild;
    for (const json& entry : fixture.value("guilds", json::array())) {
        Guild g;
        g.id = entry.value("id", 0);
        if (g.id <= 0 || guild.guilds.count(g.id))
            throw std::runtime_error("world/guild.json: guild id " + std::to_string(g.id) + " is not free");
        g.name = entry.value("name", "");
        g.tag = entry.value("tag", "");
        g.gold = entry.value("gold", std::int64_t{0});
        // The tribute may be a text or a number in the fixture and is kept as text: 12.5 becomes
        // "12.5".
        const json tribute = entry.value("tribute", json("0"));
        g.tribute = tribute.is_string() ? tribute.get<std::string>() : tribute.dump();
        // Times in the fixture count back from the start of the server: 3600 means founded one
        // hour before it.
        g.createdAt = startUnixMs - entry.value("createdAtSecondsAgo", std::int64_t{0}) * 1000;
        for (const json& m : entry.value("members", json::array())) {
            // the account's own id puts the player in this guild from the start
            GuildMember member{m.value("playerId", 0), m.value("role", kSailor), g.createdAt};
            if (member.playerId != PlayerId() && !guild.players.count(member.playerId))
                throw std::runtime_error("world/guild.json: " + g.name + " has an unknown member");
            if (!inGuild.insert(member.playerId).second)
                throw std::runtime_error("world/guild.json: player " + std::to_string(member.playerId) +
                                         " is a member of two guilds");
            g.members.push_back(member);
        }
        for (const json& i : entry.value("islands", json::array())) {
            GuildIsland island{i.value("id", 0), i.value("mapId", 0), g.createdAt, i.value("bonus", ""), {}};
            if (!maps.count(island.mapId))
                throw std::runtime_error("world/guild.json: an island of " + g.name + " lies on no map");
            for (const json& t : i.value("towers", json::array())) {
                GuildTower tower{t.value("slotId", 0), t.value("level", 0), t.value("hp", std::int64_t{0})};
                const double building = t.value("buildsForSeconds", 0.0);
                // The end is kept twice: finishesAt in seconds on the world's clock, which
                // StepGuilds goes by, and finishesAtMs as Unix time, which TowersOf sends to the
                // client.
                if (building > 0) {
                    tower.finishesAt = building;
                    tower.finishesAtMs = startUnixMs + static_cast<std::int64_t>(building * 1000);
                }
                island.towers.push_back(tower);
            }
            g.islands.push_back(std::move(island));
        }
        for (const json& log : entry.value("logs", json::array()))
            AddGuildLog(g, startUnixMs - log.value("secondsAgo", std::int64_t{0}) * 1000, log.value("message", ""));
        if (entry.value("invitesPlayer", false)) guild.invites.push_back(g.id);
        // Keeps the next id above all that are loaded, so a guild founded later can't take an id
        // in use: after 3 and 7 it is at least 8.
        guild.nextGuildId = std::max(guild.nextGuildId, g.id + 1);
        guild.guilds.emplace(g.id, std::move(g));
    }
}

int World::PlayerId() const { return account.value("id", 1); }

// An invitation does not count as being in a guild. The first match is enough because a player
// belongs to one guild at most. Null means none, and each caller has to test for it.
Guild* World::PlayerGuild() {
    for (auto& [id, g] : guild.guilds)
        if (const GuildMember* m = g.Member(PlayerId()); m && !m->Pending()) return &g;
    return nullptr;
}

const Guild* World::PlayerGuild() const { return const_cast<World*>(this)->PlayerGuild(); }

// The player's own record comes from the living ship, so level and map are current; others come
// from the fixture. An unknown id gives just that id.
json World::PlayerRecord(int playerId) const {
    auto map = [&](int mapId) { return MapSummary(*this, mapId); };
    if (playerId == PlayerId()) {
        const WorldShip& p = *player;
        return {{"id", playerId}, {"username", p.username}, {"level", p.level},     {"xp", p.levelXp},
                {"lastOnlineAt", NowIso()}, {"mapId", p.mapId},     {"Map", map(p.mapId)}};
    }
    auto it = guild.players.find(playerId);
    if (it == guild.players.end()) return {{"id", playerId}};
    const json& p = it->second;
    // The last time online is worked out from the present at each request: a player listed with 60
    // seconds is always shown as seen a minute ago.
    json record = {{"id", playerId},
                   {"username", p.value("username", "")},
                   {"level", p.value("level", 1)},
                   {"xp", p.value("xp", 0)},
                   {"mapId", p.value("mapId", 0)},
                   {"Map", map(p.value("mapId", 0))}};
    // a player who never came shows no time at all
    if (p.contains("lastOnlineSecondsAgo"))
        record["lastOnlineAt"] = IsoAt(NowUnixMs() - p["lastOnlineSecondsAgo"].get<std::int64_t>() * 1000);
    return record;
}

// The record's id is made from both numbers: player 42 in guild 3 becomes 3042. Ids stay distinct
// as long as player ids are below 1000.
json World::MemberRecord(const Guild& g, const GuildMember& m) const {
    return {{"id", g.id * 1000 + m.playerId},
            {"createdAt", m.joinedAt},
            {"guildId", g.id},
            {"playerId", m.playerId},
            {"state", m.Pending() ? "pending" : "active"},
            {"role", m.role},
            {"Player", PlayerRecord(m.playerId)}};
}

namespace {

// The tribute is kept as text, so it is parsed here: "12.5" goes out as 12.5. Parsing is told not
// to throw; text that is no valid json gives a discarded value and goes out as 0.
json GuildSummary(const Guild& g, int maxMembers) {
    // the tribute goes out as the number it was set to
    json tribute = json::parse(g.tribute, nullptr, false);
    return {{"id", g.id},
            {"createdAt", g.createdAt},
            {"name", g.name},
            {"tag", g.tag},
            {"membersCount", g.ActiveCount()},
            {"maxMembersCount", maxMembers},
            {"gold", g.gold},
            {"pearls", 0},
            {"tribute", tribute.is_discarded() ? json(0) : tribute}};
}

}  // namespace

json World::GuildRecord() const {
    const Guild* g = PlayerGuild();
    if (!g) {
        // no guild: the record says what founding one costs
        return {{"id", 0}, {"gold", guild.createFee}, {"membersCount", 0}, {"maxMembersCount", guild.maxMembers},
                {"tribute", 0}};
    }
    json record = GuildSummary(*g, guild.maxMembers);
    // Players lists just the player, with role and guild added; the full list comes from the
    // members request. Member can't be null here, since PlayerGuild found this guild through that
    // very entry.
    json me = PlayerRecord(PlayerId());
    me["role"] = g->Member(PlayerId())->role;
    me["guildId"] = g->id;
    record["Players"] = json::array({me});
    return record;
}

json World::TowersOf(const Guild& g, int islandId) const {
    json list = json::array();
    for (const auto& island : g.islands) {
        if (island.id != islandId) continue;
        for (const auto& t : island.towers) {
            // RepairTower compares this id with the one a client sends back, so both must build it
            // through t.Id. upgradeFinishAt is 0 while nothing is being built.
            json row = {{"id", t.Id(island.id)},
                        {"createdAt", island.createdAt},
                        {"upgradeFinishAt", t.finishesAt >= 0 ? t.finishesAtMs : 0},
                        {"mapId", island.mapId},
                        {"guildId", g.id},
                        {"islandId", island.id},
                        {"hp", t.hp},
                        {"level", t.level},
                        {"slotId", t.slotId}};
            // An empty slot has level 0 and goes out without the design keys, as does a level that
            // has no design.
            if (const json* design = t.level > 0 ? guild.Design(t.level) : nullptr) {
                row["designId"] = design->value("designId", "");
                row["Design"] = design->value("Design", json::object());
            }
            list.push_back(std::move(row));
        }
    }
    return list;
}

// Routes that work without a guild are tested first, then the lists that need one, then the
// changes. The handlers behind POST look for the player's guild and check the role themselves, so
// nothing is checked for them here.
std::optional<World::ApiAnswer> World::GuildRequest(const std::string& method, const std::string& path,
                                                    const json& form, const json& query) {
    const bool get = method == "GET", post = method == "POST";
    if (!get && !post) return Refuse(405, "Method not allowed");
    if (path == "/guild" && get) return Ok(GuildRecord());
    if (path == "/guild/invites") {
        if (post) return Invite(form);
        json list = json::array();
        // An id whose guild no longer exists is passed over.
        for (int id : guild.invites)
            if (auto it = guild.guilds.find(id); it != guild.guilds.end())
                list.push_back(GuildSummary(it->second, guild.maxMembers));
        return Ok(std::move(list));
    }
    if (path == "/guild/towers/designs" && get) return Ok(guild.towerDesigns);
    if (post) {
        if (path == "/guild/create") return CreateGuild(form);
        if (path == "/guild/invites/accept") return AcceptInvite(form);
    }
    // May be null from here on: the GET branch tests it, and the POST handlers look it up again.
    Guild* g = PlayerGuild();
    if (get) {
        if (path == "/guild/bonuses" || path == "/guild/logs" || path == "/guild/members" ||
            path == "/guild/islands" || path == "/guild/towers") {
            if (!g) return NotInGuild();
            json list = json::array();
            if (path == "/guild/bonuses") {
                for (const auto& island : g->islands)
                    if (!island.bonus.empty()) list.push_back(island.bonus);
            } else if (path == "/guild/logs") {
                // the latest first
                for (auto it = g->logs.rbegin(); it != g->logs.rend(); ++it)
                    list.push_back({{"createdAt", it->first}, {"guildId", g->id}, {"message", it->second}});
            } else if (path == "/guild/members") {
                // Invited players are listed as well, and their state says pending.
                for (const auto& m : g->members) list.push_back(MemberRecord(*g, m));
            } else if (path == "/guild/islands") {
                for (const auto& island : g->islands)
                    list.push_back({{"id", island.id},
                                    {"createdAt", island.createdAt},
                                    {"guildId", g->id},
                                    {"mapId", island.mapId},
                                    {"Map", MapSummary(*this, island.mapId)}});
            } else {
                // A missing or malformed islandId is answered like an island of another guild,
                // with 404.
                const auto id = WholeNumber(Field(query, "islandId"));
                const bool ours = id && std::any_of(g->islands.begin(), g->islands.end(),
                                                    [&](const auto& island) { return island.id == *id; });
                if (!ours) return Refuse(404, "Your guild holds no such island.");
                // The cast loses nothing, because the number has just matched the id of an
                // existing island.
                list = TowersOf(*g, static_cast<int>(*id));
            }
            return Ok(std::move(list));
        }
        return Refuse(path == "/guild" ? 405 : 404, path == "/guild" ? "Method not allowed" : "Not found");
    }
    if (path == "/guild/members/del") return RemoveMember(form);
    if (path == "/guild/members/role") return SetRole(form);
    if (path == "/guild/del") return DeleteGuild();
    if (path == "/guild/config") return SetTribute(form);
    if (path == "/guild/send-gold") return SendGuildGold(form);
    if (path == "/guild/tower/upgrade") return UpgradeTower(form);
    if (path == "/guild/tower/repair") return RepairTower(form);
    return Refuse(404, "Not found");
}

// An empty tag stands for no guild. An unchanged tag sends no patch.
void World::SetGuildTag(const std::string& tag) {
    if (player->guildTag == tag) return;
    player->guildTag = tag;
    Patch(*player, {kGuildTag});
}

// Callers must have made sure that the player is in no guild yet and that there is room. The tag
// comes last, because the ship shows it as soon as the patch arrives.
void World::JoinGuild(Guild& g, const std::string& role) {
    g.members.push_back({PlayerId(), role, NowUnixMs()});
    // a guild taken ends every other invitation
    guild.invites.clear();
    // Takes out the player's pending entries only, so the membership just added remains.
    for (auto& [id, other] : guild.guilds)
        std::erase_if(other.members, [&](const GuildMember& m) { return m.Pending() && m.playerId == PlayerId(); });
    SetGuildTag(g.tag);
}

// All checks that can refuse come before the payment, so a refused request costs nothing.
World::ApiAnswer World::CreateGuild(const json& form) {
    if (PlayerGuild()) return Refuse(400, "Leave your guild first.");
    const std::string name = Trimmed(Field(form, "name")), tag = Trimmed(Field(form, "tag"));
    if (name.size() < 3 || name.size() > 24) return Refuse(400, "A guild name has 3 to 24 characters.");
    if (tag.size() < 2 || tag.size() > 4 ||
        !std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isalnum(c); }))
        return Refuse(400, "A guild tag has 2 to 4 letters or digits.");
    // Names and tags are compared without regard to case: "TIDE" is taken if there is a "Tide".
    for (const auto& [id, other] : guild.guilds) {
        if (Lower(other.name) == Lower(name)) return Refuse(400, "That guild name is taken.");
        if (Lower(other.tag) == Lower(tag)) return Refuse(400, "That guild tag is taken.");
    }
    // The last test, as it also takes the fee when it succeeds.
    if (!Pay(guild.createFee, 0)) return Refuse(400, "Not enough gold.");
    Guild g;
    g.id = guild.nextGuildId++;
    g.name = name;
    g.tag = tag;
    g.createdAt = NowUnixMs();
    AddGuildLog(g, g.createdAt, "Guild founded by " + player->username);
    // g is moved away here, so the steps that follow use the stored guild; a member added to g
    // would be lost.
    Guild& created = guild.guilds.emplace(g.id, std::move(g)).first->second;
    JoinGuild(created, kCaptain);
    AddLog("Founded the guild " + name, {{"guildId", created.id}});
    return Ok("The guild " + name + " is founded.");
}

World::ApiAnswer World::AcceptInvite(const json& form) {
    if (PlayerGuild()) return Refuse(400, "Leave your guild first.");
    const auto id = WholeNumber(Field(form, "guildId"));
    // A malformed id is treated like an unknown guild. Both conditions below must hold: the guild
    // exists and its id is among the player's invitations.
    auto it = id ? guild.guilds.find(static_cast<int>(*id)) : guild.guilds.end();
    if (it == guild.guilds.end() || std::find(guild.invites.begin(), guild.invites.end(), it->first) == guild.invites.end())
        return Refuse(404, "That guild has not invited you.");
    Guild& g = it->second;
    // Only active members count here, whereas Invite also counts those still invited. A guild
    // whose last places are just promised can therefore still take the player in.
    if (g.ActiveCount() >= guild.maxMembers) return Refuse(400, "That guild is full.");
    JoinGuild(g, kSailor);
    AddGuildLog(g, NowUnixMs(), player->username + " joined the guild");
    AddLog("Joined the guild " + g.name, {{"guildId", g.id}});
    return Ok("Welcome to " + g.name + ".");
}

namespace {

// The other player of this name (in any case); 0 when none.
int PlayerNamed(const GuildState& state, const std::string& name) {
    // The player's own name is not found here, because LoadGuilds keeps the account out of these
    // records; callers compare it first. 0 can stand for nobody, since loaded ids are above 0.
    for (const auto& [id, p] : state.players)
        if (Lower(p.value("username", "")) == Lower(name)) return id;
    return 0;
}

}  // namespace

World::ApiAnswer World::Invite(const json& form) {
    Guild* g = PlayerGuild();
    if (!g) return NotInGuild();
    if (!Manages(*g->Member(PlayerId()))) return Refuse(403, "Only the captain and mates may invite players.");
    const std::string name = Trimmed(Field(form, "username"));
    // Compared first, as PlayerNamed would otherwise answer that there is no such player.
    if (Lower(name) == Lower(player->username)) return Refuse(400, "You are in the guild already.");
    const int id = PlayerNamed(guild, name);
    if (!id) return Refuse(404, "No player of that name.");
    // A membership anywhere rules the player out, but a pending invitation does so only in this
    // guild; another guild's invitation may stand beside it.
    for (const auto& [gid, other] : guild.guilds)
        if (const GuildMember* m = other.Member(id)) {
            if (!m->Pending()) return Refuse(400, "That player is in a guild already.");
            if (gid == g->id) return Refuse(400, "That player is invited already.");
        }
    // Invited players count too: with a limit of 20, 18 members and 2 invitations make the guild
    // full.
    if (static_cast<int>(g->members.size()) >= guild.maxMembers) return Refuse(400, "The guild is full.");
    // The invitation is already an entry in members. Its last value is the time on the world's
    // clock at which StepGuilds turns it into a membership; until then there is no joining date.
    g->members.push_back({id, kSailor, 0, now + guild.joinSeconds});
    AddGuildLog(*g, NowUnixMs(), guild.players[id].value("username", "") + " was invited by " + player->username);
    return Ok("Invitation sent.");
}

// Has two uses: without a playerId the player leaves, with one another member is kicked or an
// invitation withdrawn.
World::ApiAnswer World::RemoveMember(const json& form) {
    Guild* g = PlayerGuild();
    if (!g) return NotInGuild();
    GuildMember& me = *g->Member(PlayerId());
    // The player is not in guild.players, so the own name has to come from the ship.
    auto nameOf = [&](int id) {
        return id == PlayerId() ? player->username : guild.players[id].value("username", std::string());
    };
    if (!form.is_object() || !form.contains("playerId")) {
        if (me.role == kCaptain)
            return Refuse(400, "A captain cannot leave: hand the captaincy to a member or delete the guild.");
        const std::string name = g->name;
        AddGuildLog(*g, NowUnixMs(), player->username + " left the guild");
        // The player's entry is gone after this line and me must no longer be used; the guild
        // itself remains.
        std::erase_if(g->members, [&](const GuildMember& m) { return m.playerId == PlayerId(); });
        SetGuildTag("");
        AddLog("Left the guild " + name, {{"guildId", g->id}});
        return Ok("You left " + name + ".");
    }
    const auto id = WholeNumber(Field(form, "playerId"));
    GuildMember* target = id ? g->Member(static_cast<int>(*id)) : nullptr;
    if (!target) return Refuse(404, "No such member.");
    if (target->playerId == PlayerId()) return Refuse(400, "Leave the guild to go.");
    if (!Manages(me)) return Refuse(403, "Only the captain and mates may kick members.");
    if (target->role == kCaptain) return Refuse(400, "The captain cannot be kicked.");
    // A mate may kick sailors and withdraw invitations, but not touch another mate.
    if (target->role == kMate && me.role != kCaptain) return Refuse(403, "Only the captain may kick a mate.");
    const std::string name = nameOf(target->playerId);
    AddGuildLog(*g, NowUnixMs(),
                target->Pending() ? "The invitation of " + name + " was withdrawn"
                                  : name + " was kicked by " + player->username);
    // Copied, because erase_if shifts the elements while it runs and target points to one of them;
    // comparing through the pointer could then match the wrong member.
    const int targetId = target->playerId;
    std::erase_if(g->members, [&](const GuildMember& m) { return m.playerId == targetId; });
    return Ok(name + " is no longer in the guild.");
}

// Only the captain gets past the first checks. Both pointers lead into the same vector and stay
// good, since nobody is added or removed here.
World::ApiAnswer World::SetRole(const json& form) {
    Guild* g = PlayerGuild();
    if (!g) return NotInGuild();
    GuildMember* me = g->Member(PlayerId());
    if (me->role != kCaptain) return Refuse(403, "Only the captain may change roles.");
    const std::string role = Field(form, "role");
    if (role != kCaptain && role != kMate && role != kSailor) return Refuse(400, "A role is captain, mate or sailor.");
    const auto id = WholeNumber(Field(form, "playerId"));
    GuildMember* target = id ? g->Member(static_cast<int>(*id)) : nullptr;
    if (!target) return Refuse(404, "No such member.");
    // The captain can't step down directly, as that would leave the guild without one; naming
    // another captain does both at once.
    if (target == me) return Refuse(400, "Hand the captaincy to another member instead.");
    if (target->Pending()) return Refuse(400, "That player has not joined yet.");
    const std::string name = guild.players[target->playerId].value("username", "");
    target->role = role;
    if (role == kCaptain) {
        // one captain: the old one becomes a mate
        me->role = kMate;
        AddGuildLog(*g, NowUnixMs(), player->username + " handed the captaincy to " + name);
    } else {
        AddGuildLog(*g, NowUnixMs(), name + " is now a " + role);
    }
    return Ok(name + " is now a " + role + ".");
}

World::ApiAnswer World::DeleteGuild() {
    Guild* g = PlayerGuild();
    if (!g) return NotInGuild();
    if (g->Member(PlayerId())->role != kCaptain) return Refuse(403, "Only the captain may delete the guild.");
    // Name and id are copied, because the erase destroys the guild and g points to nothing after
    // it.
    const std::string name = g->name;
    const int id = g->id;
    guild.guilds.erase(id);
    SetGuildTag("");
    AddLog("Deleted the guild " + name, {{"guildId", id}});
    return Ok("The guild " + name + " is no more.");
}

World::ApiAnswer World::SetTribute(const json& form) {
    Guild* g = PlayerGuild();
    if (!g) return NotInGuild();
    if (g->Member(PlayerId())->role != kCaptain) return Refuse(403, "Only the captain may set the tribute.");
    const std::string tribute = Field(form, "tribute");
    if (!IsTribute(tribute)) return Refuse(400, "The tribute is a number from 0 to 100, such as 12.5.");
    // Kept just as it was typed, since the check has already passed; GuildSummary makes a number
    // of it when it is sent.
    g->tribute = tribute;
    AddGuildLog(*g, NowUnixMs(), "The tribute is now " + tribute + "%");
    return Ok("Tribute saved.");
}

World::ApiAnswer World::SendGuildGold(const json& form) {
    Guild* g = PlayerGuild();
    if (!g) return NotInGuild();
    if (!Manages(*g->Member(PlayerId()))) return Refuse(403, "Only the captain and mates may send the guild's gold.");
    const auto gold = WholeNumber(Field(form, "gold"));
    if (!gold || *gold <= 0) return Refuse(400, "Send a whole number of gold.");
    const std::string name = Trimmed(Field(form, "username"));
    // The player's own name is tested apart, as PlayerNamed knows the other players only. 0 means
    // nobody and ends in the 404 below.
    int to = Lower(name) == Lower(player->username) ? PlayerId() : PlayerNamed(guild, name);
    const GuildMember* member = to ? g->Member(to) : nullptr;
    if (!member || member->Pending()) return Refuse(404, "No member of that name.");
    // Exactly all of the gold may be sent. The test also keeps the balance from going below zero.
    if (*gold > g->gold) return Refuse(400, "The guild has not that much gold.");
    g->gold -= *gold;
    if (to == PlayerId()) {
        player->gold += static_cast<std::uint64_t>(*gold);
        // The player's share shows on the ship at once through this patch.
        Patch(*player, {kGold});
    }
    const std::string named = to == PlayerId() ? player->username : guild.players[to].value("username", "");
    AddGuildLog(*g, NowUnixMs(), player->username + " sent " + std::to_string(*gold) + " gold to " + named);
    return Ok("Sent " + std::to_string(*gold) + " gold to " + named + ".");
}

// The guild pays at the start, while the level rises only when StepGuilds finds the building time
// over. Any member may order it, as there is no check of the role.
World::ApiAnswer World::UpgradeTower(const json& form) {
    Guild* g = PlayerGuild();
    if (!g) return NotInGuild();
    const auto islandId = WholeNumber(Field(form, "islandId")), slotId = WholeNumber(Field(form, "slotId"));
    for (auto& island : g->islands) {
        // A missing or malformed number matches no island or slot, so the search ends in the 404
        // at the bottom.
        if (!islandId || island.id != *islandId) continue;
        for (auto& t : island.towers) {
            if (!slotId || t.slotId != *slotId) continue;
            if (t.finishesAt >= 0) return Refuse(400, "That tower is being built already.");
            // The price and the time belong to the level to be reached: a tower of level 2 needs
            // the design of level 3, and an empty slot that of level 1.
            const json* next = guild.Design(t.level + 1);
            if (!next) return Refuse(400, "That tower is at its highest level.");
            const std::int64_t cost = next->value("gold", std::int64_t{0});
            if (g->gold < cost) return Refuse(400, "The guild needs " + std::to_string(cost) + " gold for that.");
            g->gold -= cost;
            const double seconds = next->value("buildSeconds", 60.0);
            // Sets both clocks, the world's for StepGuilds and Unix time for the client. With 60
            // seconds the tower is done when now has advanced by 60.
            t.finishesAt = now + seconds;
            t.finishesAtMs = NowUnixMs() + static_cast<std::int64_t>(seconds * 1000);
            const std::string what = next->value("Design", json::object()).value("name", "tower");
            AddGuildLog(*g, NowUnixMs(), "A " + what + " is being built on " + MapOf(island.mapId).Name());
            return Ok("A " + what + " is being built.");
        }
    }
    return Refuse(404, "Your guild holds no such tower slot.");
}

World::ApiAnswer World::RepairTower(const json& form) {
    Guild* g = PlayerGuild();
    if (!g) return NotInGuild();
    const std::string id = Field(form, "id");
    for (auto& island : g->islands)
        for (auto& t : island.towers) {
            // Compared as text with the id that TowersOf gave out, so the request needs no island
            // or slot.
            if (t.Id(island.id) != id) continue;
            const json* design = guild.Design(t.level);
            if (t.level == 0 || !design) return Refuse(400, "Nothing stands there to repair.");
            const std::int64_t maxHp = design->value("Design", json::object()).value("baseMaxHp", std::int64_t{0});
            if (t.hp >= maxHp) return Refuse(400, "That tower needs no repair.");
            // The price is the same whatever the damage: one missing hit point costs as much as a
            // tower at 0. That is why an undamaged tower is refused above, before the gold is
            // taken.
            if (g->gold < guild.repairGold)
                return Refuse(400, "The guild needs " + std::to_string(guild.repairGold) + " gold for that.");
            g->gold -= guild.repairGold;
            t.hp = maxHp;
            return Ok("The tower is repaired.");
        }
    return Refuse(404, "Your guild holds no such tower.");
}

// Moves along what takes time in the guilds: invitations turn into memberships, and towers being
// built gain their level.
void World::StepGuilds() {
    for (auto& [id, g] : guild.guilds) {
        for (auto& m : g.members) {
            if (!m.Pending() || !Due(m.joinsAt)) continue;
            // -1 ends the waiting, so from now on Pending no longer holds and the player counts as
            // an active member.
            m.joinsAt = -1;
            m.joinedAt = NowUnixMs();
            AddGuildLog(g, m.joinedAt, guild.players[m.playerId].value("username", "") + " joined the guild");
        }
        // whoever joined a guild meanwhile has left every other invitation
        std::erase_if(g.members, [&](const GuildMember& m) {
            // Real members stay in any case; only open invitations can be dropped here.
            if (!m.Pending()) return false;
            for (const auto& [otherId, other] : guild.guilds)
                if (const GuildMember* o = other.Member(m.playerId); o && !o->Pending()) return true;
            return false;
        });
        for (auto& island : g.islands)
            for (auto& t : island.towers) {
                // A negative time means that nothing is being built on this slot.
                if (t.finishesAt < 0 || !Due(t.finishesAt)) continue;
                t.finishesAt = -1;
                t.finishesAtMs = 0;
                ++t.level;
                const json* design = guild.Design(t.level);
                // The new level starts with its full hit points, so earlier damage is gone.
                // Without a design for the level the tower has 0.
                t.hp = design ? design->value("Design", json::object()).value("baseMaxHp", std::int64_t{0}) : 0;
            }
    }
}

}  // namespace devserver
