#pragma once
#include <string>
#include <string_view>

#include "network/protocol/SchemaField.h"

namespace network {

class FrameScope;

// What the frame decoder needs of the registry of one entity kind (ships, projectiles, treasures): the add,
// remove and reset operations and the patch route (entity table by id, handler table by field).
template <class R>
class SyncRegistry {
public:
    using Record = R;

    virtual ~SyncRegistry() = default;

    // One record of an add body, every field set; id is the record's own id. The registry may move values out.
    virtual void Add(const std::string& id, R& record) = 0;
    // One entry of a remove body; the record holds only the fields sent with the removal.
    virtual void Remove(const std::string& id, R& record) = 0;
    virtual void Reset() = 0;

    // Selects the entity patched by the following ApplyPatch calls; false when no entity has the id. A final
    // registry class that reads its patch bodies itself (below) may also declare
    // bool BeginPatch(std::string_view id, std::uint64_t key), which the reader then calls instead, with the id's
    // bytes as one little-endian number, zero-filled (FrameScope::EntryId): a key to look the entity up by
    // without reading the text again.
    virtual bool BeginPatch(std::string_view id) {
        (void)id;
        return false;
    }
    // One patched field of the selected entity, in arrival order. The record is fresh apart from that one
    // field; a field without a handler changes nothing.
    virtual void ApplyPatch(const SchemaField<R>& field, R& record) {
        (void)field;
        (void)record;
    }

    // Reads one patch body itself, true when it did. A final registry class does it with
    // scope.ReadPatches(*this): the reader then knows the registry's own type, so BeginPatch and ApplyPatch are
    // direct calls that the compiler inlines into it. By default the decoder reads the body and calls them
    // through this interface, once per entry and once per field.
    virtual bool ReadPatchBody(FrameScope& scope) {
        (void)scope;
        return false;
    }
};

}  // namespace network
