#include "network/protocol/FieldTable.h"

namespace network {

bool FieldTable::Insert(FieldInfo info) {
    if (Find(info.index)) return false;
    entries.push_back(std::move(info));
    return true;
}

const FieldInfo* FieldTable::Find(int index) const {
    for (const auto& e : entries)
        if (e.index == index) return &e;
    return nullptr;
}

const FieldInfo* FieldTable::FindByName(std::string_view name) const {
    for (const auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

std::string FieldTable::KindName(ValueKind kind, std::string_view recordName) {
    switch (kind) {
    case ValueKind::Int32: return "int32";
    case ValueKind::Int64: return "int64";
    case ValueKind::Bool: return "bool";
    case ValueKind::String: return "string";
    case ValueKind::Record: return std::string(recordName);
    case ValueKind::None: return {};
    }
    return {};
}

ValueKind FieldTable::ParseKind(std::string_view name) {
    if (name.empty()) return ValueKind::None;
    if (name == "int32") return ValueKind::Int32;
    if (name == "int64") return ValueKind::Int64;
    if (name == "bool") return ValueKind::Bool;
    if (name == "string") return ValueKind::String;
    return ValueKind::Record;
}

}  // namespace network
