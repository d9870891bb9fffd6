#pragma once
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class Component;

// Runs the timed routines of a scene once per frame, after the updates. Each routine belongs to a component
// and ends with it.
class RoutineScheduler {
public:
    using Id = std::uint64_t;

    RoutineScheduler(const double* sceneTime, const double* realTime, const long long* frameCount)
        : sceneTime(sceneTime), realTime(realTime), frameCount(frameCount) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; returns 0 when it finished at once.
    Id Start(Component* owner, Routine routine);
    void Stop(Id id);
    void StopAll(const Component* owner);
    bool IsRunning(Id id) const;
    std::size_t Count() const;

    void Tick();

private:
    struct Entry {
        Id id;
        const Component* ownerPtr;
        Handle<Component> owner;
        Routine::Handle root;
        bool stopped = false;
    };

    bool Ready(const Routine::promise_type& p) const;
    // Resumes the given frame and follows finished children back to their parents; true when the root is done.
    static bool RunFrom(Routine::Handle h);
    static void Finish(Entry& e);
    void Prune();

    const double* sceneTime;
    const double* realTime;
    const long long* frameCount;
    std::vector<Entry> entries;
    Id lastId = 0;
    int ticking = 0;
};

}  // namespace engine
