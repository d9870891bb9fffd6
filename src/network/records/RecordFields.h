#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "network/records/Decimal.h"
#include "network/records/Nested.h"

namespace network {

// Field types of the API records. Texts, nested records and lists are absent (none) when the reply lacks
// them or sends null, which callers can tell from empty ones.
using Text = std::optional<std::string>;
template <class T>
using List = Nested<std::vector<T>>;
// A JSON object read into its entries in the reply's key order.
template <class T>
using Dictionary = std::vector<std::pair<std::string, T>>;

}  // namespace network

// Each record lists its fields once, as F(type, name) in a macro named after it; the struct and its JSON
// reader (RecordJson.cpp) both expand that list, so they cannot drift apart. The field name is the JSON key.
#define TDR_RECORD_MEMBER(type, name) type name{};
#define TDR_RECORD_STRUCT(Record, FIELDS) \
    struct Record {                       \
        FIELDS(TDR_RECORD_MEMBER)         \
    };
