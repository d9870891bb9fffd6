// The local server's quests and notifications as the client reads them: the map's quest lines with the join,
// progress patched as the player reaches a cell or sinks ships, and short notifications that go again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"

namespace {

using devserver::Point;
using worldtest::Played;

using Lines = std::vector<std::pair<std::string, std::string>>;

Lines QuestsIn(const network::PlayerSchema& record) {
    Lines lines;
    if (record.quests)
        for (const auto& [key, value] : *record.quests) lines.emplace_back(key, value);
    return lines;
}

std::vector<std::string> NotificationsIn(const network::PlayerSchema& record) {
    std::vector<std::string> texts;
    if (record.notifications)
        for (const auto& [id, n] : *record.notifications) texts.push_back(n.text.value_or("?"));
    return texts;
}

TEST(WorldQuestsTest, TheJoinCarriesTheMapsQuestsAndReachingTheCellCompletesIt) {
    Played p;
    auto joined = p.stream.Ships("add", "1");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(QuestsIn(joined[0]->record), (Lines{{"[26 AQ]", "0/1"}, {"Sink 2 ships", "0/2"}}));
    EXPECT_TRUE(NotificationsIn(joined[0]->record).empty());

    // the cell's top-left corner, where the client puts its marker: (26 - 40 / 2, 40 / 2 - 16)
    p.stream.Clear();
    p.SailTo({5.5f, 3.5f});
    auto progress = p.stream.Ships("patch", "1", "quests");
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(QuestsIn(progress[0]->record), (Lines{{"[26 AQ]", "1/1"}, {"Sink 2 ships", "0/2"}}));
    auto told = p.stream.Ships("patch", "1", "notifications");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(NotificationsIn(told[0]->record), std::vector<std::string>{"Quest done: [26 AQ]"});

    p.stream.Clear();
    p.Run(3.0);
    EXPECT_TRUE(p.stream.Ships("patch", "1", "notifications").empty());
    p.Run(1.5);  // a notification stays 4 s
    told = p.stream.Ships("patch", "1", "notifications");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(NotificationsIn(told[0]->record).empty());
    p.SailTo({0, 0});
    p.SailTo({6, 4});
    EXPECT_EQ(p.stream.Ships("patch", "1", "quests").size(), 0u) << "done once";
}

TEST(WorldQuestsTest, SinkingCountsTowardsItsQuestAndTreasureAndSinkingAreNotified) {
    Played p;
    p.stream.Clear();
    p.Command("start_attack", {{"targetId", "103"}});
    ASSERT_TRUE(p.RunUntil([&] { return p.Ship("103").destroyed; }, 40));
    auto progress = p.stream.Ships("patch", "1", "quests");
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(QuestsIn(progress[0]->record), (Lines{{"[26 AQ]", "0/1"}, {"Sink 2 ships", "1/2"}}));
    auto told = p.stream.Ships("patch", "1", "notifications");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(NotificationsIn(told.back()->record), std::vector<std::string>{"Fisher sunk: +100 gold"});

    p.SailTo({6.2f, 0.2f});  // onto the treasure at (6.5, 0.5)
    std::string treasure;
    for (const auto& [id, t] : p.world.TreasuresOn(1))
        if (t.position == Point{6.5f, 0.5f}) treasure = id;
    ASSERT_FALSE(treasure.empty());
    const std::int64_t gold = p.world.TreasuresOn(1).at(treasure).gold;
    p.stream.Clear();
    p.Command("pickup_treasure", {{"treasureId", treasure}});
    told = p.stream.Ships("patch", "1", "notifications");
    ASSERT_EQ(told.size(), 1u);
    const std::vector<std::string> texts = NotificationsIn(told[0]->record);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "+" + std::to_string(gold) + " gold") << "the newest last, as the table grows";
}

TEST(WorldQuestsTest, TheNextMapBringsItsOwnQuests) {
    Played p;
    p.SailTo({19.5f, 0});
    p.Command("change_map");
    ASSERT_EQ(p.closeCodes, std::vector<int>{3001});
    p.stream.Clear();
    p.stream.Read(p.world.Join(), p.world);
    auto joined = p.stream.Ships("add", "1");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(QuestsIn(joined[0]->record), (Lines{{"[15 AY]", "0/1"}}));
}

}  // namespace
