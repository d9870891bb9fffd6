#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace network {

// An instance event whose handler list is replaced by compare-and-swap, so handlers may be added and
// removed from any thread while it is raised.
template <class... Args>
class SocketEvent {
public:
    using Id = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    Id Add(Handler handler) {
        Id id = nextId.fetch_add(1) + 1;
        auto entry = std::make_shared<const Entry>(Entry{id, std::move(handler)});
        Update([&](List& list) { list.push_back(entry); });
        return id;
    }
    void Remove(Id id) {
        Update([&](List& list) { std::erase_if(list, [&](const auto& e) { return e->id == id; }); });
    }
    void Clear() { Update([](List& list) { list.clear(); }); }
    bool HasHandlers() const {
        auto list = handlers.load();
        return list && !list->empty();
    }
    void Raise(Args... args) const {
        auto list = handlers.load();  // a snapshot: handlers may change the list while we raise
        if (!list) return;
        for (const auto& e : *list) e->handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    template <class F>
    void Update(F&& change) {
        auto current = handlers.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            change(*next);
            std::shared_ptr<const List> desired = std::move(next);
            if (handlers.compare_exchange_weak(current, desired)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers;
    std::atomic<Id> nextId{0};
};

}  // namespace network
