#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "network/protocol/SchemaField.h"

namespace network {

// One entry of a record's field table.
struct FieldInfo {
    int index = 0;
    std::string name;
    std::string type;       // the wire type text
    WireType wire = WireType::Unknown;
    std::string keyType;    // dictionaries: "int32", "int64", "bool", "string" or a record class name
    std::string valueType;  // empty for every other field
    std::string tag;
};

// The field table of one sync record class: wire index to field, in declaration order.
class FieldTable {
public:
    // False, inserting nothing, when the index is already taken.
    bool Insert(FieldInfo info);
    const FieldInfo* Find(int index) const;
    const FieldInfo* FindByName(std::string_view name) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    const FieldInfo& operator[](std::size_t i) const { return entries[i]; }

    static std::string KindName(ValueKind kind, std::string_view recordName);
    static ValueKind ParseKind(std::string_view name);

    // The table of a record's declarations.
    template <class R>
    static FieldTable Of(const SchemaTable<R>& schema) {
        FieldTable table;
        for (const auto& f : schema.fields) {
            FieldInfo info;
            info.index = f.sync.index;
            info.name = std::string(f.name);
            info.type = std::string(f.sync.type);
            info.wire = f.wire;
            info.tag = std::string(f.sync.tag);
            if (f.keyKind != ValueKind::None) {
                info.keyType = KindName(f.keyKind, {});
                info.valueType = KindName(f.valueKind, f.valueRecord);
            }
            table.Insert(std::move(info));
        }
        return table;
    }

private:
    std::vector<FieldInfo> entries;
};

}  // namespace network
