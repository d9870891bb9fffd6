// Decoding speed of the state stream: 1 MiB messages of ship patches (the live shape as the local server's world
// writes it: entries of position and heading, and entries of hp; and entries of hp, position and a path) and of ship adds (a freshly spawned ship as the
// local server writes it, and one with every field filled), each beside memcpy of the same bytes in the same
// run. The decoder hands them to a registry that only keeps the values, so the figures are the decoder's own;
// the live shape is also decoded into the client's ship registry with 200 ships on the map, handlers and all.
// Counters: decode and memcpy MB/s, their ratio (of the summed times, and of the per-run medians, which a
// machine shared with other work disturbs less), and heap allocations per entry and per numeric field
// (integers, floats, vectors and flags; texts, paths and dictionaries are not numeric, nor is a path's point).
// Reads the generated assets of the build folder, or TDR_ASSETS.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "devserver/Outbox.h"
#include "devserver/PacketEncoder.h"
#include "devserver/ShipAdd.h"
#include "devserver/WorldShip.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "network/protocol/FrameScope.h"
#include "network/FrameTestSupport.h"
#include "scene/ShipPrelabs.h"
#include "world/PlayersNetwork.h"
#include "world/ProcessState.h"
#include "AllocationCounter.h"

namespace {

using devserver::PacketEncoder;
using network::PlayerSchema;

constexpr std::size_t kMessageBytes = 1u << 20;
constexpr int kShips = 200;

std::string ShipId(int i) { return "s" + std::to_string(i); }

// What a registry keeps of a ship for these fields (the paths beside, so the ships lie close together).
struct Ship {
    std::uint32_t hp = 0;
    engine::Vec2 position;
    engine::Vec2 direction;
};

// Ids are at most 8 bytes: the table keys ships by those bytes as one number, zero-filled (little-endian), as
// the decoder hands it over with each patch entry.
std::uint64_t Key(std::string_view id) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < id.size() && i < 8; ++i) key |= std::uint64_t{static_cast<unsigned char>(id[i])} << (8 * i);
    return key;
}

// Open addressing over a power-of-two table of keys, the ships kept densely beside it: the kind of index a
// registry keeps for per-packet lookups, small enough to stay close in the caches.
class ShipIndex {
public:
    static constexpr std::size_t kCapacity = 256;  // ships; over kShips

    // The place of the ship of a key, or -1.
    int Find(std::uint64_t key) const {
        for (std::size_t i = Slot(key);; i = (i + 1) & kMask) {
            if (keys[i] == key) return places[i];
            if (keys[i] == 0) return -1;
        }
    }
    int Insert(std::uint64_t key) {
        std::size_t i = Slot(key);
        while (keys[i] != 0 && keys[i] != key) i = (i + 1) & kMask;
        if (keys[i] == 0) {
            keys[i] = key;
            places[i] = static_cast<std::int16_t>(used++);
        }
        return places[i];
    }

private:
    static constexpr std::size_t kSlots = 2 * kCapacity;  // at most half full
    static constexpr std::size_t kMask = kSlots - 1;
    static std::size_t Slot(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 55); }
    std::array<std::uint64_t, kSlots> keys{};
    std::array<std::int16_t, kSlots> places{};
    std::size_t used = 0;
};

class ShipTable final : public network::SyncRegistry<PlayerSchema> {
public:
    ShipTable() {
        for (int i = 0; i < kShips; ++i) index.Insert(Key(ShipId(i)));
    }
    void Add(const std::string& id, PlayerSchema& record) override {
        const int place = index.Insert(Key(id));
        ships[place].hp = record.hp;
        ships[place].position = record.position;
        if (record.calculatedGridPath) paths[place] = *record.calculatedGridPath;
        ++added;
    }
    void Remove(const std::string&, PlayerSchema&) override {}
    void Reset() override {}
    bool BeginPatch(std::string_view id) override { return BeginPatch(id, Key(id)); }
    // The decoder's key of the id, which it has at hand for every entry. This registry's handlers are inlined
    // into the reader (as a registry's own small handlers would be), so what is measured is the reader.
    [[gnu::always_inline]] bool BeginPatch(std::string_view, std::uint64_t key) {
        current = index.Find(key);
        patched = current >= 0 ? &ships[current] : nullptr;
        return patched != nullptr;
    }
    [[gnu::always_inline]] void ApplyPatch(const network::SchemaField<PlayerSchema>& field, PlayerSchema& record) override {
        Ship& ship = *patched;
        switch (field.sync.index) {
        case 10: ship.hp = record.hp; break;
        case 13: ship.position = record.position; break;
        case 14: ship.direction = record.positionDirection; break;
        case 17:  // a copy into the ship's own storage, which keeps its capacity
            if (record.calculatedGridPath) paths[current] = *record.calculatedGridPath;
            break;
        default: break;
        }
    }
    // read with this type, so the calls above are inlined into the reader
    bool ReadPatchBody(network::FrameScope& scope) override {
        scope.ReadPatches(*this);
        return true;
    }

    ShipIndex index;
    std::array<Ship, ShipIndex::kCapacity> ships{};
    std::vector<network::SyncPath> paths = std::vector<network::SyncPath>(ShipIndex::kCapacity);
    int current = -1;  // the place of the ship being patched
    Ship* patched = nullptr;
    long long added = 0;
};

std::vector<std::pair<float, float>> Path(int seed, int points) {
    std::vector<std::pair<float, float>> out;
    for (int p = 0; p < points; ++p) out.emplace_back(0.25f * static_cast<float>(p), -0.1f * static_cast<float>(seed % 50));
    return out;
}

// Packets of at most ~60 KiB until the message reaches 1 MiB; returns the number of entries written.
template <class WriteEntry>
std::vector<std::uint8_t> BuildMessage(std::uint8_t operation, WriteEntry&& write, long long& entries) {
    PacketEncoder e;
    entries = 0;
    while (e.Bytes().size() < kMessageBytes - 70000) {
        const std::size_t packetStart = e.Bytes().size();
        e.BeginPacket(PacketEncoder::kShip, operation);
        while (e.Bytes().size() - packetStart < 60000) write(e, static_cast<int>(entries++));
        e.EndPacket();
    }
    return e.Take();
}

std::vector<std::uint8_t> PatchMessage(int pathPoints, long long& entries) {
    return BuildMessage(PacketEncoder::kPatch, [&](PacketEncoder& e, int i) {
        e.Id(ShipId(i % kShips)).U8(3);
        e.U8(10).U32(static_cast<std::uint32_t>(1000 - i % 1000));
        e.U8(13).Vector2(0.01f * static_cast<float>(i % 3000), -1.5f);
        e.U8(17).Cords2(Path(i, pathPoints));
    }, entries);
}

// The ship patches of a fight as the local server's world writes them, through its own entry writer and outbox
// (which closes packets where it does when sending): each round every sailing ship's position and heading in
// one entry (World::Sail), then the hp of the ships hit in that round, one in four, in entries of their own
// (World::Hit).
// numericFields: of all entries together.
std::vector<std::uint8_t> LivePatchMessage(long long& entries, long long& numericFields) {
    using devserver::WorldShip;
    std::vector<WorldShip> ships(kShips);
    for (int i = 0; i < kShips; ++i) {
        ships[i].id = ShipId(i);
        ships[i].hp = 1000;
    }
    devserver::Outbox out;
    auto patch = [&](const WorldShip& ship, std::initializer_list<std::uint8_t> fields) {
        devserver::FieldPatch p;
        for (std::uint8_t index : fields) ship.WriteField(p.Field(index), index);
        out.Patch(PacketEncoder::kShip, ship.id, p);
        ++entries;
        numericFields += static_cast<long long>(fields.size());
    };
    entries = 0;
    numericFields = 0;
    for (int round = 0; out.Size() < kMessageBytes - 8000; ++round) {
        for (int i = 0; i < kShips; ++i) {
            const float a = 0.001f * static_cast<float>((round * kShips + i) % 6283);
            ships[i].position = {6.0f * std::cos(a), 6.0f * std::sin(a)};
            ships[i].direction = {-std::sin(a), std::cos(a)};
            patch(ships[i], {devserver::kPosition, devserver::kPositionDirection});
        }
        for (int i = round % 4; i < kShips; i += 4) {
            ships[i].hp = ships[i].hp > 7 ? ships[i].hp - 7 : 1000;
            patch(ships[i], {devserver::kHp});
        }
    }
    return out.Take();
}

std::vector<std::uint8_t> AddMessage(long long& entries) {
    return BuildMessage(PacketEncoder::kAdd, [](PacketEncoder& e, int i) {
        frametest::WriteFullShip(e, ShipId(i % kShips), static_cast<std::uint32_t>(i));
    }, entries);
}

// A ship as it enters the map: empty path and dictionaries, short texts.
std::vector<std::uint8_t> SpawnMessage(long long& entries) {
    return BuildMessage(PacketEncoder::kAdd, [](PacketEncoder& e, int i) {
        devserver::ShipAdd ship;
        ship.id = ShipId(i % kShips);
        ship.username = "Captain";
        ship.hp = static_cast<std::uint32_t>(i);
        devserver::WriteShipAdd(e, ship);
    }, entries);
}

// Numeric fields of a ship record: every field but texts, the path and the dictionaries.
double NumericShipFields() {
    double n = 0;
    for (const auto& f : PlayerSchema::Schema().fields)
        if (f.wire != network::WireType::Text && f.wire != network::WireType::Cords2 &&
            f.wire != network::WireType::Dictionary)
            ++n;
    return n;
}

// The ship registry of a map with kShips ships on it, ids as the messages above name them.
struct ShipsOnMap {
    engine::Resources resources{Assets()};
    engine::Scene scene;
    world::PlayersNetwork* registry = nullptr;

    static std::string Assets() {
        if (const char* env = std::getenv("TDR_ASSETS")) return env;
        return std::string(TDR_BINARY_DIR) + "/assets";
    }

    ShipsOnMap() {
        world::ResetProcessState();
        scene.resources = &resources;
        scene::ShipPrelabs::Register(scene);
        registry = &scene.CreateObject("Players").AddComponent<world::PlayersNetwork>();
        scene.Load();
        for (int i = 0; i < kShips; ++i) {
            PlayerSchema r;
            r.entityType = "player";
            r.id = ShipId(i);
            r.username = "Captain";
            r.skinName = "sloop";
            r.hp = 1000;
            r.maxHp = 1000;
            r.positionDirection = {0, 1};
            registry->AddShip(*r.id, r);
        }
    }
    ~ShipsOnMap() {
        registry->Reset();
        world::ResetProcessState();
    }
};

template <class Registry>
void RunDecode(benchmark::State& state, Registry& registry, const std::vector<std::uint8_t>& message,
               long long entries, double numericFieldsPerEntry) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    network::FrameHandlers handlers;
    handlers.ships = &registry;
    std::vector<std::uint8_t> copy(message.size());
    using Clock = std::chrono::steady_clock;
    Clock::duration decodeTime{}, copyTime{};
    std::vector<double> decodeRuns, copyRuns;
    long long allocs = 0;
    bool ok = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::memcpy(copy.data(), message.data(), message.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        AllocationCounter::Start();
        ok = network::FrameScope::DecodeMessage(message, handlers) && ok;
        allocs += AllocationCounter::Stop();
        const auto t2 = Clock::now();
        copyTime += t1 - t0;
        decodeTime += t2 - t1;
        copyRuns.push_back(std::chrono::duration<double>(t1 - t0).count());
        decodeRuns.push_back(std::chrono::duration<double>(t2 - t1).count());
    }
    if (!ok) state.SkipWithError("decode failed");
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double iterations = static_cast<double>(state.iterations());
    const double mb = static_cast<double>(message.size()) * iterations / 1e6;
    const double decodeSeconds = std::chrono::duration<double>(decodeTime).count();
    const double copySeconds = std::chrono::duration<double>(copyTime).count();
    state.counters["decode_MBps"] = mb / decodeSeconds;
    state.counters["memcpy_MBps"] = mb / copySeconds;
    state.counters["ratio"] = copySeconds / decodeSeconds;
    state.counters["ratio_of_medians"] = median(copyRuns) / median(decodeRuns);
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["allocs_per_entry"] = static_cast<double>(allocs) / (iterations * static_cast<double>(entries));
    state.counters["allocs_per_numeric_field"] =
        static_cast<double>(allocs) / (iterations * static_cast<double>(entries) * numericFieldsPerEntry);
}

void RunDecode(benchmark::State& state, const std::vector<std::uint8_t>& message, long long entries,
               double numericFieldsPerEntry) {
    ShipTable table;
    RunDecode(state, table, message, entries, numericFieldsPerEntry);
}

void BM_DecodeLivePatches(benchmark::State& state) {
    long long entries = 0, fields = 0;
    const auto message = LivePatchMessage(entries, fields);
    RunDecode(state, message, entries, static_cast<double>(fields) / static_cast<double>(entries));
}

// The same messages through the client's ship registry: ship lookup, handlers and the ships' setters.
void BM_DecodeLivePatchesToShips(benchmark::State& state) {
    long long entries = 0, fields = 0;
    const auto message = LivePatchMessage(entries, fields);
    ShipsOnMap map;
    RunDecode(state, *map.registry, message, entries, static_cast<double>(fields) / static_cast<double>(entries));
}

// Argument: points per path.
void BM_DecodeShipPatches(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    long long entries = 0;
    const auto message = PatchMessage(points, entries);
    RunDecode(state, message, entries, 2.0);  // hp and position; the path is not a numeric field
}

void BM_DecodeShipSpawns(benchmark::State& state) {
    long long entries = 0;
    const auto message = SpawnMessage(entries);
    RunDecode(state, message, entries, NumericShipFields());
}

void BM_DecodeShipAdds(benchmark::State& state) {
    long long entries = 0;
    const auto message = AddMessage(entries);
    RunDecode(state, message, entries, NumericShipFields());
}

BENCHMARK(BM_DecodeLivePatches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLivePatchesToShips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeShipPatches)->Arg(8)->Arg(24)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeShipSpawns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeShipAdds)->Unit(benchmark::kMicrosecond);

}  // namespace


BENCHMARK_MAIN();

