#pragma once
#include "network/records/RecordFields.h"

namespace network {

}  // namespace network

#define TDR_DATAMAPEVENTSSCHEDULER_FIELDS(F) \
    F(Text, id) \
    F(Text, name) \
    F(Text, startAt) \
    F(Text, endAt) \
    F(bool, repeatAfterEnd) \
    F(bool, inProgress) \
    F(Text, startFn) \
    F(Text, endFn) \
    F(Text, forumLink) \
    F(bool, order) \
    F(bool, active) \
    F(Text, previewAssetPath)

namespace network {
TDR_RECORD_STRUCT(DataMapEventsScheduler, TDR_DATAMAPEVENTSSCHEDULER_FIELDS)
}  // namespace network
