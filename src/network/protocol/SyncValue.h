#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "engine/Math.h"
#include "network/protocol/MapEnemySchema.h"
#include "network/protocol/MapNotificationSchema.h"
#include "network/protocol/SchemaDictionary.h"
#include "network/protocol/SchemaField.h"

namespace network {

// One value read by its wire type name, as WebSocketConnection::ReadValue hands it to its setter.
struct SyncValue {
    template <class K>
    using Dictionaries = std::variant<SchemaDictionary<K, std::int32_t>, SchemaDictionary<K, std::int64_t>,
                                      SchemaDictionary<K, bool>, SchemaDictionary<K, std::string>,
                                      SchemaDictionary<K, MapEnemySchema>, SchemaDictionary<K, MapNotificationSchema>>;
    using Variant = std::variant<std::string, std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t, std::int32_t,
                                 float, bool, engine::Vec2, SyncPath, Dictionaries<std::int32_t>,
                                 Dictionaries<std::string>>;

    SyncValue() = default;
    template <class K, class V>
    SyncValue(SchemaDictionary<K, V> dictionary) : value(Dictionaries<K>(std::move(dictionary))) {}
    template <class T>
    SyncValue(T v) : value(std::move(v)) {}

    template <class T>
    const T* Get() const {
        return std::get_if<T>(&value);
    }
    template <class K, class V>
    const SchemaDictionary<K, V>* GetDictionary() const {
        const auto* all = std::get_if<Dictionaries<K>>(&value);
        return all ? std::get_if<SchemaDictionary<K, V>>(all) : nullptr;
    }

    bool operator==(const SyncValue&) const = default;

    Variant value;
};

}  // namespace network
