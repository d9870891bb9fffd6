#pragma once
#include <cstddef>
#include <string>

namespace world {

// Bounds one registry of the map against a server that adds without end: past the limit further adds are
// dropped. Each kind of refusal is logged once until the next reset (a world reset of the session), so a
// flood of adds costs neither a frame of its own nor a line per add.
class EntityLimit {
public:
    // singular names one entity in the log ("Treasure"), plural a crowd of them ("treasures")
    EntityLimit(const char* singular, const char* plural, std::size_t max) : singular(singular), plural(plural), max(max) {}

    // Whether one more entity fits beside count ones; the first refusal is logged.
    bool Admit(std::size_t count, const std::string& id);
    // An add for an id the registry already holds, which it skips: the first is logged.
    void Repeated(const std::string& id);
    void Reset();

    std::size_t Max() const { return max; }
    std::size_t Dropped() const { return dropped; }

private:
    const char* singular;
    const char* plural;
    std::size_t max;
    std::size_t dropped = 0;
    bool repeatLogged = false;
};

}  // namespace world
