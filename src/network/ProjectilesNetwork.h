#pragma once
#include "engine/Component.h"

namespace network {

// Stub until the registry is built: the session resets it on every open and close.
class ProjectilesNetwork : public engine::Component {
public:
    int resets = 0;  // calls so far (the stub's only trace)
    void Reset() { ++resets; }
};

}  // namespace network
