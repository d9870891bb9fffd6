#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "scene/MapEntity.h"
#include "scene/ShipTable.h"

namespace {

using scene::MapEntity;
using scene::ShipTable;

// The table against an ordered map through a long run of adds, removals and clears over ids of every kind the
// index treats apart: short ones, ones of exactly 8 bytes, longer ones (looked up by their text), ones with a
// zero byte, and the empty id. Enough of them that the index grows and its probe runs collide, so a removal
// that breaks a run shows as a ship no longer found.
TEST(ShipTable, FindsWhatAnOrderedMapHoldsThroughAddsRemovalsAndClears) {
    engine::Scene scene;
    std::vector<std::string> ids = {"", "a", "12345678", "123456789", std::string("a\0b", 3)};
    for (int i = 0; i < 400; ++i) ids.push_back(std::to_string(i * 7919));
    std::map<std::string, MapEntity*> reference;
    std::map<std::string, MapEntity*> entities;
    for (const auto& id : ids) entities[id] = &scene.CreateObject("ship").AddComponent<MapEntity>();

    ShipTable table;
    std::mt19937 rng(15);
    auto check = [&](int step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(table.size(), reference.size());
        for (const auto& id : ids) {
            auto it = reference.find(id);
            ASSERT_EQ(table.Find(id), it == reference.end() ? nullptr : it->second) << "id " << id;
        }
        auto walk = table.begin();
        for (const auto& [id, ship] : reference) {
            ASSERT_EQ(walk->first, id);
            ++walk;
        }
    };
    for (int step = 0; step < 3000; ++step) {
        const std::string& id = ids[rng() % ids.size()];
        const unsigned op = rng() % 100;
        if (op < 55) {
            table[id] = entities[id];
            reference[id] = entities[id];
        } else if (op < 99) {
            if (auto it = table.find(id); it != table.end()) table.erase(it);
            reference.erase(id);
        } else {
            table.clear();
            reference.clear();
        }
        if (step % 50 == 0 || op >= 99) check(step);
    }
    check(3000);
}

TEST(ShipTable, AShipWhoseObjectIsGoneIsNotFound) {
    engine::Scene scene;
    ShipTable table;
    auto& object = scene.CreateObject("ship");
    table["7"] = &object.AddComponent<MapEntity>();
    ASSERT_NE(table.Find("7"), nullptr);
    scene.Destroy(&object);
    scene.RunFrame(0.016);
    EXPECT_EQ(table.Find("7"), nullptr);
    EXPECT_EQ(table.size(), 1u);
}

}  // namespace
