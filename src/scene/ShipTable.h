#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"

namespace scene {

class MapEntity;

// The ships of a map by id. Kept in id order like an ordered map, which is how the interface walks it; ids of
// up to 8 bytes (every id the server patches by) are also indexed by their bytes as one number in an open
// addressed table, because the decoder looks a ship up for every patch entry and a walk down the ordered tree
// compares texts at each step.
class ShipTable {
public:
    using Map = std::map<std::string, engine::Handle<MapEntity>, std::less<>>;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;

    // The entry of an id, added (empty) when there is none.
    engine::Handle<MapEntity>& operator[](const std::string& id);
    iterator find(std::string_view id) { return ships.find(id); }
    const_iterator find(std::string_view id) const { return ships.find(id); }
    iterator erase(iterator it);
    void clear();

    iterator begin() { return ships.begin(); }
    iterator end() { return ships.end(); }
    const_iterator begin() const { return ships.begin(); }
    const_iterator end() const { return ships.end(); }
    std::size_t size() const { return ships.size(); }
    bool empty() const { return ships.empty(); }

    // The ship of an id, or none (also when its object is gone).
    MapEntity* Find(std::string_view id) const;
    // The same for an id of up to 8 bytes by its key (see Key), which the patch decoder has at hand.
    MapEntity* FindByKey(std::uint64_t key) const {
        Map::value_type* entry = Lookup(key);
        return entry ? entry->second.Get() : nullptr;
    }

    // The id's bytes as one number, for an id of up to 8 bytes without a zero byte (such ids and their numbers
    // correspond one to one); none for any other id, which is then looked up by its text.
    static std::optional<std::uint64_t> Key(std::string_view id);

private:
    struct Slot {
        std::uint64_t key = 0;
        Map::value_type* entry = nullptr;  // none: the slot is free
    };

    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots.size() - 1); }
    Map::value_type* Lookup(std::uint64_t key) const;
    void Insert(std::uint64_t key, Map::value_type* entry);
    void Remove(std::uint64_t key);

    Map ships;
    // Linear probing over a power-of-two count of slots, at most half of them used.
    std::vector<Slot> slots;
    std::size_t used = 0;
    unsigned shift = 64;  // 64 - log2(slots)
};

}  // namespace scene
