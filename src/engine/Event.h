#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Lifetime.h"

namespace engine {

// A static event with paired add and remove. Handlers may be added or removed while the event is raised;
// a handler tied to an owner that has been destroyed is dropped instead of called.
template <class... Args>
class Event {
public:
    using Id = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    Id Add(Handler handler) { return Insert(std::move(handler), nullptr); }
    Id Add(const Lifetime* owner, Handler handler) { return Insert(std::move(handler), owner); }

    void Remove(Id id) {
        for (auto& e : entries)
            if (e->id == id) e->removed = true;
        Prune();
    }
    void RemoveOwner(const Lifetime* owner) {
        for (auto& e : entries)
            if (e->owner == owner) e->removed = true;
        Prune();
    }
    void Clear() {
        for (auto& e : entries) e->removed = true;
        entries.clear();
    }

    bool HasHandlers() const {
        for (auto& e : entries)
            if (Live(*e)) return true;
        return false;
    }

    void Raise(Args... args) {
        if (entries.empty()) return;
        // copy the list: handlers may add or remove handlers while we raise
        auto snapshot = entries;
        // ends the raise even when a handler throws, so removed handlers are still released later
        struct Raising {
            Event& event;
            explicit Raising(Event& e) : event(e) { ++event.raising; }
            ~Raising() {
                --event.raising;
                event.Prune();
            }
        } scope(*this);
        for (auto& e : snapshot) {
            if (!Live(*e)) {
                e->removed = true;
                continue;
            }
            e->handler(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry {
        Id id;
        Handler handler;
        const Lifetime* owner;
        std::weak_ptr<const void> ownerAlive;
        bool removed = false;
    };

    static bool Live(const Entry& e) { return !e.removed && (!e.owner || !e.ownerAlive.expired()); }

    Id Insert(Handler handler, const Lifetime* owner) {
        auto e = std::make_shared<Entry>();
        e->id = ++lastId;
        e->handler = std::move(handler);
        e->owner = owner;
        if (owner) e->ownerAlive = owner->LifeToken();
        entries.push_back(e);
        return e->id;
    }
    void Prune() {
        if (raising) return;
        std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    Id lastId = 0;
    int raising = 0;
};

}  // namespace engine
