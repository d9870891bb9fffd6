#pragma once
#include "network/records/RecordFields.h"

namespace network {

}  // namespace network

#define TDR_DATATRANSLATIONS_FIELDS(F) \
    F(Text, hash) \
    F(Text, lang) \
    F(Text, text) \
    F(Text, reviewed) \
    F(Text, updatedAt)

namespace network {
TDR_RECORD_STRUCT(DataTranslations, TDR_DATATRANSLATIONS_FIELDS)
}  // namespace network
