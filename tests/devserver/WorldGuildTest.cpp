// The guild, skills, map events and ranking of the local server's world: what each path changes in the
// account and the guilds, the rules a real server would hold the client to, and the patches the ship gets.
#include <gtest/gtest.h>

#include <utility>

#include "WorldTestSupport.h"

namespace {

using nlohmann::json;
using worldtest::Played;

struct Answer {
    int status;
    json message;
    std::string text;
};

Answer Hub(Played& p, const std::string& method, const std::string& path, const json& form = json::object(),
           const json& query = json::object()) {
    auto answer = p.world.HubRequest(method, path, form, query);
    EXPECT_TRUE(answer.has_value()) << path;
    p.Take();
    if (!answer) return {0, nullptr, {}};
    json body = answer->text.empty() ? answer->body : json::parse(answer->text);
    return {answer->status, body["message"], answer->text};
}

std::vector<std::string> TagPatches(const Played& p) {
    std::vector<std::string> tags;
    for (const auto* e : p.stream.Ships("patch", "1", "guildTag")) tags.push_back(e->record.guildTag.value_or(""));
    return tags;
}

// The world once the guest has deleted the guild it starts in, with what the client was told so far
// forgotten: the cases that begin in no guild.
struct Guildless : Played {
    Guildless() {
        EXPECT_EQ(Hub(*this, "POST", "/guild/del").status, 200);
        stream.Clear();
    }
};

TEST(WorldGuildTest, TheGuestStartsAsCaptainOfTheRoversAndTheAccountAndTheChatFollowTheGuilds) {
    Played p;
    auto adds = p.stream.Ships("add", "1");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0]->record.guildTag.value_or(""), "TDR");
    json record = Hub(p, "GET", "/guild").message;
    EXPECT_EQ(record["name"], "Tidereach Rovers");
    EXPECT_EQ(record["membersCount"], 3);
    EXPECT_EQ(record["Players"][0]["role"], "captain");
    json members = Hub(p, "GET", "/guild/members").message;
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]["Player"]["username"], "Guest");
    EXPECT_EQ(members[1]["Player"]["username"], "Flint");
    EXPECT_EQ(members[1]["role"], "mate");
    EXPECT_EQ(Hub(p, "GET", "/guild/logs").message[0]["message"], "Silver joined the guild");
    EXPECT_EQ(Hub(p, "GET", "/guild/bonuses").message, json{"Gold +3%"});
    EXPECT_EQ(Hub(p, "POST", "/guild/invites/accept", {{"guildId", "5"}}).message, "Leave your guild first.");
    EXPECT_EQ(Hub(p, "GET", "/guild/invites").message.size(), 2u) << "waiting for a guest without a guild";

    // what "/me" says, the ship's tag and the one guild channel the ship may speak on, after each change
    struct Step {
        const char* path;  // what the guest posts; none: the start
        json form;
        json guild;  // the account's "Guild"
    };
    const Step steps[] = {
        {nullptr, {}, {{"id", 1}, {"name", "Tidereach Rovers"}, {"tag", "TDR"}}},
        {"/guild/del", {}, nullptr},
        {"/guild/invites/accept", {{"guildId", "5"}}, {{"id", 5}, {"name", "Tide Wardens"}, {"tag", "TW"}}},
        {"/guild/members/del", {}, nullptr},
        {"/guild/create", {{"name", "Sea Wolves"}, {"tag", "SW"}}, {{"id", 7}, {"name", "Sea Wolves"}, {"tag", "SW"}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.path ? step.path : "the start");
        const std::string tag = step.guild.is_null() ? "" : step.guild["tag"].get<std::string>();
        if (step.path) {
            EXPECT_EQ(Hub(p, "POST", step.path, step.form).status, 200);
            EXPECT_EQ(TagPatches(p), std::vector<std::string>{tag});
        }
        json account = p.world.Account();
        EXPECT_EQ(account["Guild"], step.guild);
        EXPECT_EQ(account["guildId"], step.guild.is_null() ? json() : step.guild["id"]);
        EXPECT_EQ(p.world.Player().guildTag, tag);
        for (const std::string channel : {"gTDR", "gTW", "gSW"}) {
            p.stream.Clear();
            p.Command("chat", {{"channelId", channel}, {"message", "to the guild"}});
            EXPECT_EQ(p.stream.chat.lines.size(), channel == "g" + tag ? 1u : 0u) << channel;
        }
        p.stream.Clear();
    }
}

TEST(WorldGuildTest, FoundingCostsTheFeeAndTheShipWearsTheTag) {
    Guildless p;
    Answer none = Hub(p, "GET", "/guild");
    EXPECT_EQ(none.message["id"], 0);
    EXPECT_EQ(none.message["gold"], 1000) << "the fee";
    EXPECT_EQ(Hub(p, "GET", "/guild/invites").message.size(), 2u);

    struct Refusal {
        const char* name;
        const char* tag;
        const char* message;
    };
    const Refusal refusals[] = {
        {"", "", "A guild name has 3 to 24 characters."},
        {"Sea Wolves", "S", "A guild tag has 2 to 4 letters or digits."},
        {"Sea Wolves", "S W", "A guild tag has 2 to 4 letters or digits."},
        {"tide wardens", "SW", "That guild name is taken."},
        {"Sea Wolves", "tw", "That guild tag is taken."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name + std::string("/") + r.tag);
        Answer a = Hub(p, "POST", "/guild/create", {{"name", r.name}, {"tag", r.tag}});
        EXPECT_EQ(a.status, 400);
        EXPECT_EQ(a.message, r.message);
    }
    EXPECT_TRUE(p.stream.Ships("patch", "1", "gold").empty()) << "a refusal costs nothing";

    Answer founded = Hub(p, "POST", "/guild/create", {{"name", "Sea Wolves"}, {"tag", "SW"}});
    EXPECT_EQ(founded.status, 200);
    EXPECT_EQ(p.world.Player().gold, 500u);
    EXPECT_EQ(TagPatches(p), std::vector<std::string>{"SW"});
    Answer record = Hub(p, "GET", "/guild");
    EXPECT_EQ(record.message["name"], "Sea Wolves");
    EXPECT_EQ(record.message["membersCount"], 1);
    ASSERT_EQ(record.message["Players"].size(), 1u);
    EXPECT_EQ(record.message["Players"][0]["role"], "captain");
    EXPECT_TRUE(Hub(p, "GET", "/guild/invites").message.empty()) << "a guild taken ends the invitations";
    EXPECT_EQ(Hub(p, "POST", "/guild/create", {{"name", "Other"}, {"tag", "OT"}}).message, "Leave your guild first.");
    EXPECT_EQ(Hub(p, "POST", "/guild/members/del").message,
              "A captain cannot leave: hand the captaincy to a member or delete the guild.");

    EXPECT_EQ(Hub(p, "POST", "/guild/del").status, 200);
    EXPECT_EQ(TagPatches(p), (std::vector<std::string>{"SW", ""}));
    EXPECT_EQ(Hub(p, "GET", "/guild").message["id"], 0);
}

TEST(WorldGuildTest, AnInvitedPlayerJoinsLaterAndTheCaptainHandsOverTheCaptaincy) {
    Guildless p;
    Hub(p, "POST", "/guild/create", {{"name", "Sea Wolves"}, {"tag", "SW"}});
    EXPECT_EQ(Hub(p, "POST", "/guild/invites", {{"username", "nobody"}}).message, "No player of that name.");
    EXPECT_EQ(Hub(p, "POST", "/guild/invites", {{"username", "kidd"}}).message, "That player is in a guild already.");
    EXPECT_EQ(Hub(p, "POST", "/guild/invites", {{"username", "jack"}}).status, 200);
    EXPECT_EQ(Hub(p, "POST", "/guild/invites", {{"username", "Jack"}}).message, "That player is invited already.");

    Answer members = Hub(p, "GET", "/guild/members");
    ASSERT_EQ(members.message.size(), 2u);
    EXPECT_EQ(members.message[1]["state"], "pending");
    EXPECT_EQ(members.message[1]["Player"]["username"], "Jack");
    EXPECT_EQ(Hub(p, "POST", "/guild/members/role", {{"playerId", "4"}, {"role", "mate"}}).message,
              "That player has not joined yet.");

    p.Run(3.1);
    members = Hub(p, "GET", "/guild/members");
    EXPECT_EQ(members.message[1]["state"], "active");
    EXPECT_EQ(Hub(p, "GET", "/guild").message["membersCount"], 2);
    EXPECT_EQ(Hub(p, "POST", "/guild/members/role", {{"playerId", "4"}, {"role", "admiral"}}).status, 400);
    EXPECT_EQ(Hub(p, "POST", "/guild/members/role", {{"playerId", "4"}, {"role", "mate"}}).status, 200);

    // one captain: handing it over makes the player a mate, who may no longer hand out roles
    EXPECT_EQ(Hub(p, "POST", "/guild/members/role", {{"playerId", "4"}, {"role", "captain"}}).status, 200);
    EXPECT_EQ(Hub(p, "GET", "/guild").message["Players"][0]["role"], "mate");
    EXPECT_EQ(Hub(p, "POST", "/guild/members/role", {{"playerId", "4"}, {"role", "sailor"}}).message,
              "Only the captain may change roles.");
    EXPECT_EQ(Hub(p, "POST", "/guild/members/del", {{"playerId", "4"}}).message, "The captain cannot be kicked.");

    json logs = Hub(p, "GET", "/guild/logs").message;
    ASSERT_GE(logs.size(), 4u);
    EXPECT_EQ(logs[0]["message"], "Guest handed the captaincy to Jack") << "the latest first";
    EXPECT_EQ(logs[1]["message"], "Jack is now a mate");

    // a mate may leave; the ship's tag goes with it
    EXPECT_EQ(Hub(p, "POST", "/guild/members/del").status, 200);
    EXPECT_EQ(TagPatches(p), (std::vector<std::string>{"SW", ""}));
}

TEST(WorldGuildTest, ASailorOfAJoinedGuildSeesItsIslandsAndTheTowersAreBuiltOnTheClock) {
    Guildless p;
    EXPECT_EQ(Hub(p, "POST", "/guild/invites/accept", {{"guildId", "99"}}).status, 404);
    EXPECT_EQ(Hub(p, "POST", "/guild/invites/accept", {{"guildId", "5"}}).message, "Welcome to Tide Wardens.");
    EXPECT_EQ(TagPatches(p), std::vector<std::string>{"TW"});
    json record = Hub(p, "GET", "/guild").message;
    EXPECT_EQ(record["Players"][0]["role"], "sailor");
    EXPECT_EQ(record["tribute"], 5);
    EXPECT_EQ(Hub(p, "GET", "/guild/bonuses").message, (json{"Gold +5%", "XP +2%"}));

    // a sailor manages nothing
    EXPECT_EQ(Hub(p, "POST", "/guild/invites", {{"username", "Jack"}}).status, 403);
    EXPECT_EQ(Hub(p, "POST", "/guild/members/del", {{"playerId", "6"}}).status, 403);
    EXPECT_EQ(Hub(p, "POST", "/guild/send-gold", {{"gold", "10"}, {"username", "Guest"}}).status, 403);
    EXPECT_EQ(Hub(p, "POST", "/guild/config", {{"tribute", "10"}}).status, 403);

    json islands = Hub(p, "GET", "/guild/islands").message;
    ASSERT_EQ(islands.size(), 2u);
    EXPECT_EQ(islands[0]["Map"]["name"], "Coral Bay");
    EXPECT_EQ(Hub(p, "GET", "/guild/towers", {}, {{"islandId", "99"}}).status, 404);
    json towers = Hub(p, "GET", "/guild/towers", {}, {{"islandId", "11"}}).message;
    ASSERT_EQ(towers.size(), 3u);
    EXPECT_EQ(towers[0]["Design"]["baseMaxHp"], 9000);
    EXPECT_EQ(towers[1]["upgradeFinishAt"], worldtest::kStartUnixMs + 1'800'000) << "under way";
    EXPECT_FALSE(towers[2].contains("Design")) << "an empty slot";

    EXPECT_EQ(Hub(p, "POST", "/guild/tower/upgrade", {{"islandId", "11"}, {"slotId", "1"}}).message,
              "That tower is being built already.");
    EXPECT_EQ(Hub(p, "POST", "/guild/tower/upgrade", {{"islandId", "11"}, {"slotId", "2"}}).message,
              "A Watchtower is being built.");
    EXPECT_EQ(std::as_const(p.world).PlayerGuild()->gold, 230000);
    p.Run(60.1, 0.5);
    towers = Hub(p, "GET", "/guild/towers", {}, {{"islandId", "11"}}).message;
    EXPECT_EQ(towers[2]["level"], 1);
    EXPECT_EQ(towers[2]["hp"], 5000);
    EXPECT_EQ(towers[2]["upgradeFinishAt"], 0);

    EXPECT_EQ(Hub(p, "POST", "/guild/tower/repair", {{"id", "t-11-2"}}).message, "That tower needs no repair.");
    EXPECT_EQ(Hub(p, "POST", "/guild/tower/repair", {{"id", "t-11-0"}}).message, "The tower is repaired.");
    EXPECT_EQ(Hub(p, "GET", "/guild/towers", {}, {{"islandId", "11"}}).message[0]["hp"], 9000);
}

TEST(WorldGuildTest, TheCaptainsTributeAndGoldFollowTheServersRules) {
    Guildless p;
    Hub(p, "POST", "/guild/create", {{"name", "Sea Wolves"}, {"tag", "SW"}});
    for (const char* refused : {"12,5", "", "-1", "100.5", "1e2", "12."}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(Hub(p, "POST", "/guild/config", {{"tribute", refused}}).status, 400);
    }
    EXPECT_EQ(Hub(p, "POST", "/guild/config", {{"tribute", "12.5"}}).status, 200);
    EXPECT_EQ(Hub(p, "GET", "/guild").message["tribute"], 12.5);

    EXPECT_EQ(Hub(p, "POST", "/guild/send-gold", {{"gold", "10"}, {"username", "Guest"}}).message,
              "The guild has not that much gold.");
    EXPECT_EQ(Hub(p, "POST", "/guild/send-gold", {{"gold", "ten"}, {"username", "Guest"}}).status, 400);
    EXPECT_EQ(Hub(p, "POST", "/guild/send-gold", {{"gold", "10"}, {"username", "Anne"}}).message,
              "No member of that name.");
}

TEST(WorldGuildTest, SkillsKeepTheirOrderNeedTheirParentsAndAResetReturnsTheCrystals) {
    Played p;
    Answer cannons = Hub(p, "GET", "/skills", {}, {{"category", "offenseCannons"}});
    ASSERT_EQ(cannons.status, 200);
    // the written order, not the alphabetical one
    EXPECT_LT(cannons.text.find("\"offenseCannonRange\""), cannons.text.find("\"offenseCannonAccuracy\""));
    EXPECT_LT(cannons.text.find("\"offenseCannonAccuracy\":0"), cannons.text.find("\"crystals\":6"));
    EXPECT_EQ(Hub(p, "GET", "/skills", {}, {{"category", "magic"}}).status, 404);

    EXPECT_EQ(Hub(p, "POST", "/skills/upgrade", {{"id", "offenseCannonRange"}}).message,
              "Learn Heavy shot to level 2 first.");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Hub(p, "POST", "/skills/upgrade", {{"id", "offenseCannonDamage"}}).status, 200);
    EXPECT_EQ(Hub(p, "POST", "/skills/upgrade", {{"id", "offenseCannonRange"}}).status, 200);
    for (int i = 0; i < 3; ++i) Hub(p, "POST", "/skills/upgrade", {{"id", "defenseMaxHp"}});
    EXPECT_EQ(Hub(p, "POST", "/skills/upgrade", {{"id", "defenseRepairHp"}}).message, "You have no crystals left.");
    json levels = Hub(p, "GET", "/skills", {}, {{"category", "offenseCannons"}}).message["playerSkills"];
    EXPECT_EQ(levels["offenseCannonDamage"], 2);
    EXPECT_EQ(levels["crystals"], 0);
    EXPECT_EQ(levels["usedCrystals"], 6);
    // the account record says the same
    json record = p.world.Account()["PlayerSkills"][0];
    EXPECT_EQ(record["offenseCannonRange"], 1);
    EXPECT_EQ(record["crystals"], 0);
    EXPECT_EQ(record["usedCrystals"], 6);

    EXPECT_EQ(Hub(p, "POST", "/skills/reset").message, "6 crystals are back to spend.");
    levels = Hub(p, "GET", "/skills", {}, {{"category", "deffense"}}).message["playerSkills"];
    EXPECT_EQ(levels["defenseMaxHp"], 0);
    EXPECT_EQ(levels["crystals"], 6);
}

TEST(WorldGuildTest, MapEventsRunOnTheWorldsClockAndTheShipCountsThem) {
    Played p;
    EXPECT_EQ(p.world.Player().mapEventsCount, 1) << "the convoy runs from the start";
    json list = Hub(p, "GET", "/map-events-scheduler/list").message;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2]["name"], "Kraken hunt");
    EXPECT_EQ(list[2]["startAt"], "2023-11-14T22:14:50.000Z");  // 90 s after the world's start
    EXPECT_FALSE(list[2]["inProgress"]);
    EXPECT_TRUE(list[0]["inProgress"]);
    EXPECT_FALSE(list[3]["inProgress"]);

    p.Run(91, 0.5);
    auto counts = p.stream.Ships("patch", "1", "mapEventsCount");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0]->record.mapEventsCount, 2);
    EXPECT_TRUE(Hub(p, "GET", "/map-events-scheduler/list").message[2]["inProgress"]);

    // once over, the hunt comes back two hours after it began
    p.Run(600, 5);
    list = Hub(p, "GET", "/map-events-scheduler/list").message;
    EXPECT_EQ(list[2]["startAt"], "2023-11-15T00:14:50.000Z");
    EXPECT_FALSE(list[2]["inProgress"]);
    EXPECT_EQ(p.world.Player().mapEventsCount, 1);
}

TEST(WorldGuildTest, TheRankingListsTheTopTenByPvpPointsWithThePlayer) {
    Played p;
    json rows = Hub(p, "GET", "/user/rank-list").message;
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0]["Player"]["username"], "Kidd");
    EXPECT_EQ(rows[0]["pvpPoints"], 2450);
    // ties keep the fixture's order, the player after them
    EXPECT_EQ(rows[5]["Player"]["username"], "Bonny");
    EXPECT_EQ(rows[6]["Player"]["username"], "Guest");
}

}  // namespace
