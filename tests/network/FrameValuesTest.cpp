#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "network/protocol/FrameScope.h"
#include "network/FrameTestSupport.h"
#include "network/protocol/SyncValue.h"
#include "world/WebSocketConnection.h"
#include "support/LogCapture.h"

namespace {

using frametest::Hex;
using network::MapEnemySchema;
using network::MapNotificationSchema;
using network::SchemaDictionary;
using network::SyncValue;
using world::WebSocketConnection;

struct Read {
    SyncValue value;
    std::size_t position = 0;
};

Read ReadOne(const std::vector<std::uint8_t>& bytes, std::string_view type, std::string_view key = {},
             std::string_view value = {}) {
    Read out;
    WebSocketConnection::ReadValue([&](SyncValue&& v) { out.value = std::move(v); }, type, key, value, bytes,
                                   out.position);
    return out;
}

TEST(FrameValues, EveryWireTypeDecodes) {
    struct Case {
        const char* type;
        const char* key;
        const char* value;
        const char* hex;
        SyncValue expected;
    };
    using Items = SchemaDictionary<std::string, std::int64_t>;
    const std::vector<Case> cases = {
        {"uint_8", "", "", "ff", std::uint8_t{255}},
        {"uint_16", "", "", "3412", std::uint16_t{0x1234}},
        {"uint_16", "", "", "ffff", std::uint16_t{65535}},
        {"uint_32", "", "", "ffffffff", std::uint32_t{4294967295u}},
        {"int_32", "", "", "ffffffff", std::int32_t{-1}},
        {"int_32", "", "", "00000080", std::numeric_limits<std::int32_t>::min()},
        {"uint_64", "", "", "01000000 02000000", std::uint64_t{8589934593ull}},
        {"uint_64", "", "", "ffffffff ffffffff", std::numeric_limits<std::uint64_t>::max()},
        {"float", "", "", "0000803f", 1.0f},
        {"float", "", "", "cdcc8c3f", 1.1f},
        {"bool", "", "", "00", false},
        {"bool", "", "", "02", true},
        {"text", "", "", "00", std::string()},
        {"text", "", "", "05 6162 00 6364", std::string("ab")},
        {"text", "", "", "03 c3a961", std::string("\xc3\xa9" "a")},
        {"vector_2", "", "", "e803 18fc", engine::Vec2(1.0f, -1.0f)},
        {"vector_2", "", "", "ff7f 0080", engine::Vec2(32.767f, -32.768f)},
        {"cords_2", "", "", "0000", network::SyncPath{}},
        {"cords_2", "", "", "0200 e80318fc 00000100", network::SyncPath{{1.0f, -1.0f}, {0.0f, 0.001f}}},
        // dictionaries: u16 B, then entries of u16 E and content
        {"dictionary", "string", "int64", "0000", Items{}},
        {"dictionary", "string", "int64", "0c00 0a00 0161 0500000000000000", Items{{"a", 5}}},
        {"dictionary", "string", "MapEnemySchema", "0900 0700 0139 01 4d000000",
         SchemaDictionary<std::string, MapEnemySchema>{{"9", {77}}}},
        {"dictionary", "string", "MapEnemySchema", "0500 0300 0139 00",  // field index 0: an empty record
         SchemaDictionary<std::string, MapEnemySchema>{{"9", {}}}},
        {"dictionary", "string", "MapNotificationSchema", "0a00 0800 026e31 01 03486579",
         SchemaDictionary<std::string, MapNotificationSchema>{{"n1", {"Hey"}}}},
        {"dictionary", "string", "string", "0c00 0400 0171 0178 0400 0172 0179",
         SchemaDictionary<std::string, std::string>{{"q", "x"}, {"r", "y"}}},
        {"dictionary", "int32", "bool", "0700 0500 ffffffff 01", SchemaDictionary<std::int32_t, bool>{{-1, true}}},
        {"dictionary", "int32", "int32", "0a00 0800 01000000 02000000", SchemaDictionary<std::int32_t, std::int32_t>{{1, 2}}},
        // an entry of two groups keeps the last one
        {"dictionary", "string", "string", "0a00 0800 0161 0178 0162 0179", SchemaDictionary<std::string, std::string>{{"b", "y"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.hex);
        testsupport::LogCapture log;
        const auto bytes = Hex(c.hex);
        Read r = ReadOne(bytes, c.type, c.key, c.value);
        EXPECT_TRUE(r.value == c.expected);
        EXPECT_EQ(r.position, bytes.size());
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(FrameValues, UnknownTypeNameReadsNothing) {
    testsupport::LogCapture log;
    Read r = ReadOne(Hex("01020304"), "uint_128");
    EXPECT_TRUE(r.value == SyncValue(std::string("UNKNOWN")));
    EXPECT_EQ(r.position, 0u);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Unknown typeName: uint_128"}));
}

TEST(FrameValues, MalformedValuesFailWithALogLine) {
    struct Case {
        const char* type;
        const char* key;
        const char* value;
        const char* hex;
        const char* failure;  // the error's text
        const char* logged;   // first log line, "" for none
    };
    const std::vector<Case> cases = {
        {"uint_32", "", "", "010203", "Out of bounds read", "[READ OOB] offset=0 length=4 total=3"},
        {"text", "", "", "05 616263", "Out of bounds read", "[READ OOB] offset=1 length=5 total=4"},
        {"cords_2", "", "", "ffff 00000000", "Out of bounds read", "[READ OOB] offset=2 length=262140 total=6"},
        {"dictionary", "string", "int64", "ff00 0000", "Out of bounds read", "[READ OOB] offset=2 length=255 total=4"},
        {"dictionary", "string", "int64", "0200 0000", "Empty dictionary entry at offset=2", ""},
        // an entry whose group runs past its byte count
        {"dictionary", "string", "int64", "0600 0400 0161 0500", "Out of bounds read",
         "[READ OOB] offset=6 length=8 total=8"},
        // entries running past the dictionary's byte count
        {"dictionary", "string", "string", "0300 0400 01610178", "Out of bounds read",
         "[READ OOB] offset=4 length=4 total=8"},
        {"dictionary", "string", "string", "0c00 0400 0171 0178 0400 0171 0179", "Duplicate dictionary key at offset=0",
         ""},
        {"dictionary", "string", "MapEnemySchema", "0900 0700 0139 07 4d000000",
         "Unknown field index 7 of MapEnemySchema at offset=6", ""},
        {"dictionary", "string", "DataPlayers", "0000", "Unsupported dictionary value type: DataPlayers", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.hex);
        testsupport::LogCapture log;
        try {
            ReadOne(Hex(c.hex), c.type, c.key, c.value);
            ADD_FAILURE() << "no failure";
        } catch (const network::FrameScope::Error& e) {
            EXPECT_STREQ(e.what(), c.failure);
        }
        if (*c.logged) {
            ASSERT_FALSE(log.Lines().empty());
            EXPECT_EQ(log.Lines()[0].text, c.logged);
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST(FrameValues, ReadBytesAndDecodeText) {
    const auto message = Hex("0a0b0c");
    std::size_t pos = 1;
    auto bytes = WebSocketConnection::ReadBytes(message, pos, 2);
    EXPECT_EQ(pos, 3u);
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x0b);
    testsupport::LogCapture log;
    EXPECT_THROW(WebSocketConnection::ReadBytes(message, pos, 1), network::FrameScope::Error);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[READ OOB] offset=3 length=1 total=3", "HEX: 0a0b0c"}));
    EXPECT_EQ(WebSocketConnection::DecodeText(Hex("41420043")), "AB");
    EXPECT_EQ(WebSocketConnection::DecodeText(Hex("4142")), "AB");
    EXPECT_EQ(WebSocketConnection::DecodeText({}), "");
}

}  // namespace

namespace {

TEST(FrameValues, PathPointsAreThousandthsForEveryInput) {
    // one path holding every 16-bit value once, so the block and the tail conversions both see them all
    std::vector<std::uint8_t> bytes = {0x00, 0x80};  // 32768 points
    for (int v = -32768; v <= 32767; ++v) {
        const auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(raw & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(raw >> 8));
    }
    bytes.insert(bytes.end(), {0x03, 0x00, 0x18, 0xfc, 0x01, 0x00, 0x00, 0x00, 0xe8, 0x03, 0x00, 0x00});  // +3 tail
    bytes[0] = 0x03;
    network::FrameScope scope(bytes);
    const network::SyncPath path = scope.ReadPath();
    ASSERT_EQ(path.size(), 32771u);
    int mismatches = 0;
    for (int v = -32768; v <= 32767; ++v) {
        const std::size_t i = static_cast<std::size_t>(v + 32768);
        if (path[i / 2][i % 2] != static_cast<float>(v) / 1000.0f) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(path[32770], (std::array<float, 2>{1.0f, 0.0f}));
    EXPECT_EQ(scope.Position(), bytes.size());
}

TEST(FrameValues, VectorsAreThousandthsForEveryInput) {
    std::vector<std::uint8_t> bytes;
    for (int v = -32768; v <= 32767; ++v) {
        const auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(raw & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(raw >> 8));
    }
    network::FrameScope scope(bytes);
    int mismatches = 0;
    for (int v = -32768; v <= 32767; v += 2) {
        const engine::Vec2 p = scope.ReadVector2();
        if (p.x != static_cast<float>(v) / 1000.0f || p.y != static_cast<float>(v + 1) / 1000.0f) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
