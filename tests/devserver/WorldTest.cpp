// The local server's world outside combat: joining, sailing, treasures, map changes, chat, logout and load.
#include <gtest/gtest.h>

#include <fstream>

#include "WorldTestSupport.h"

namespace {

using devserver::Point;
using nlohmann::json;
using worldtest::Played;

TEST(WorldTest, AJoinAddsTheWholeMapAndTheAccountCarriesItsGrid) {
    Played p;
    std::vector<std::string> added;
    for (const auto& e : p.stream.ships.events) added.push_back(e.id);
    EXPECT_EQ(added, (std::vector<std::string>{"1", "101", "102", "103"}));
    const auto& me = p.stream.ships.events[0].record;
    EXPECT_EQ(me.entityType, "player");
    EXPECT_EQ(me.username, "Guest");
    EXPECT_EQ(me.hp, me.maxHp);
    ASSERT_TRUE(me.items->Find("cannonball_1"));
    EXPECT_EQ(*me.items->Find("cannonball_1"), 500);
    EXPECT_EQ(*me.countdowns->Find("logout"), -1);
    EXPECT_EQ(p.stream.treasures.events.size(), 2u);
    ASSERT_EQ(p.stream.chat.lines.size(), 1u);
    EXPECT_EQ(p.stream.chat.lines[0].channelId, "s0");

    json account = p.world.Account();
    EXPECT_EQ(account["id"], 1);
    EXPECT_EQ(account["Map"]["name"], "Harbor");
    EXPECT_EQ(account["Map"]["MapsObjects"].size(), 5u);
    std::string grid = account["Map"]["gridData"];
    EXPECT_EQ(grid.size(), 160u * 161u - 1u);  // 160 rows of 160 cells, comma between
    EXPECT_NE(grid.find('1'), std::string::npos);

    // the world-map list names the world's maps as the world does
    json list = json::parse(std::ifstream(worldtest::kFixtures + "/maps.json"));
    for (int id : p.world.MapIds()) {
        SCOPED_TRACE(id);
        auto it = std::find_if(list.begin(), list.end(), [&](const json& m) { return m["id"] == id; });
        ASSERT_NE(it, list.end());
        EXPECT_EQ((*it)["name"], p.world.MapOf(id).Name());
    }
}

TEST(WorldTest, AMoveSailsTheRouteWithPatchesAtTheShipsSpeed) {
    Played p;
    p.stream.Clear();
    // across the island at (8, -6): the route goes round it
    p.Command("move", {{"x", 8.0}, {"y", -9.5}});
    auto paths = p.stream.Ships("patch", "1", "calculatedGridPath");
    ASSERT_EQ(paths.size(), 1u);
    const auto& route = *paths[0]->record.calculatedGridPath;
    ASSERT_GE(route.size(), 2u);
    EXPECT_NEAR(route.back()[0], 8.0f, 0.001f);
    EXPECT_NEAR(route.back()[1], -9.5f, 0.001f);

    float speed = p.Ship("1").speed;
    p.stream.Clear();
    p.Run(1.0);
    auto moves = p.stream.Ships("patch", "1", "position");
    EXPECT_EQ(moves.size(), 4u);  // every quarter of a second
    Point after{moves.back()->record.position.x, moves.back()->record.position.y};
    EXPECT_NEAR(after.DistanceTo({0, 0}), speed * 1.0f, 0.05f);  // the first leg is straight

    ASSERT_TRUE(p.RunUntil([&] { return !p.world.Player().Sailing(); }, 20));
    EXPECT_EQ(p.world.Player().position, (Point{8.0f, -9.5f}));
    auto last = p.stream.Ships("patch", "1", "calculatedGridPath");
    ASSERT_FALSE(last.empty());
    EXPECT_TRUE(last.back()->record.calculatedGridPath->empty());  // arrived: the route is done

    // onto an island: as near as the sea allows
    p.SailTo({8, -6});
    EXPECT_GT(p.world.Player().position.DistanceTo({8, -6}), 2.0f);
    EXPECT_LT(p.world.Player().position.DistanceTo({8, -6}), 3.0f);
}

TEST(WorldTest, ATreasureWithinReachIsPickedUpForItsGoldAndAnotherFollows) {
    Played p;
    const auto& treasures = p.world.TreasuresOn(1);
    auto it = std::find_if(treasures.begin(), treasures.end(),
                           [](const auto& t) { return t.second.position == Point{6.5f, 0.5f}; });
    ASSERT_NE(it, treasures.end());
    const std::string id = it->first;
    const std::int64_t gold = it->second.gold;
    std::uint64_t before = p.world.Player().gold;

    p.Command("pickup_treasure", {{"treasureId", id}});  // from the spawn: out of reach
    EXPECT_TRUE(p.world.TreasuresOn(1).count(id));
    p.SailTo({6.2f, 0.2f});
    p.stream.Clear();
    p.Command("pickup_treasure", {{"treasureId", id}});
    EXPECT_FALSE(p.world.TreasuresOn(1).count(id));
    ASSERT_EQ(p.stream.treasures.events.size(), 1u);
    EXPECT_EQ(p.stream.treasures.events[0].what, "remove");
    auto golds = p.stream.Ships("patch", "1", "gold");
    ASSERT_EQ(golds.size(), 1u);
    EXPECT_EQ(golds[0]->record.gold, before + static_cast<std::uint64_t>(gold));
    EXPECT_EQ(p.world.Account()["gold"], before + static_cast<std::uint64_t>(gold));
    p.Command("pickup_treasure", {{"treasureId", id}});  // gone: nothing twice
    EXPECT_EQ(p.world.Player().gold, before + static_cast<std::uint64_t>(gold));

    std::size_t left = p.world.TreasuresOn(1).size();
    p.stream.Clear();
    p.Run(14.5);
    EXPECT_EQ(p.world.TreasuresOn(1).size(), left);
    p.Run(1.0);  // the map's interval is 15 s
    EXPECT_EQ(p.world.TreasuresOn(1).size(), left + 1);
    ASSERT_EQ(p.stream.treasures.events.size(), 1u);
    EXPECT_EQ(p.stream.treasures.events[0].what, "add");
}

TEST(WorldTest, TheRightEdgeLeadsToTheNextMapThroughAReconnect) {
    Played p;
    p.Command("change_map");  // at the spawn: no edge
    EXPECT_TRUE(p.closeCodes.empty());
    p.SailTo({30, 1});  // beyond the edge: its last cell, inside the edge's zone
    EXPECT_NEAR(p.world.Player().position.x, 19.75f, 0.001f);
    p.Command("change_map");
    ASSERT_EQ(p.closeCodes, std::vector<int>{3001});
    EXPECT_EQ(p.world.Account()["Map"]["name"], "Coral Bay");
    EXPECT_EQ(p.world.Account()["mapId"], 2);
    Point at = p.world.Player().position;
    EXPECT_LT(at.x, -18.0f);  // in from the left edge, out of its zone
    EXPECT_GT(at.x, -19.0f);
    EXPECT_NEAR(at.y, 1.0f, 0.3f);

    p.stream.Clear();
    p.stream.Read(p.world.Join(), p.world);
    std::vector<std::string> added;
    for (const auto& e : p.stream.ships.events) added.push_back(e.id);
    EXPECT_EQ(added, (std::vector<std::string>{"1", "201", "202"}));

    // back at once: the map change has its cooldown; after it, the way back is open
    p.SailTo({-30, 1});
    p.Command("change_map");
    EXPECT_EQ(p.closeCodes.size(), 1u);
    p.Run(5.0);
    p.Command("change_map");
    EXPECT_EQ(p.closeCodes, (std::vector<int>{3001, 3001}));
    EXPECT_EQ(p.world.Account()["mapId"], 1);
}

TEST(WorldTest, ChatLinesEchoToTheirChannelAndJoinItsHistory) {
    Played p;
    struct Case {
        json args;
        const char* channel;  // none: nothing said
    } cases[] = {
        {{{"channelId", "s0"}, {"message", "ahoy"}}, "s0"},
        {{{"channelId", "gTDR"}, {"message", "to the guild"}}, "gTDR"},
        {{{"channelId", "<b>"}, {"message", "odd channel"}}, "s0"},
        {{{"channelId", "gKRK"}, {"message", "into another guild"}}, nullptr},
        {{{"channelId", "s0"}, {"message", ""}}, nullptr},
        {{{"channelId", "s0"}, {"message", 7}}, nullptr},
        {"not an object", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.dump());
        p.stream.Clear();
        p.Command("chat", c.args);
        if (!c.channel) {
            EXPECT_TRUE(p.stream.chat.lines.empty());
            continue;
        }
        ASSERT_EQ(p.stream.chat.lines.size(), 1u);
        EXPECT_EQ(p.stream.chat.lines[0].channelId, c.channel);
        std::string line = "<b>Guest:</b> " + c.args["message"].get<std::string>();
        EXPECT_EQ(p.stream.chat.lines[0].text, line + "\n");
        std::string history = p.world.ChatHistory(c.channel);
        EXPECT_EQ(history.substr(history.size() - line.size()), line);
    }
    EXPECT_EQ(p.world.ChatHistory("s0").rfind("<b>captain</b>: ahoy\n<b>rival</b>:", 0), 0u);
    EXPECT_EQ(p.world.ChatHistory("gKRK").find("into another guild"), std::string::npos);

    // a player's name and words are shown as written: no tag of theirs reaches the chat's markup
    p.stream.Clear();
    p.Command("chat", {{"channelId", "s0"}, {"message", "</b><color=red>SYSTEM"}});
    ASSERT_EQ(p.stream.chat.lines.size(), 1u);
    EXPECT_EQ(p.stream.chat.lines[0].text, "<b>Guest:</b> <noparse><</noparse>/b><noparse><</noparse>color=red>SYSTEM\n");

    // an overlong line is cut between two characters, never inside one
    std::string longLine = "a";
    for (int i = 0; i < 600; ++i) longLine += "\xc3\xa9";
    p.stream.Clear();
    p.Command("chat", {{"channelId", "s0"}, {"message", longLine}});
    ASSERT_EQ(p.stream.chat.lines.size(), 1u);
    std::string echoed = p.stream.chat.lines[0].text;
    EXPECT_EQ(echoed, "<b>Guest:</b> " + longLine.substr(0, 1023) + "\n");
    EXPECT_NO_THROW(json(p.world.ChatHistory("s0")).dump());
}

TEST(WorldTest, AUserNameChangeKeepsToTheRulesAndRenamesTheShipForEveryone) {
    Played p;
    struct Case {
        const char* name;
        bool accepted;
        const char* message;
    } cases[] = {
        {"ab", false, "A username has 3 to 16 letters, digits, _ or -."},
        {"seventeen_letters", false, "A username has 3 to 16 letters, digits, _ or -."},
        {"two words", false, "A username has 3 to 16 letters, digits, _ or -."},
        {"<b>bold</b>", false, "A username has 3 to 16 letters, digits, _ or -."},
        {"fisher", false, "This username is already taken."},
        {"Sea-Dog_7", true, "Sea-Dog_7"},
        {"Sea-Dog_7", true, "Sea-Dog_7"},  // the own name again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.stream.Clear();
        auto change = p.world.ChangeUsername(c.name);
        p.Command("none");
        EXPECT_EQ(change.accepted, c.accepted);
        EXPECT_EQ(change.message, c.message);
        auto renamed = p.stream.Ships("patch", "1", "username");
        ASSERT_EQ(renamed.size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            EXPECT_EQ(*renamed[0]->record.username, c.name);
        }
    }
    EXPECT_EQ(p.world.Player().username, "Sea-Dog_7");
    EXPECT_EQ(p.world.Account()["username"], "Sea-Dog_7");
}

TEST(WorldTest, ALogoutCountsDownThenLeavesAndTheNextJoinBringsTheShipBack) {
    Played p;
    p.Command("logout");
    auto countdowns = p.stream.Ships("patch", "1", "countdowns");
    ASSERT_EQ(countdowns.size(), 1u);
    EXPECT_EQ(*countdowns[0]->record.countdowns->Find("logout"), 5000);
    p.Run(2.0);
    EXPECT_NEAR(static_cast<double>(p.world.Player().loggingOutTime), 3000, 250);
    p.Command("move", {{"x", 2}, {"y", 2}});  // sailing off calls it off
    EXPECT_EQ(devserver::CountOf(p.world.Player().countdowns, "logout"), -1);
    p.Run(6.0);
    EXPECT_TRUE(p.closeCodes.empty());

    p.Command("logout");
    p.stream.Clear();
    p.Run(5.1);
    EXPECT_EQ(p.closeCodes, std::vector<int>{3000});
    EXPECT_TRUE(p.stream.Ships("remove", "1").empty());  // nothing more for a connection that is closing
    EXPECT_FALSE(p.world.Player().Present());
    EXPECT_FALSE(p.world.Player().destroyed);
    p.stream.Clear();
    p.stream.Read(p.world.Join(), p.world);
    EXPECT_EQ(p.stream.Ships("add", "1").size(), 1u);
}

TEST(WorldTest, ALoadRunKeepsItsShipsSailingAndItsShotsInFlight) {
    auto options = worldtest::Options();
    options.loadShips = 40;
    options.loadProjectiles = 60;
    Played p(options);
    EXPECT_EQ(p.stream.ships.events.size(), 44u);
    EXPECT_EQ(p.stream.Shots("add").size(), 60u);
    p.stream.Clear();
    p.Run(10.0);
    EXPECT_EQ(p.world.ProjectilesOn(1).size(), 60u);
    EXPECT_GT(p.stream.Shots("remove").size(), 60u);
    for (const auto* landed : p.stream.Shots("remove")) EXPECT_TRUE(landed->record.isFinished);
    int sailing = 0;
    for (const auto& [id, ship] : p.world.Ships()) {
        if (id[0] != 'L') continue;
        sailing += ship.Sailing() ? 1 : 0;
        EXPECT_EQ(ship.hp, ship.maxHp);  // sparring ships take the hits and keep their HP
    }
    EXPECT_GT(sailing, 30);
}

TEST(WorldTest, ASeedAndTheSameStepsGiveTheSameStream) {
    auto run = [](std::uint64_t seed) {
        auto options = worldtest::Options();
        options.seed = seed;
        options.loadShips = 10;
        options.loadProjectiles = 10;
        devserver::World world(options);
        std::vector<std::uint8_t> all = world.Join();
        world.Command("move", {{"x", 5}, {"y", 5}});
        for (int i = 0; i < 100; ++i) {
            world.Step(0.05);
            auto out = world.TakeOutput().message;
            all.insert(all.end(), out.begin(), out.end());
        }
        return all;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
