#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "network/FieldTable.h"
#include "network/WebSocketConnection.h"

namespace {

using network::FieldTable;
using network::WebSocketConnection;

std::string Describe(const network::FieldInfo& f) {
    std::string out = std::to_string(f.index) + " " + f.name + " " + f.type;
    if (!f.keyType.empty()) out += " " + f.keyType + "->" + f.valueType;
    return out;
}

TEST(SchemaTables, FieldMapsHoldTheFiveRecordsInDeclarationOrder) {
    WebSocketConnection::BuildFieldMaps();
    const auto& maps = WebSocketConnection::fieldMaps;
    ASSERT_EQ(maps.size(), 5u);

    const FieldTable& player = maps.at("PlayerSchema");
    ASSERT_EQ(player.size(), 38u);
    for (std::size_t i = 0; i < player.size(); ++i) {
        EXPECT_EQ(player[i].index, static_cast<int>(i + 1));
        EXPECT_EQ(player[i].tag, "public");
    }
    struct Case {
        const char* schema;
        int index;
        const char* described;
    };
    const std::vector<Case> cases = {
        {"PlayerSchema", 1, "1 entityType text"},
        {"PlayerSchema", 13, "13 position vector_2"},
        {"PlayerSchema", 17, "17 calculatedGridPath cords_2"},
        {"PlayerSchema", 18, "18 lastAssaultedAt uint_64"},
        {"PlayerSchema", 27, "27 tagMask uint_16"},
        {"PlayerSchema", 31, "31 enemies dictionary string->MapEnemySchema"},
        {"PlayerSchema", 32, "32 items dictionary string->int64"},
        {"PlayerSchema", 33, "33 notifications dictionary string->MapNotificationSchema"},
        {"PlayerSchema", 34, "34 quests dictionary string->string"},
        {"PlayerSchema", 36, "36 countdownLasts dictionary string->int64"},
        {"PlayerSchema", 38, "38 pvpPoints uint_32"},
        {"ProjectileSchema", 10, "10 damage int_32"},
        {"ProjectileSchema", 13, "13 isFinished bool"},
        {"TreasureSchema", 3, "3 skinName text"},
        {"MapEnemySchema", 1, "1 lastAttackAt uint_32"},
        {"MapNotificationSchema", 1, "1 text text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.described);
        const network::FieldInfo* f = maps.at(c.schema).Find(c.index);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Describe(*f), c.described);
    }
    EXPECT_EQ(maps.at("ProjectileSchema").size(), 13u);
    EXPECT_EQ(maps.at("TreasureSchema").size(), 3u);
    EXPECT_EQ(maps.at("PlayerSchema").Find(39), nullptr);
}

TEST(SchemaTables, AFieldTableRefusesARepeatedIndex) {
    FieldTable table;
    EXPECT_TRUE(table.Insert({1, "id", "text", network::WireType::Text, "", "", "public"}));
    EXPECT_FALSE(table.Insert({1, "other", "text", network::WireType::Text, "", "", "public"}));
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.Find(1)->name, "id");
}

}  // namespace
