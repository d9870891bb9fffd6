#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class Element;

// One scheduled callback of an element. Chain the setters after ElementScheduler::Execute.
class ScheduledItem {
public:
    explicit ScheduledItem(std::function<void()> fn) : action(std::move(fn)) {}
    // First run after this delay (default: at the next update).
    ScheduledItem& StartingIn(double ms);
    // Repeat with this interval (default: run once).
    ScheduledItem& Every(double ms);
    // Stop repeating once the condition holds (checked before each run).
    ScheduledItem& Until(std::function<bool()> stop);
    // Runs once after the delay, starting over now; resumes a paused item.
    void ExecuteLater(double ms);
    void Pause();
    void Resume();
    bool IsActive() const { return active && !finished; }

private:
    friend class ElementScheduler;
    std::function<void()> action;
    std::function<bool()> until;
    double delayMs = 0;
    double intervalMs = -1;  // < 0: once
    double nextRunMs = -1;   // < 0: not yet placed on the timeline
    bool active = true;
    bool finished = false;
};

// Callbacks tied to an element, driven by its panel's clock. They run only while the element is in a
// displayed panel; time spent outside does not count; they go with the element.
class ElementScheduler {
public:
    explicit ElementScheduler(Element& owner) : owner(owner) {}
    std::shared_ptr<ScheduledItem> Execute(std::function<void()> fn);
    bool HasItems() const { return !items.empty(); }

    // Panel side.
    void Tick(double nowMs);
    void Suspend(double nowMs);
    void Unsuspend(double nowMs);

private:
    Element& owner;
    std::vector<std::shared_ptr<ScheduledItem>> items;
    double suspendedAtMs = -1;
};

}  // namespace ui
