#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <functional>

#include "network/records/DataCashStoreItems.h"
#include "network/records/DataGuildIslandTowerDesigns.h"
#include "network/records/DataGuildIslandTowers.h"
#include "network/records/DataGuildIslands.h"
#include "network/records/DataGuildLogs.h"
#include "network/records/DataItems.h"
#include "network/records/DataMapEventsScheduler.h"
#include "network/records/DataPlayerBonusMaps.h"
#include "network/records/DataPlayerDesigns.h"
#include "network/records/DataPlayerFights.h"
#include "network/records/DataPlayerLogs.h"
#include "network/records/DataQuestTasks.h"
#include "network/records/DataQuests.h"
#include "network/records/DataDesigns.h"
#include "network/records/DataGuildMembers.h"
#include "network/records/DataGuilds.h"
#include "network/records/DataMaps.h"
#include "network/records/DataMapsObjects.h"
#include "network/records/DataPlayerItems.h"
#include "network/records/DataPlayerQuests.h"
#include "network/records/DataPlayers.h"
#include "network/records/DataSkills.h"
#include "network/records/RecordJson.h"
#include "network/records/SkillsResponse.h"

namespace network {
namespace {

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(TDR_SOURCE_DIR) + "/tools/devserver/fixtures/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The account reply's password is never kept in memory.
template <class T>
constexpr bool kKeepsPassword = requires(T record) { record.password; };
static_assert(!kKeepsPassword<DataPlayers>);

TEST(RecordsTest, AccountFixtureDecodesEveryKind) {
    DataPlayers me;
    std::string error;
    ASSERT_TRUE(ParseDataPlayers(ReadFixture("accounts/full.json"), me, error)) << error;

    EXPECT_EQ(me.id, 42);
    EXPECT_EQ(me.createdAt, 1700000000000);
    EXPECT_EQ(me.gold, 12345678901);  // beyond 32 bits
    EXPECT_FLOAT_EQ(me.x, 1.25f);
    EXPECT_FLOAT_EQ(me.dirX, 0.0f);  // whole number in a float field
    EXPECT_EQ(me.username, "captain");
    EXPECT_EQ(me.marketingSource, "");         // empty text is present
    EXPECT_FALSE(me.mutedReason.has_value());  // null text is absent
    EXPECT_FALSE(me.settings.has_value());
    EXPECT_EQ(me.guildId, 0);  // null number keeps its default
    EXPECT_TRUE(me.starterPackPurchased);

    ASSERT_TRUE(me.Map);
    EXPECT_EQ(me.Map->gridSize, 40);
    EXPECT_EQ(me.Map->name, "Coral Bay");
    EXPECT_FALSE(me.Map->itemId.has_value());
    ASSERT_TRUE(me.Map->MapsObjects);
    ASSERT_EQ(me.Map->MapsObjects->size(), 2u);
    EXPECT_EQ((*me.Map->MapsObjects)[0].name, "Lighthouse");
    EXPECT_FLOAT_EQ((*me.Map->MapsObjects)[0].y, -2.25f);
    EXPECT_EQ((*me.Map->MapsObjects)[1].name, "Rock");
    EXPECT_FALSE((*me.Map->MapsObjects)[1].Map);

    EXPECT_FALSE(me.Guild);  // null record
    ASSERT_TRUE(me.PlayerQuests);
    EXPECT_TRUE(me.PlayerQuests->empty());  // empty list is present
    EXPECT_FALSE(me.PlayerLogs);            // missing list is absent
    ASSERT_TRUE(me.PlayerItems);
    EXPECT_EQ((*me.PlayerItems)[0].cannonball_1, 500);
    EXPECT_EQ((*me.PlayerItems)[0].special_9, 0);
    ASSERT_TRUE(me.Design);
    EXPECT_EQ(me.Design->cannonReloadSpeed, 1500);
}

// Every reply of the local server's fixtures reads as the type its caller expects.
TEST(RecordsTest, ServerFixturesDecode) {
    struct Case {
        const char* file;
        std::function<std::string(const std::string& json)> check;  // "" when the decoded value is as expected
    };
    auto expect = [](bool ok, const char* what) { return ok ? std::string() : std::string(what); };
    const Case cases[] = {
        {"me.json",
         [&](const std::string& json) {
             DataPlayers me;
             std::string error;
             if (!ParseDataPlayers(json, me, error)) return error;
             return expect(me.Map && me.Map->MapsObjects && me.Map->gridSize > 0, "account with a map");
         }},
        {"maps.json",
         [&](const std::string& json) {
             std::vector<DataMaps> maps;
             std::string error;
             if (!ParseJson(json, maps, error)) return error;
             return expect(maps.size() == 3 && maps[2].pvp && maps[2].Item && maps[2].Item->name == "Treasure map" &&
                               !maps[1].itemId && !maps[0].Item,
                           "maps");
         }},
        {"cash-store/items.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataCashStoreItems>> r;
             std::string error;
             if (!ParseEnvelope(json, r, error)) return error;
             const auto& m = r.message;
             return expect(m.size() == 3 && m[1].price.ToString() == "4.99" && m[2].price.ToString() == "19.90" &&
                               !m[1].paymentLink && !m[0].mainAssetPath && m[2].Design && m[2].Design->baseMaxHp == 1200,
                           "cash store items");
         }},
        {"user/logs.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataPlayerLogs>> r;
             std::string error;
             if (!ParseEnvelope(json, r, error)) return error;
             return expect(r.message.size() == 2 && r.message[1].value == "{\"gold\":120}", "logs");
         }},
        {"user/rank-list.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataPlayerFights>> r;
             std::string error;
             if (!ParseEnvelope(json, r, error)) return error;
             return expect(r.message.size() == 1 && r.message[0].Target && r.message[0].Target->username == "rival",
                           "rank list");
         }},
        {"dock.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataPlayerDesigns>> r;
             std::string error;
             if (!ParseEnvelope(json, r, error)) return error;
             return expect(r.message.size() == 1 && r.message[0].Design && r.message[0].Design->speed == 2.5f, "dock");
         }},
        {"guild.json",
         [&](const std::string& json) {
             WebRequestResponse<DataGuilds> r;
             std::string error;
             if (!ParseEnvelope(json, r, error)) return error;
             return expect(r.message.tribute.ToString() == "0.15" && r.message.GuildMembers &&
                               (*r.message.GuildMembers)[1].state == "pending",
                           "guild");
         }},
        {"guild/invites.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataGuilds>> r;
             std::string error;
             if (!ParseEnvelope(json, r, error)) return error;
             return expect(r.message.size() == 1 && r.message[0].tribute.ToString() == "0.05", "invites");
         }},
        {"guild/islands.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataGuildIslands>> r;
             std::string error;
             if (!ParseEnvelope(json, r, error)) return error;
             return expect(r.message.size() == 1 && r.message[0].Map && r.message[0].Map->name == "Skull Reef",
                           "islands");
         }},
        {"guild/logs.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataGuildLogs>> r;
             std::string error;
             return ParseEnvelope(json, r, error) ? expect(r.message.size() == 1, "guild logs") : error;
         }},
        {"guild/towers.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataGuildIslandTowers>> r;
             std::string error;
             return ParseEnvelope(json, r, error) ? expect(r.message.size() == 1 && r.message[0].id == "t-1", "towers")
                                                  : error;
         }},
        {"guild/towers/designs.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataGuildIslandTowerDesigns>> r;
             std::string error;
             return ParseEnvelope(json, r, error) ? expect(r.message.size() == 2 && r.message[1].level == 2, "designs")
                                                  : error;
         }},
        {"guild/bonuses.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<std::string>> r;
             std::string error;
             return ParseEnvelope(json, r, error) ? expect(r.message.size() == 2, "bonuses") : error;
         }},
        {"map-events-scheduler/list.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataMapEventsScheduler>> r;
             std::string error;
             return ParseEnvelope(json, r, error)
                        ? expect(r.message.size() == 1 && r.message[0].repeatAfterEnd && r.message[0].forumLink, "events")
                        : error;
         }},
        {"market/items.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataItems>> r;
             std::string error;
             return ParseEnvelope(json, r, error)
                        ? expect(r.message.size() == 7 && r.message[0].goldLevelFactor == 1.5f && !r.message[0].data &&
                                     r.message[2].data == "{\"duration\": 10, \"cooldown\": 30}",
                                 "market items")
                        : error;
         }},
        {"market/ships.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataDesigns>> r;
             std::string error;
             return ParseEnvelope(json, r, error) ? expect(r.message.size() == 4 && r.message[3].requireWarship, "ships")
                                                  : error;
         }},
        {"quest/list.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataQuests>> r;
             std::string error;
             if (!ParseEnvelope(json, r, error)) return error;
             const auto& q = r.message;
             return expect(q.size() == 4 && q[0].QuestTasks && (*q[0].QuestTasks)[0].requiredCount == 2 &&
                               q[0].PlayerQuests && !q[1].PlayerQuests && (*q[1].QuestTasks)[0].cords == "[12 AB]",
                           "quests");
         }},
        {"bonus-maps/my-list.json",
         [&](const std::string& json) {
             WebRequestResponse<std::vector<DataPlayerBonusMaps>> r;
             std::string error;
             return ParseEnvelope(json, r, error) ? expect(r.message.size() == 1 && r.message[0].maxPieces == 4, "bonus")
                                                  : error;
         }},
        {"translations.json",
         [&](const std::string& json) {
             WebRequestResponse<Dictionary<std::string>> r;
             std::string error;
             return ParseEnvelope(json, r, error) ? expect(r.message.size() == 2 && r.message[0].second == "Připojit",
                                                           "translations")
                                                  : error;
         }},
        {"user/login.json",
         [&](const std::string& json) {
             WebRequestResponse<std::string> r;
             std::string error;
             return ParseEnvelope(json, r, error) ? expect(r.message == "local-session-token", "login") : error;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string json = ReadFixture(c.file);
        ASSERT_FALSE(json.empty());
        EXPECT_EQ(c.check(json), "");
    }
}

// The skills page lays its tree out in the reply's key order.
TEST(RecordsTest, SkillsFixtureKeepsKeyOrder) {
    WebRequestResponse<SkillsResponse> reply;
    std::string error;
    ASSERT_TRUE(ParseEnvelope(ReadFixture("skills.json"), reply, error)) << error;
    const auto& skills = reply.message.skills;
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[0].first, "offenseCannonDamage");
    EXPECT_EQ(skills[1].first, "offenseCannonRange");
    EXPECT_EQ(skills[2].first, "offenseCannonAccuracy");
    EXPECT_FALSE(skills[0].second.parentId.has_value());
    EXPECT_EQ(skills[1].second.parentId, "offenseCannonDamage");
    EXPECT_FLOAT_EQ(skills[1].second.upgradeValue, 0.5f);
    const auto& levels = reply.message.playerSkills;
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[3], (std::pair<std::string, std::int32_t>("crystals", 3)));
    EXPECT_EQ(levels[4], (std::pair<std::string, std::int32_t>("usedCrystals", 5)));
}

TEST(RecordsTest, AccountShapes) {
    struct Case {
        const char* json;
        bool hasMap;
        int gridSize;
        const char* username;  // nullptr: absent
    };
    const Case cases[] = {
        {R"({"username":"a"})", false, 0, "a"},
        {R"({"Map":null,"username":null})", false, 0, nullptr},
        {R"({"Map":{}})", true, 0, nullptr},
        {R"({"Map":{"gridSize":12,"unknown":{"deep":[{"x":1}]}},"username":7})", true, 12, "7"},
        {R"({"tag":"error","message":"Unauthorized"})", false, 0, nullptr},  // an error reply read as account
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        DataPlayers me;
        std::string error;
        ASSERT_TRUE(ParseDataPlayers(c.json, me, error)) << error;
        EXPECT_EQ(static_cast<bool>(me.Map), c.hasMap);
        if (me.Map) {
            EXPECT_EQ(me.Map->gridSize, c.gridSize);
        }
        EXPECT_EQ(me.username.has_value(), c.username != nullptr);
        if (c.username && me.username) {
            EXPECT_EQ(*me.username, c.username);
        }
    }
}

// Forms some servers write for the account's fields: numbers as text, booleans as 0 and 1, whole numbers with a
// fraction of zero. They read as the value they stand for.
TEST(RecordsTest, AccountFieldsAcceptTheCommonOtherFormsOfTheirType) {
    DataPlayers me;
    std::string error;
    ASSERT_TRUE(ParseDataPlayers(R"({"id":"12","gold":"5000000000","x":"1.5","y":-2,"hp":7.0,"level":"3.0",
        "isRepairing":1,"emailConfirmed":0,"Map":{"gridSize":"40","pvp":1,"level":"2"}})",
                                 me, error))
        << error;
    EXPECT_EQ(me.id, 12);
    EXPECT_EQ(me.gold, 5000000000LL);
    EXPECT_FLOAT_EQ(me.x, 1.5f);
    EXPECT_FLOAT_EQ(me.y, -2);
    EXPECT_EQ(me.hp, 7);
    EXPECT_EQ(me.level, 3);
    EXPECT_TRUE(me.isRepairing);
    EXPECT_FALSE(me.emailConfirmed);
    ASSERT_TRUE(me.Map);
    EXPECT_EQ(me.Map->gridSize, 40);
    EXPECT_TRUE(me.Map->pvp);
    EXPECT_FLOAT_EQ(me.Map->level, 2);
}

TEST(RecordsTest, ParseErrorsNameOnlyWhereTheReplyWentWrong) {
    for (const char* json : {"{\"username\":\"ab\xff\xfe secret\"}", "<html>\x01 secret</html>", "{\"x\": 1e999}"}) {
        SCOPED_TRACE(json);
        DataPlayers me;
        std::string error;
        ASSERT_FALSE(ParseDataPlayers(json, me, error));
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
        for (unsigned char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << error;
        EXPECT_NE(error.find("at byte "), std::string::npos) << error;
    }
}

TEST(RecordsTest, CopiesAreDeep) {
    DataPlayers me;
    std::string error;
    ASSERT_TRUE(ParseDataPlayers(R"({"Map":{"gridSize":3,"MapsObjects":[{"id":1}]}})", me, error));
    DataPlayers copy = me;
    copy.Map->gridSize = 9;
    (*copy.Map->MapsObjects)[0].id = 5;
    EXPECT_EQ(me.Map->gridSize, 3);
    EXPECT_EQ((*me.Map->MapsObjects)[0].id, 1);
    DataPlayers moved = std::move(copy);
    EXPECT_EQ(moved.Map->gridSize, 9);
}

TEST(RecordsTest, DecimalPricesAreExact) {
    struct Case {
        const char* price;  // as written in the JSON
        const char* text;   // ToString()
    };
    const Case cases[] = {
        {"4.99", "4.99"},
        {"\"4.99\"", "4.99"},  // numeric text from the database driver
        {"10.50", "10.50"},
        {"0.1", "0.1"},
        {"-0.05", "-0.05"},
        {"1e2", "100"},
        {"2.5E-3", "0.0025"},
        {"7", "7"},
        {"12345678901234567890.123456789", "12345678901234567890.123456789"},  // beyond a double
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        std::vector<DataCashStoreItems> items;
        std::string error;
        ASSERT_TRUE(ParseJson(std::string(R"([{"id":"p","price":)") + c.price + "}]", items, error)) << error;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].price.ToString(), c.text);
        EXPECT_EQ(items[0].price, *Decimal::Parse(c.text));
    }
    EXPECT_EQ(*Decimal::Parse("4.90"), *Decimal::Parse("4.9"));
    EXPECT_FALSE(*Decimal::Parse("4.99") == *Decimal::Parse("4.98"));
    EXPECT_DOUBLE_EQ(Decimal::Parse("4.99")->ToDouble(), 4.99);
    for (const char* bad : {"", "-", "1.", ".5", "1e", "abc", "1.5x", "1e99999", "1e100"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Decimal::Parse(bad).has_value());
    }
}

TEST(RecordsTest, NestedListsAndRecords) {
    std::string json = R"({"tag":"ok","message":{"id":3,"name":"Reef","tribute":0.15,
        "GuildMembers":[{"id":1,"role":"leader","Player":{"username":"a","Map":{"id":9}}},
                        {"id":2,"role":"member","Player":null}],
        "Maps":[]}})";
    WebRequestResponse<DataGuilds> reply;
    std::string error;
    ASSERT_TRUE(ParseEnvelope(json, reply, error)) << error;
    EXPECT_EQ(reply.tag, "ok");
    EXPECT_EQ(reply.message.tribute.ToString(), "0.15");
    ASSERT_TRUE(reply.message.GuildMembers);
    const auto& members = *reply.message.GuildMembers;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].role, "leader");
    ASSERT_TRUE(members[0].Player);
    ASSERT_TRUE(members[0].Player->Map);
    EXPECT_EQ(members[0].Player->Map->id, 9);
    EXPECT_FALSE(members[1].Player);
    ASSERT_TRUE(reply.message.Maps);
    EXPECT_TRUE(reply.message.Maps->empty());
    EXPECT_FALSE(reply.message.Players);
}

TEST(RecordsTest, DictionariesKeepKeyOrder) {
    WebRequestResponse<Dictionary<DataSkills>> skills;
    std::string error;
    ASSERT_TRUE(ParseEnvelope(R"({"message":{"zeta":{"id":"zeta","treeLevel":2},"alpha":{"id":"alpha"},
        "mid":{"id":"mid","parentId":"zeta","isPercent":true}}})", skills, error)) << error;
    ASSERT_EQ(skills.message.size(), 3u);
    EXPECT_EQ(skills.message[0].first, "zeta");
    EXPECT_EQ(skills.message[0].second.treeLevel, 2);
    EXPECT_EQ(skills.message[1].first, "alpha");
    EXPECT_EQ(skills.message[2].first, "mid");
    EXPECT_EQ(skills.message[2].second.parentId, "zeta");
    EXPECT_FALSE(skills.message[1].second.parentId.has_value());

    Dictionary<std::int32_t> levels;
    ASSERT_TRUE(ParseJson(R"({"b":1,"a":2,"b":3,"crystals":4})", levels, error)) << error;
    ASSERT_EQ(levels.size(), 3u);  // a repeated key keeps its first place and its last value
    EXPECT_EQ(levels[0], (std::pair<std::string, std::int32_t>("b", 3)));
    EXPECT_EQ(levels[1].first, "a");
    EXPECT_EQ(levels[2].first, "crystals");
}

TEST(RecordsTest, EnvelopeMessages) {
    struct Case {
        const char* json;
        const char* tag;
        const char* message;
    };
    const Case cases[] = {
        {R"({"tag":"ok","message":"saved"})", "ok", "saved"},
        {R"({"tag":"ok","message":null})", "ok", ""},
        {R"({"message":"no tag"})", "", "no tag"},
        {R"({"tag":"ok"})", "ok", ""},
        {R"({"tag":"ok","message":12})", "ok", "12"},
        {R"({"tag":"ok","message":"x","extra":[1]})", "ok", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        WebRequestResponse<std::string> reply;
        std::string error;
        ASSERT_TRUE(ParseEnvelope(c.json, reply, error)) << error;
        EXPECT_EQ(reply.tag, c.tag);
        EXPECT_EQ(reply.message, c.message);
    }
    WebRequestResponse<std::vector<std::string>> bonuses;
    std::string error;
    ASSERT_TRUE(ParseEnvelope(R"({"tag":"ok","message":["gold +5%","xp +2%"]})", bonuses, error));
    EXPECT_EQ(bonuses.message, (std::vector<std::string>{"gold +5%", "xp +2%"}));
}

TEST(RecordsTest, MalformedRepliesFailWithPathAndLeaveOutputAlone) {
    std::string deep(200, '[');
    struct Case {
        std::string json;
        const char* errorPart;
    };
    const Case cases[] = {
        {"", "parse"},
        {"<html>Bad gateway</html>", "parse"},
        {"null", "no value"},
        {"[1,2]", "expected an object"},
        {R"({"id":"seven"})", "$.id: expected an integer"},
        {R"({"id":"7 "})", "$.id: expected an integer"},
        {R"({"id":"+7"})", "$.id: expected an integer"},
        {R"({"id":"3000000000"})", "$.id: integer out of range"},
        {R"({"x":"nan"})", "$.x: expected a number"},
        {R"({"id":3000000000})", "$.id: integer out of range"},
        {R"({"id":1.5})", "$.id: integer out of range"},
        {R"({"x":1e999})", "overflow"},
        {R"({"x":1e39})", "$.x: number out of range"},  // fits a double, not a float
        {R"({"isRepairing":2})", "$.isRepairing: expected true or false"},
        {R"({"isRepairing":"true"})", "$.isRepairing: expected true or false"},
        {R"({"username":{"a":1}})", "$.username: expected a text"},
        {R"({"Map":[]})", "$.Map: expected an object"},
        {R"({"Map":{"MapsObjects":[{"id":1},{"x":"far"}]}})", "$.Map.MapsObjects[1].x: expected a number"},
        {R"({"PlayerItems":{}})", "$.PlayerItems: expected an array"},
        {R"({"id":1,)", "parse"},
        {deep, "nesting deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 60));
        DataPlayers me;
        me.id = 99;
        std::string error;
        EXPECT_FALSE(ParseDataPlayers(c.json, me, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(me.id, 99);
    }
}

TEST(RecordsTest, ErrorsNeverQuoteTheReply) {
    DataPlayers me;
    std::string error;
    ASSERT_FALSE(ParseDataPlayers(R"({"email":"captain@example.invalid","id":"secret-text"})", me, error));
    EXPECT_EQ(error.find("captain@"), std::string::npos);
    EXPECT_EQ(error.find("secret-text"), std::string::npos);
}

}  // namespace
}  // namespace network
