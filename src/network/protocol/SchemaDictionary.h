#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace network {

// A dictionary value of a sync record: entries in the order they arrived, keys unique.
template <class K, class V>
class SchemaDictionary {
public:
    using Entry = std::pair<K, V>;

    SchemaDictionary() = default;
    SchemaDictionary(std::initializer_list<Entry> list) : entries(list) {}

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    const Entry& operator[](std::size_t i) const { return entries[i]; }

    const V* Find(const K& key) const {
        for (const auto& e : entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    // Appends without looking for the key; the reader checks uniqueness once per dictionary.
    void Append(K key, V value) { entries.emplace_back(std::move(key), std::move(value)); }
    void Reserve(std::size_t n) { entries.reserve(n); }

    bool operator==(const SchemaDictionary&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace network
