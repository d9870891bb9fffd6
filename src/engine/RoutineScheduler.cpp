#include "engine/RoutineScheduler.h"

#include <string>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries)
        if (e.root) e.root.destroy();
}

RoutineScheduler::Id RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    Routine::Handle h = routine.Release();
    auto& p = h.promise();
    p.sceneTime = sceneTime;
    p.realTime = realTime;
    p.frameCount = frameCount;
    Entry e{++lastId, owner, Handle<Component>(owner), h};
    if (RunFrom(h)) {
        Finish(e);
        return 0;
    }
    entries.push_back(e);
    return e.id;
}

void RoutineScheduler::Stop(Id id) {
    for (auto& e : entries)
        if (e.id == id) e.stopped = true;
    Prune();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries)
        if (e.ownerPtr == owner) e.stopped = true;
    Prune();
}

bool RoutineScheduler::IsRunning(Id id) const {
    for (auto& e : entries)
        if (e.id == id && !e.stopped) return true;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (auto& e : entries)
        if (!e.stopped) ++n;
    return n;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
    if (*frameCount <= p.waitFrame) return false;
    switch (p.wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame: return true;
        case RoutineWait::Kind::Seconds: return *sceneTime >= p.wait.until;
        case RoutineWait::Kind::RealSeconds: return *realTime >= p.wait.until;
        case RoutineWait::Kind::Until: return !p.wait.condition || p.wait.condition();
        case RoutineWait::Kind::Child: return false;
    }
    return false;
}

bool RoutineScheduler::RunFrom(Routine::Handle h) {
    for (;;) {
        h.resume();
        if (h.done()) {
            auto parent = h.promise().parent;
            if (!parent) return true;
            // the parent's await picks up the child's result (or its failure) and goes on in this frame
            h = Routine::Handle::from_address(parent.address());
            continue;
        }
        auto& w = h.promise().wait;
        if (w.kind == RoutineWait::Kind::Child) {
            // a nested routine starts at once, like a call
            h = Routine::Handle::from_address(w.child.address());
            continue;
        }
        return false;
    }
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.root && e.root.promise().error) {
        try {
            std::rethrow_exception(e.root.promise().error);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Routine failed: ") + ex.what());
        } catch (...) {
            Log::Error("Routine failed");
        }
    }
    if (e.root) e.root.destroy();
    e.root = {};
    e.stopped = true;
}

void RoutineScheduler::Tick() {
    ++ticking;
    // index loop: routines started while we tick are appended and wait for the next frame
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        if (entries[i].stopped) continue;
        if (!entries[i].owner) {
            entries[i].stopped = true;
            continue;
        }
        Routine::Handle leaf = entries[i].root;
        while (leaf.promise().wait.kind == RoutineWait::Kind::Child)
            leaf = Routine::Handle::from_address(leaf.promise().wait.child.address());
        bool ready = false;
        try {
            ready = Ready(leaf.promise());
        } catch (const std::exception& ex) {
            // a failing wait condition ends its routine like a failure in the body
            Log::Error(std::string("Routine failed: ") + ex.what());
            entries[i].stopped = true;
            continue;
        }
        if (!ready) continue;
        if (RunFrom(leaf)) Finish(entries[i]);
    }
    --ticking;
    Prune();
}

void RoutineScheduler::Prune() {
    if (ticking) return;
    for (auto& e : entries)
        if (e.stopped && e.root) {
            e.root.destroy();
            e.root = {};
        }
    std::erase_if(entries, [](const Entry& e) { return e.stopped; });
}

}  // namespace engine
