#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "network/protocol/FieldTable.h"
#include "network/protocol/FrameScope.h"
#include "world/WebSocketConnection.h"

namespace {

using network::FieldTable;
using world::WebSocketConnection;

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

namespace {

// A record whose tables the build refuses; SchemaError says why.
struct Sample {
    network::SyncText name;
    std::uint32_t count = 0;
    std::uint8_t small = 0;
};

constexpr std::array kGood{TDR_SYNC_FIELD(Sample, name, 1, "text"), TDR_SYNC_FIELD(Sample, count, 2, "uint_16"),
                           TDR_SYNC_FIELD(Sample, small, 3, "uint_8")};
constexpr std::array kRepeated{TDR_SYNC_FIELD(Sample, name, 1, "text"), TDR_SYNC_FIELD(Sample, count, 1, "uint_32")};
constexpr std::array kDescending{TDR_SYNC_FIELD(Sample, count, 2, "uint_32"), TDR_SYNC_FIELD(Sample, name, 1, "text")};
constexpr std::array kUnknownType{TDR_SYNC_FIELD(Sample, count, 1, "uint_128")};
constexpr std::array kTextIntoNumber{TDR_SYNC_FIELD(Sample, count, 1, "text")};
constexpr std::array kNarrowing{TDR_SYNC_FIELD(Sample, small, 1, "uint_32")};

static_assert(network::SchemaError(kGood).empty());
static_assert(network::SchemaError(kRepeated) == "wire indices must ascend within 1..255");
static_assert(network::SchemaError(kDescending) == "wire indices must ascend within 1..255");
static_assert(network::SchemaError(kUnknownType) == "unknown wire type");
static_assert(network::SchemaError(kTextIntoNumber) == "member type does not match the wire type");
static_assert(network::SchemaError(kNarrowing) == "member type does not match the wire type");

TEST(SchemaTables, ADeclarationTableIsCheckedWhenItIsBuilt) {
    // the checks above run at compile time; this reads a record through the good table
    static constexpr auto table = network::MakeSchemaTable("Sample", kGood);
    const std::vector<std::uint8_t> bytes = {0x02, 'h', 'i', 0x34, 0x12, 0x07};
    network::FrameScope scope(bytes);
    Sample s;
    for (const auto& f : table.fields) f.read(s, scope);
    EXPECT_EQ(s.name, "hi");
    EXPECT_EQ(s.count, 0x1234u);
    EXPECT_EQ(s.small, 7);
    EXPECT_EQ(table.Find(4), nullptr);
}

}  // namespace
