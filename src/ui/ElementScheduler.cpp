#include "ui/ElementScheduler.h"

#include <algorithm>

namespace ui {

ScheduledItem& ScheduledItem::StartingIn(double ms) {
    delayMs = std::max(0.0, ms);
    nextRunMs = -1;
    return *this;
}

ScheduledItem& ScheduledItem::Every(double ms) {
    intervalMs = std::max(0.0, ms);
    return *this;
}

ScheduledItem& ScheduledItem::Until(std::function<bool()> stop) {
    until = std::move(stop);
    return *this;
}

void ScheduledItem::ExecuteLater(double ms) {
    delayMs = std::max(0.0, ms);
    nextRunMs = -1;
    finished = false;
    active = true;
}

void ScheduledItem::Pause() { active = false; }

void ScheduledItem::Resume() { active = true; }

std::shared_ptr<ScheduledItem> ElementScheduler::Execute(std::function<void()> fn) {
    auto item = std::make_shared<ScheduledItem>(std::move(fn));
    items.push_back(item);
    return item;
}

void ElementScheduler::Tick(double nowMs) {
    if (suspendedAtMs >= 0) return;
    // Copy: an action may schedule more items or drop the element.
    auto list = items;
    for (auto& item : list) {
        if (item->finished || !item->active) continue;
        if (item->nextRunMs < 0) {
            // Placed on the timeline at its first update; a zero delay runs right away.
            item->nextRunMs = nowMs + item->delayMs;
        }
        if (nowMs < item->nextRunMs) continue;
        if (item->until && item->until()) {
            item->finished = true;
            continue;
        }
        if (item->intervalMs < 0) {
            item->finished = true;
        } else {
            // Keep the cadence; after a long stall do not run a burst of catch-up calls.
            item->nextRunMs += std::max(item->intervalMs, 1.0);
            if (item->nextRunMs <= nowMs) item->nextRunMs = nowMs + item->intervalMs;
        }
        if (item->action) item->action();
    }
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const std::shared_ptr<ScheduledItem>& i) { return i->finished; }),
                items.end());
}

void ElementScheduler::Suspend(double nowMs) {
    if (suspendedAtMs < 0) suspendedAtMs = nowMs;
}

void ElementScheduler::Unsuspend(double nowMs) {
    if (suspendedAtMs < 0) return;
    double pausedFor = nowMs - suspendedAtMs;
    suspendedAtMs = -1;
    for (auto& item : items)
        if (item->nextRunMs >= 0) item->nextRunMs += pausedFor;
}

}  // namespace ui
