#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/records/DataMapEventsScheduler.h"
#include "portal/PiratePortalWindow.h"
#include "ui/Types.h"

namespace ui {
class Label;
}

namespace portal {

// The schedule of map events: one card per event with its state, picture, name and times, and a blinking
// countdown for an active event that starts within 12 hours. A card opens the event's web page.
class PiratePortalMapEvents : public PiratePortalPage<PiratePortalMapEvents> {
public:
    using Events = std::vector<network::DataMapEventsScheduler>;

    static constexpr double kCountdownWindowSeconds = 43200;

    // One card: its title and its event.
    struct EventCardState {
        ui::Label* title = nullptr;
        network::DataMapEventsScheduler event;

        ui::Color TitleColor() const;
        void OnPointerEnter();
        void OnPointerLeave();
        // Opens the event's page in the browser; only a web address is opened.
        void OnClick() const;
    };
    // One card's "Starts in" row, dimmed every other half second, its value counted down every second.
    struct CountdownState {
        bool blink = true;
        ui::Element* row = nullptr;
        ui::Label* value = nullptr;
        std::shared_ptr<EventCardState> card;

        void ToggleBlink();
        void RefreshCountdown();
    };
    // The shared selectors of the card order.
    struct ScheduleFilters {
        static bool IsActive(const network::DataMapEventsScheduler& event) { return event.active; }
        static bool SortKey(const network::DataMapEventsScheduler& event) { return event.order; }
        static bool IsInactive(const network::DataMapEventsScheduler& event) { return !event.active; }
    };

    // The cards' order: the active events by their order flag (false first, else as sent), then the inactive
    // ones as sent.
    static Events InCardOrder(const Events& events);
    // Whether an event's card counts down to its start: active, not running, starting within 12 hours.
    static bool HasCountdown(const network::DataMapEventsScheduler& event, double secondsUntilStart);

    void FetchSchedule(std::function<void(Events)> callback);
    void OnScheduleLoaded(Events events);
    std::shared_ptr<ui::Element> BuildScheduleView(const Events& events);
    std::shared_ptr<ui::Element> BuildEventCard(const network::DataMapEventsScheduler& event);

protected:
    void BuildPage() override;
    void OnPageOpened();
};

}  // namespace portal
