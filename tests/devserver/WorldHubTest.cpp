// The hub's paths on the local server's world: what buying, docking and quests change in the account, and the
// patches the client reads for it.
#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace {

using nlohmann::json;
using worldtest::Played;

struct Answer {
    int status;
    json message;
};

Answer Hub(Played& p, const std::string& method, const std::string& path, const json& form = json::object()) {
    auto answer = p.world.HubRequest(method, path, form);
    EXPECT_TRUE(answer.has_value()) << path;
    p.Take();
    if (!answer) return {0, nullptr};
    return {answer->status, answer->body["message"]};
}

TEST(WorldHubTest, PurchasesAreChargedInWholeNumbersAndReachTheShipAsPatches) {
    Played p;
    struct Refusal {
        const char* id;
        const char* amount;
        int status;
        const char* message;
    };
    const Refusal refusals[] = {
        {"cannonball_2", "100", 400, "Not enough gold."},       // 2000 of 1500
        {"cannonball_2", "7", 400, "That amount is not for sale."},
        {"cannonball_2", "10.0", 400, "That amount is not for sale."},
        {"cannonball_3", "10", 400, "Your level is too low for this item."},
        {"special_3", "5", 400, "Not enough pearls."},          // 25 of 20
        {"rum", "1", 404, "That item is not for sale."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(std::string(r.id) + " " + r.amount);
        Answer a = Hub(p, "POST", "/market/items/buy", {{"id", r.id}, {"amount", r.amount}});
        EXPECT_EQ(a.status, r.status);
        EXPECT_EQ(a.message, r.message);
    }
    EXPECT_TRUE(p.stream.Ships("patch", "1").empty()) << "a refusal changes nothing";
    EXPECT_EQ(p.world.Player().gold, 1500u);

    Answer bought = Hub(p, "POST", "/market/items/buy", {{"id", "cannonball_2"}, {"amount", "10"}});
    EXPECT_EQ(bought.status, 200);
    auto gold = p.stream.Ships("patch", "1", "gold");
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0]->record.gold, 1300u);
    auto items = p.stream.Ships("patch", "1", "items");
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0]->record.items);
    EXPECT_EQ(*items[0]->record.items->Find("cannonball_2"), 110);  // 100 in the hold already
    EXPECT_EQ(p.world.Account()["gold"], 1300);

    // an upgrade is bought once and leaves the list
    EXPECT_EQ(Hub(p, "POST", "/market/items/buy", {{"id", "upgrade_1"}, {"amount", "1"}}).status, 200);
    EXPECT_EQ(Hub(p, "POST", "/market/items/buy", {{"id", "upgrade_1"}, {"amount", "1"}}).status, 404);
    Answer list = Hub(p, "GET", "/market/items");
    EXPECT_EQ(list.message.size(), 6u);
    EXPECT_EQ(Hub(p, "GET", "/market/items/buy").status, 405);
}

TEST(WorldHubTest, OnlyAnOwnedShipDocksAndTheShipTakesItsLook) {
    Played p;
    EXPECT_EQ(Hub(p, "POST", "/dock", {{"designId", "cog"}}).message, "You don't own that ship.");
    Answer bought = Hub(p, "POST", "/market/ships/buy", {{"id", "cog"}});
    EXPECT_EQ(bought.message, "The Cog waits for you in the dock.");
    EXPECT_EQ(Hub(p, "POST", "/market/ships/buy", {{"id", "cog"}}).message, "You already own the Cog.");
    EXPECT_EQ(Hub(p, "POST", "/market/ships/buy", {{"id", "galleon"}}).message, "Not enough pearls.");

    Answer dock = Hub(p, "GET", "/dock");
    ASSERT_EQ(dock.message.size(), 2u);
    EXPECT_EQ(dock.message[1]["Design"]["name"], "Cog");

    p.stream.Clear();
    EXPECT_EQ(Hub(p, "POST", "/dock", {{"designId", "cog"}}).status, 200);
    auto skins = p.stream.Ships("patch", "1", "skinName");
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0]->record.skinName, "cog");
    EXPECT_EQ(p.stream.Ships("patch", "1", "maxHp").back()->record.maxHp, 800u);
    EXPECT_EQ(p.world.Account()["designId"], "cog");

    // a design the dock does not take stays off the ship, even when owned
    EXPECT_EQ(Hub(p, "POST", "/market/ships/buy", {{"id", "man_o_war"}}).message, "Not enough pearls.");
}

TEST(WorldHubTest, QuestsRunOneAtATimeAndTheirLinesReachTheShip) {
    Played p;
    EXPECT_EQ(Hub(p, "POST", "/quest/cancel").message, "You have no quest running.");
    EXPECT_EQ(Hub(p, "POST", "/quest/accept", {{"id", "4"}}).message, "Your level is too low for this quest.");
    EXPECT_EQ(Hub(p, "POST", "/quest/accept", {{"id", "x"}}).status, 404);

    EXPECT_EQ(Hub(p, "POST", "/quest/accept", {{"id", "2"}}).status, 200);
    auto lines = p.stream.Ships("patch", "1", "quests");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(lines[0]->record.quests);
    // the quest's task after the map's own two quests
    ASSERT_EQ(lines[0]->record.quests->size(), 3u);
    EXPECT_EQ((*lines[0]->record.quests)[2], (std::pair<std::string, std::string>{"[12 AB]", "0/1"}));
    EXPECT_EQ(Hub(p, "POST", "/quest/accept", {{"id", "1"}}).message, "Finish or cancel your running quest first.");
    Answer list = Hub(p, "GET", "/quest/list");
    EXPECT_EQ(list.message[1]["PlayerQuests"],
              (json::array({{{"id", "pq-2"}, {"playerId", 1}, {"questId", 2}, {"done", false}}})));
    EXPECT_EQ(list.message[0]["PlayerQuests"], json::array());

    // a new connection sees the lines in the ship's add record
    worldtest::Stream joined;
    joined.Read(p.world.Join(), p.world);
    auto adds = joined.Ships("add", "1");
    ASSERT_EQ(adds.size(), 1u);
    ASSERT_TRUE(adds[0]->record.quests);
    EXPECT_EQ(adds[0]->record.quests->size(), 3u);

    p.stream.Clear();
    EXPECT_EQ(Hub(p, "POST", "/quest/cancel").status, 200);
    lines = p.stream.Ships("patch", "1", "quests");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(lines[0]->record.quests);
    ASSERT_EQ(lines[0]->record.quests->size(), 2u) << "the map's own quests stay";
    EXPECT_EQ((*lines[0]->record.quests)[1].first, "Sink 2 ships");
}

TEST(WorldHubTest, TheDiaryGainsAnEntryForEachChangeAtTheWorldsTime) {
    Played p;
    Hub(p, "POST", "/market/items/buy", {{"id", "cannonball_2"}, {"amount", "10"}});
    Hub(p, "POST", "/quest/accept", {{"id", "1"}});
    Answer logs = Hub(p, "GET", "/user/logs");
    ASSERT_EQ(logs.message.size(), 4u);
    EXPECT_EQ(logs.message[2]["type"], "Bought 10 Chain shot");
    EXPECT_EQ(logs.message[3]["type"], "Took the quest First blood");
    EXPECT_EQ(logs.message[2]["createdAt"], "2023-11-14T22:13:20.000Z");  // the world's start
    EXPECT_FALSE(p.world.HubRequest("GET", "/guild", json::object()).has_value()) << "left to the fixtures";
}

}  // namespace
