#include "scene/ShipTable.h"

#include <bit>

#include "scene/MapEntity.h"

namespace scene {

std::optional<std::uint64_t> ShipTable::Key(std::string_view id) {
    if (id.size() > 8) return std::nullopt;
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const auto byte = static_cast<unsigned char>(id[i]);
        if (byte == 0) return std::nullopt;
        key |= std::uint64_t{byte} << (8 * i);
    }
    return key;
}

engine::Handle<MapEntity>& ShipTable::operator[](const std::string& id) {
    auto [it, added] = ships.try_emplace(id);
    if (added)
        if (auto key = Key(id)) Insert(*key, &*it);
    return it->second;
}

ShipTable::iterator ShipTable::erase(iterator it) {
    if (auto key = Key(it->first)) Remove(*key);
    return ships.erase(it);
}

void ShipTable::clear() {
    ships.clear();
    slots.clear();
    used = 0;
    shift = 64;
}

MapEntity* ShipTable::Find(std::string_view id) const {
    if (auto key = Key(id)) return FindByKey(*key);
    auto it = ships.find(id);
    return it == ships.end() ? nullptr : it->second.Get();
}

ShipTable::Map::value_type* ShipTable::Lookup(std::uint64_t key) const {
    if (slots.empty()) return nullptr;
    for (std::size_t i = Home(key); slots[i].entry; i = Next(i))
        if (slots[i].key == key) return slots[i].entry;
    return nullptr;
}

void ShipTable::Insert(std::uint64_t key, Map::value_type* entry) {
    if (2 * (used + 1) > slots.size()) {
        std::vector<Slot> old = std::move(slots);
        const std::size_t count = std::max<std::size_t>(16, 2 * old.size());
        slots.assign(count, Slot{});
        shift = 64 - static_cast<unsigned>(std::countr_zero(count));
        used = 0;
        for (const Slot& s : old)
            if (s.entry) Insert(s.key, s.entry);
    }
    std::size_t i = Home(key);
    while (slots[i].entry) i = Next(i);
    slots[i] = {key, entry};
    ++used;
}

void ShipTable::Remove(std::uint64_t key) {
    if (slots.empty()) return;
    std::size_t hole = Home(key);
    while (slots[hole].entry && slots[hole].key != key) hole = Next(hole);
    if (!slots[hole].entry) return;
    // move later entries of the run back into the hole unless their home lies after it, so no look-up stops
    // at a free slot before reaching them
    for (std::size_t i = Next(hole); slots[i].entry; i = Next(i)) {
        const std::size_t home = Home(slots[i].key);
        const bool homeInGap = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (homeInGap) continue;
        slots[hole] = slots[i];
        hole = i;
    }
    slots[hole] = Slot{};
    --used;
}

}  // namespace scene
