#include <array>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "world/ChatNetwork.h"
#include "network/protocol/FrameScope.h"
#include "scene/ShipTable.h"
#include "world/WebSocketConnection.h"
#include "network/FrameTestSupport.h"
#include "support/LogCapture.h"

namespace {

using devserver::PacketEncoder;
using frametest::Hex;
using network::FrameScope;
using network::PlayerSchema;
using network::ProjectileSchema;
using network::TreasureSchema;

class FrameDecoderTest : public ::testing::Test {
protected:
    FrameDecoderTest() {
        chatRelay.chat = &chatWindow;
        handlers.ships = &ships;
        handlers.projectiles = &projectiles;
        handlers.treasures = &treasures;
        handlers.chat = &chatRelay;
    }

    bool Decode(const std::vector<std::uint8_t>& message) { return FrameScope::DecodeMessage(message, handlers); }

    // Ships through the client registries' route (their own type) or through the interface.
    void ShipsReadDirectly(bool direct) {
        handlers.ships = direct ? &directShips : &ships;
        shipsSeen = direct ? &directShips : &ships;
        shipsSeen->events.clear();
    }

    std::vector<std::string> ShipEvents() const {
        std::vector<std::string> out;
        for (const auto& e : shipsSeen->events)
            out.push_back(e.what + " " + e.id + (e.field.empty() ? "" : " " + e.field));
        return out;
    }

    frametest::RecordingRegistry<PlayerSchema> ships;
    frametest::DirectRecordingRegistry<PlayerSchema> directShips;
    frametest::RecordingRegistry<PlayerSchema>* shipsSeen = &ships;
    frametest::RecordingRegistry<ProjectileSchema> projectiles;
    frametest::RecordingRegistry<TreasureSchema> treasures;
    frametest::RecordingChat chatWindow;
    world::ChatNetwork chatRelay;
    network::FrameHandlers handlers;
    testsupport::LogCapture log;
};

TEST_F(FrameDecoderTest, AddOfTwoShipsThenPatchAppliesInOrder) {
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kAdd, 0xdeadbeef, 7);
    frametest::WriteFullShip(e, "12", 500);
    frametest::WriteFullShip(e, "13", 600);
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch).Id("12").U8(2).U8(10).U32(480).U8(11).U32(990);
    e.EndPacket();
    ships.knownIds = {"12", "13"};

    EXPECT_TRUE(Decode(e.Take()));

    ASSERT_EQ(ShipEvents(), (std::vector<std::string>{"add 12", "add 13", "patch 12 hp", "patch 12 maxHp"}));
    EXPECT_EQ(ships.events[0].record, frametest::ExpectedFullShip("12", 500));
    EXPECT_EQ(ships.events[1].record, frametest::ExpectedFullShip("13", 600));
    // each handler sees a fresh record with only its own field set
    PlayerSchema hpOnly;
    hpOnly.hp = 480;
    PlayerSchema maxHpOnly;
    maxHpOnly.maxHp = 990;
    EXPECT_EQ(ships.events[2].record, hpOnly);
    EXPECT_EQ(ships.events[3].record, maxHpOnly);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FrameDecoderTest, PacketWalk) {
    const std::string chatPacket = "1200 00000000 00000000 04 01 0200 7330 0200 6869";  // "s0": "hi"
    struct Case {
        const char* name;
        std::string hex;
        bool walked;  // decoded to the end (the ping worker is asked)
        std::vector<std::string> logs;
        std::size_t chatLines;
    };
    const std::vector<Case> cases = {
        {"empty packet, then the next one two bytes on", "0000" + chatPacket, true, {"[EMPTY PACKET]"}, 1},
        {"first packet longer than the message", "2000 0000", true,
         {"[PACKET OOB] offset=2 length=32 total=4"}, 0},
        {"a good packet before one that runs past the end", chatPacket + "ff00 01", true,
         {"[PACKET OOB] offset=22 length=255 total=23"}, 1},
        {"packets of unknown kind or operation are skipped", "0c00 00000000 00000000 09 01 aabb" + chatPacket +
                                                                 "0a00 00000000 00000000 03 02" + chatPacket,
         true, {}, 2},
        {"a chat packet with spare bytes resumes at its end", "1400 00000000 00000000 04 01 0200 7330 0200 6869 ffff" +
                                                                  chatPacket,
         true, {}, 2},
        {"a length field cut by the end of the message", chatPacket + "05", false,
         {"[READ OOB] offset=20 length=2 total=21", "HEX: ", "[FRAME] Out of bounds read"}, 1},
        {"a packet too short for its header", "0500 0000000000" + chatPacket, false,
         {"[READ OOB] offset=6 length=4 total=27", "HEX: 0500", "[FRAME] Out of bounds read"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        chatWindow.lines.clear();
        EXPECT_EQ(Decode(Hex(c.hex)), c.walked);
        ASSERT_EQ(log.Lines().size(), c.logs.size()) << ::testing::PrintToString(log.Texts());
        for (std::size_t i = 0; i < c.logs.size(); ++i)
            EXPECT_EQ(log.Lines()[i].text.rfind(c.logs[i], 0), 0u) << log.Lines()[i].text;
        EXPECT_EQ(chatWindow.lines.size(), c.chatLines);
    }
}

TEST_F(FrameDecoderTest, ReadPastThePacketEndDropsTheRestOfTheMessage) {
    // a ship patch whose hp value runs past its packet, though not past the message
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch).Id("12").U8(1).U8(10).U16(1).EndPacket();
    e.ChatLine("s0", "lost");
    const auto message = e.Take();
    ships.knownIds = {"12"};

    EXPECT_FALSE(Decode(message));

    const std::string hex = "HEX: " + [&] {
        std::string out;
        for (auto b : message) out += fmt::format("{:02x}", b);
        return out;
    }();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               fmt::format("[READ OOB] offset=22 length=4 total={}", message.size()), hex,
                               "[FRAME] Out of bounds read"}));
    EXPECT_TRUE(ships.events.empty());
    EXPECT_TRUE(chatWindow.lines.empty());
}

TEST_F(FrameDecoderTest, HexDumpOfALargeMessageIsCapped) {
    std::vector<std::uint8_t> message(20000, 0xab);
    message[0] = 0x01;  // a packet length of 1 cannot hold the header
    message[1] = 0x00;
    EXPECT_FALSE(Decode(message));
    ASSERT_GE(log.Lines().size(), 2u);
    const std::string& dump = log.Lines()[1].text;
    EXPECT_EQ(dump.size(), 5 + 2 * FrameScope::kHexDumpBytes + std::string("... (20000 bytes in all)").size());
    EXPECT_TRUE(dump.ends_with("... (20000 bytes in all)"));
}

TEST_F(FrameDecoderTest, Patches) {
    struct Case {
        const char* name;
        std::function<void(PacketEncoder&)> body;
        std::vector<std::string> events;
        std::vector<std::string> logs;
    };
    const std::vector<Case> cases = {
        {"an id of one character and zero padding", [](PacketEncoder& e) { e.Id("7").U8(1).U8(10).U32(1); },
         {"patch 7 hp"}, {}},
        {"an id of all eight bytes", [](PacketEncoder& e) { e.Id("abcdefgh").U8(1).U8(15).Bool(true); },
         {"patch abcdefgh isHeavyDamaged"}, {}},
        {"an unknown id is skipped and the next entry still applies",
         [](PacketEncoder& e) {
             e.Id("99").U8(2).U8(3).Text("ghost").U8(17).Cords2({{1, 2}});
             e.Id("7").U8(1).U8(3).Text("Anne");
         },
         {"patch 7 username"}, {"[PATCH] Entity not found: 99"}},
        {"fields without a handler reach the registry, which decides",
         [](PacketEncoder& e) { e.Id("7").U8(2).U8(1).Text("npc").U8(2).Text("7"); },
         {"patch 7 entityType", "patch 7 id"}, {}},
        {"an entry with no fields", [](PacketEncoder& e) { e.Id("7").U8(0).Id("7").U8(1).U8(38).U32(5); },
         {"patch 7 pvpPoints"}, {}},
        {"an unknown field index ends the message",
         [](PacketEncoder& e) { e.Id("7").U8(2).U8(10).U32(1).U8(40).U32(2); },
         {"patch 7 hp"}, {"[FRAME] Unknown field index 40 of PlayerSchema at offset=26"}},
    };
    ships.knownIds = directShips.knownIds = {"7", "abcdefgh"};
    for (bool direct : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (direct ? ", read directly" : ""));
            ShipsReadDirectly(direct);
            log.Clear();
            PacketEncoder e;
            e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch);
            c.body(e);
            e.EndPacket();
            Decode(e.Take());
            EXPECT_EQ(ShipEvents(), c.events);
            EXPECT_EQ(log.Texts(), c.logs);
        }
}

// A hostile or broken server must not turn one message into a line per entry: each kind of skip is one line
// with its count, and the decoder still skips what it skips.
TEST_F(FrameDecoderTest, RepeatedSkipsOfOneMessageAreOneLineEach) {
    std::vector<std::uint8_t> zeros(1 << 20, 0);
    EXPECT_TRUE(Decode(zeros));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[EMPTY PACKET] (524288 in this message)"});

    log.Clear();
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch);
    for (int i = 0; i < 4000; ++i) e.Id(std::to_string(100000 + i)).U8(1).U8(10).U32(1);
    e.Id("7").U8(1).U8(10).U32(2);
    e.Id("\n\xff").U8(0);  // an id that would break the log line
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch).Id("1").U8(0).EndPacket();
    e.ChatLine("s0", "after");
    ships.knownIds = {"7"};
    EXPECT_TRUE(Decode(e.Take()));
    EXPECT_EQ(ShipEvents(), std::vector<std::string>{"patch 7 hp"});
    EXPECT_EQ(chatWindow.lines.size(), 1u);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "[PATCH] Entity not found: 100000 (and 4001 more entries of unknown ids in this message)"});

    log.Clear();
    PacketEncoder bad;
    bad.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch).Id("\n\xff").U8(0).EndPacket();
    EXPECT_TRUE(Decode(bad.Take()));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[PATCH] Entity not found: \\x0a\\xff"});
}

TEST_F(FrameDecoderTest, ProjectilePatchesAndTreasurePatchesAreNot) {
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kProjectile, PacketEncoder::kPatch).Id("p1").U8(1).U8(10).I32(-25).EndPacket();
    e.BeginPacket(PacketEncoder::kTreasure, PacketEncoder::kPatch).Id("t1").U8(1).U8(3).Text("x").EndPacket();
    projectiles.knownIds = {"p1"};
    treasures.knownIds = {"t1"};
    EXPECT_TRUE(Decode(e.Take()));
    ASSERT_EQ(projectiles.events.size(), 1u);
    EXPECT_EQ(projectiles.events[0].field, "damage");
    EXPECT_EQ(projectiles.events[0].record.damage, -25);
    EXPECT_TRUE(treasures.events.empty());
}

TEST_F(FrameDecoderTest, Removes) {
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kRemove);
    e.Id("7").BeginScope().EndScope();                                      // M = 0
    e.Id("8").BeginScope().U8(10).U32(0).U8(7).Text("wreck").EndScope();  // destroyed
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kProjectile, PacketEncoder::kRemove);
    e.Id("p1").BeginScope().U8(13).Bool(true).U8(10).I32(40).EndScope();
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kTreasure, PacketEncoder::kRemove).Id("t1").BeginScope().EndScope().EndPacket();

    EXPECT_TRUE(Decode(e.Take()));

    ASSERT_EQ(ShipEvents(), (std::vector<std::string>{"remove 7", "remove 8"}));
    EXPECT_EQ(ships.events[0].record, PlayerSchema{});
    PlayerSchema destroyed;
    destroyed.destroyedEffectName = "wreck";
    EXPECT_EQ(ships.events[1].record, destroyed);
    ASSERT_EQ(projectiles.events.size(), 1u);
    EXPECT_TRUE(projectiles.events[0].record.isFinished);
    EXPECT_EQ(projectiles.events[0].record.damage, 40);
    ASSERT_EQ(treasures.events.size(), 1u);
    EXPECT_EQ(treasures.events[0].id, "t1");
}

TEST_F(FrameDecoderTest, RemoveFieldsThatOverrunTheirCountEndTheMessage) {
    // M = 3 cannot hold the index byte and four bytes of hp
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kRemove).Id("7").U16(3).U8(10).U32(1).EndPacket();
    EXPECT_FALSE(Decode(e.Take()));
    EXPECT_TRUE(ships.events.empty());
    EXPECT_TRUE(log.Contains("[READ OOB] offset=23 length=4 total=27"));
}

TEST_F(FrameDecoderTest, AddsOfProjectilesAndTreasures) {
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kProjectile, PacketEncoder::kAdd);
    const char* texts[] = {"p1", "12", "13", "ball", "boom", "flash", "splash", "trail"};
    for (int i = 0; i < 8; ++i) e.U8(static_cast<std::uint8_t>(i + 1)).Text(texts[i]);
    e.U8(9).Float(7.5f).U8(10).I32(-3).U8(11).Vector2(-32.768f, 32.767f).U8(12).U8(255).U8(13).Bool(false);
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kTreasure, PacketEncoder::kAdd);
    e.U8(1).Text("t1").U8(2).Vector2(0.001f, -0.001f).U8(3).Text("chest");
    e.U8(1).Text("t2").U8(2).Vector2(0, 0).U8(3).Text("");
    e.EndPacket();

    EXPECT_TRUE(Decode(e.Take()));

    ASSERT_EQ(projectiles.events.size(), 1u);
    ProjectileSchema p{"p1", "12", "13", "ball", "boom", "flash", "splash", "trail", 7.5f, -3, {-32.768f, 32.767f},
                       255, false};
    EXPECT_EQ(projectiles.events[0].record, p);
    ASSERT_EQ(treasures.events.size(), 2u);
    EXPECT_EQ(treasures.events[0].record, (TreasureSchema{"t1", {0.001f, -0.001f}, "chest"}));
    EXPECT_EQ(treasures.events[1].record, (TreasureSchema{"t2", {0, 0}, ""}));
}

TEST_F(FrameDecoderTest, ChatLines) {
    PacketEncoder e;
    e.ChatLine("s0", "Ahoy!");
    e.ChatLine(std::string_view("g1\0xx", 5), std::string_view("cut\0here", 8));
    EXPECT_TRUE(Decode(e.Take()));
    ASSERT_EQ(chatWindow.lines.size(), 2u);
    EXPECT_EQ(chatWindow.lines[0].channelId, "s0");
    EXPECT_EQ(chatWindow.lines[0].text, "Ahoy!\n");
    EXPECT_EQ(chatWindow.lines[1].channelId, "g1");
    EXPECT_EQ(chatWindow.lines[1].text, "cut\n");
}

TEST_F(FrameDecoderTest, TextsAndPathsAreCopiesThatOutliveTheMessage) {
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch).Id("7").U8(2).U8(3).Text("Anne").U8(17);
    e.Cords2({{1, 2}}).EndPacket();
    ships.knownIds = {"7"};
    auto message = e.Take();
    Decode(message);
    std::fill(message.begin(), message.end(), 0);
    message.clear();
    message.shrink_to_fit();
    ASSERT_EQ(ships.events.size(), 2u);
    EXPECT_EQ(ships.events[0].record.username, "Anne");
    EXPECT_EQ(ships.events[1].record.calculatedGridPath, (network::SyncPath{{1.0f, 2.0f}}));
}

TEST_F(FrameDecoderTest, EachPatchedFieldSeesARecordWithOnlyThatField) {
    // the decoder reuses one record and the storage of its paths between fields: nothing may leak across
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch).Id("7").U8(3);
    e.U8(17).Cords2({{1, 2}, {3, 4}}).U8(10).U32(9).U8(17).Cords2({{5, 6}});
    e.Id("7").U8(1).U8(17).Cords2({});
    e.EndPacket();
    ships.knownIds = {"7"};
    EXPECT_TRUE(Decode(e.Take()));
    PlayerSchema first, hp, second, empty;
    first.calculatedGridPath = network::SyncPath{{1, 2}, {3, 4}};
    hp.hp = 9;
    second.calculatedGridPath = network::SyncPath{{5, 6}};
    empty.calculatedGridPath = network::SyncPath{};
    ASSERT_EQ(ships.events.size(), 4u);
    EXPECT_EQ(ships.events[0].record, first);
    EXPECT_EQ(ships.events[1].record, hp);
    EXPECT_EQ(ships.events[2].record, second);
    EXPECT_EQ(ships.events[3].record, empty);
}

TEST_F(FrameDecoderTest, RunsOfOneShapeDecodeLikeSingleEntries) {
    // entries made only of bulk fields (position, heading, hp) are read as a run once their shape has been
    // seen; an id with bytes after its end, a change of order or count, a field outside them at a bulk
    // field's place, an unknown ship, a repeated field, more than three fields, the end of a packet or message
    // and a last entry cut short must come out as when every read is checked (tracing), by either route (the
    // direct one finds ships by the ids' keys)
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch);
    for (int i = 0; i < 3; ++i) e.Id("7").U8(2).U8(13).Vector2(0.5f * i, -1).U8(10).U32(100 + i);
    e.Raw({'7', 0, '9', 0, 0, 0, 0, 1}).U8(2).U8(13).Vector2(3, 3).U8(10).U32(103);  // still ship 7
    e.Id("7").U8(2).U8(10).U32(7).U8(13).Vector2(2, 2);    // same count, other order
    e.Id("99").U8(2).U8(10).U32(9).U8(13).Vector2(9, 9);   // unknown ship of the shape just seen: consumed
    e.Id("7").U8(2).U8(10).U32(8).U8(3).Text("Anne");      // a text in the entry
    for (int i = 0; i < 2; ++i) e.Id("7").U8(3).U8(13).Vector2(1, i).U8(14).Vector2(0, 1).U8(10).U32(50 + i);
    e.Id("7").U8(3).U8(13).Vector2(4, 4).U8(14).Vector2(1, 0).U8(11).U32(60);  // maxHp where hp was
    e.Id("7").U8(2).U8(10).U32(1).U8(10).U32(2);           // one field twice
    e.Id("7").U8(4).U8(10).U32(3).U8(13).Vector2(5, 5).U8(14).Vector2(0, -1).U8(10).U32(4);
    e.Id("7").U8(1).U8(10).U32(5);
    e.Id("7").U8(2).U8(10).U32(20).U8(13).Vector2(6, 6);   // begins like the shape just seen
    e.Id("7").U8(1).U8(10).U32(6);                         // the packet ends within its shape's window
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch);
    e.Id("7").U8(1).U8(10).U32(11);
    e.Id("7").U8(2).U8(10).U32(12).U8(13);                 // cut short: its vector is missing
    e.EndPacket();
    const auto cut = e.Take();
    PacketEncoder tail;                                    // a message that ends within a shape's window
    tail.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch);
    for (int i = 0; i < 3; ++i) tail.Id("7").U8(1).U8(14).Vector2(0, 0.5f * i);
    tail.EndPacket();
    const auto ends = tail.Take();

    ships.knownIds = directShips.knownIds = {"7"};
    auto decode = [&](bool direct, bool trace) {
        ShipsReadDirectly(direct);
        log.Clear();
        EXPECT_FALSE(FrameScope::DecodeMessage(cut, handlers, trace));
        EXPECT_TRUE(FrameScope::DecodeMessage(ends, handlers, trace));
        std::vector<std::string> out;
        for (const auto& ev : shipsSeen->events) {
            const auto& r = ev.record;
            out.push_back(fmt::format("{} {} hp={} max={} at=({},{}) dir=({},{}) name={}", ev.id, ev.field, r.hp,
                                      r.maxHp, r.position.x, r.position.y, r.positionDirection.x,
                                      r.positionDirection.y, r.username.value_or("-")));
        }
        std::vector<std::string> logs;
        for (const auto& line : log.Texts())
            if (!line.starts_with("[READ] ")) logs.push_back(line);
        return std::make_pair(out, logs);
    };
    const auto fast = decode(true, false);
    EXPECT_EQ(fast.first, (std::vector<std::string>{
                              "7 position hp=0 max=0 at=(0,-1) dir=(0,0) name=-",
                              "7 hp hp=100 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 position hp=0 max=0 at=(0.5,-1) dir=(0,0) name=-",
                              "7 hp hp=101 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 position hp=0 max=0 at=(1,-1) dir=(0,0) name=-",
                              "7 hp hp=102 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 position hp=0 max=0 at=(3,3) dir=(0,0) name=-",
                              "7 hp hp=103 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 hp hp=7 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 position hp=0 max=0 at=(2,2) dir=(0,0) name=-",
                              "7 hp hp=8 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 username hp=0 max=0 at=(0,0) dir=(0,0) name=Anne",
                              "7 position hp=0 max=0 at=(1,0) dir=(0,0) name=-",
                              "7 positionDirection hp=0 max=0 at=(0,0) dir=(0,1) name=-",
                              "7 hp hp=50 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 position hp=0 max=0 at=(1,1) dir=(0,0) name=-",
                              "7 positionDirection hp=0 max=0 at=(0,0) dir=(0,1) name=-",
                              "7 hp hp=51 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 position hp=0 max=0 at=(4,4) dir=(0,0) name=-",
                              "7 positionDirection hp=0 max=0 at=(0,0) dir=(1,0) name=-",
                              "7 maxHp hp=0 max=60 at=(0,0) dir=(0,0) name=-",
                              "7 hp hp=1 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 hp hp=2 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 hp hp=3 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 position hp=0 max=0 at=(5,5) dir=(0,0) name=-",
                              "7 positionDirection hp=0 max=0 at=(0,0) dir=(0,-1) name=-",
                              "7 hp hp=4 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 hp hp=5 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 hp hp=20 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 position hp=0 max=0 at=(6,6) dir=(0,0) name=-",
                              "7 hp hp=6 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 hp hp=11 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 hp hp=12 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 positionDirection hp=0 max=0 at=(0,0) dir=(0,0) name=-",
                              "7 positionDirection hp=0 max=0 at=(0,0) dir=(0,0.5) name=-",
                              "7 positionDirection hp=0 max=0 at=(0,0) dir=(0,1) name=-"}));
    // the unknown id is reported once, at the message's end
    ASSERT_EQ(fast.second.size(), 4u);
    EXPECT_EQ(fast.second[0], fmt::format("[READ OOB] offset={0} length=4 total={0}", cut.size()));
    EXPECT_EQ(fast.second[3], "[PATCH] Entity not found: 99");
    EXPECT_EQ(decode(true, true), fast);
    EXPECT_EQ(decode(false, false), fast);
    EXPECT_EQ(decode(false, true), fast);
}

// The text of an 8-byte id ends at its first zero byte, and its key is that text's bytes as one number, the key
// the ship table indexes ships by: over every id made of bytes that the word-wide search for the zero byte could
// mistake (zero, one, 0x80, 0xff) and a letter.
TEST(EntryId, TextAndKeyOfEveryIdOfTroublesomeBytes) {
    constexpr std::uint8_t kBytes[] = {0, 1, 0x80, 0xff, 'a'};
    std::array<std::uint8_t, 8> id{};
    int mismatches = 0;
    for (std::uint32_t n = 0; n < 390625; ++n) {  // 5^8
        for (std::uint32_t i = 0, rest = n; i < 8; ++i, rest /= 5) id[i] = kBytes[rest % 5];
        const auto got = FrameScope::IdAt(id.data());
        const std::string_view text = FrameScope::TextView(id);
        const auto tableKey = scene::ShipTable::Key(text);
        if (got.Text() != text || got.Text().data() != text.data() || !tableKey || got.key != *tableKey) {
            if (++mismatches <= 3) ADD_FAILURE() << "id number " << n << ": text of " << got.Text().size() << " bytes";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(FrameDecoderTest, TraceReadsLogsEveryRead) {
    world::WebSocketConnection session;
    world::WebSocketConnection::traceReads = true;
    session.OnFrame(Hex("0000"));
    world::WebSocketConnection::traceReads = false;
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[READ] offset=0 length=2 hex=0000", "[EMPTY PACKET]"}));
}

}  // namespace
