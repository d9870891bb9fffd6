/*
 * Loads the schedule of community events when the page opens and shows it as a scrolling list of
 * cards. The reply is put in order by InCardOrder and each event becomes a card with a status dot,
 * a picture, its times and, shortly before the start, a countdown. A card's pointer handlers share
 * one EventCardState, which holds a copy of the event; a countdown adds a CountdownState that
 * refers back to it. The dot and the presence of a countdown are settled when the card is built,
 * so an event that starts while the page is open keeps them until the cards are built again.
 */
#include "portal/PiratePortalMapEvents.h"

#include <algorithm>
#include <cctype>

#include "platform/Browser.h"
#include "portal/PortalAssets.h"
#include "ui/ElementScheduler.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using network::DataMapEventsScheduler;
using uikit::TextUtils;
using uikit::UIFactory;

namespace {

constexpr ui::Color kOrange{1, 0.6470588f, 0, 1};
// Time between two changes of brightness, so a full cycle of dim and bright takes 1000 ms, the
// same as one countdown step.
constexpr double kBlinkMs = 500;
constexpr double kCountdownMs = 1000;

// An empty text is blank too, since the test holds for an empty range. The parameter is an
// unsigned char because isspace is undefined for negative values, which a plain char can have in
// non-ASCII text.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// An unreadable time shows as nothing rather than hiding the event.
std::string LocalTime(const network::Text& iso) { return TextUtils::FormatLocalTime(iso.value_or("")).ValueOr(""); }

// The leading space parts the value from its label. An unreadable time leaves just that space, so
// the row stays in place.
std::string Countdown(const network::Text& iso) {
    return " " + TextUtils::FormatCountdown(iso.value_or("")).ValueOr("");
}

// A picture of the event: the second sprite of a sheet of several, else the only one, else the empty preview.
std::shared_ptr<engine::Sprite> PreviewOf(const DataMapEventsScheduler& event) {
    const std::string path = event.previewAssetPath.value_or("");
    if (!IsBlank(path)) {
        // The server's path is relative to the Textures folder: "events/a" is loaded as
        // "Textures/events/a". A blank path skips the load.
        auto sprites = PortalAssets::LoadServerSprites("Textures/" + path);
        if (sprites.size() >= 2) return sprites[1];
        if (sprites.size() == 1 && sprites[0]) return sprites[0];
    }
    return PortalAssets::EmptyPreview();
}

// The day word of a time, when it has one, for the times row.
void AddDayWord(ui::Element& row, const network::Text& iso) {
    auto word = TextUtils::GetDayWord(iso.value_or(""));
    // Two different cases end here: a time that cannot be read, and a readable one that has no day
    // word. The first must be tested before the value is read.
    if (!word || !word.Value()) return;
    auto text = UIFactory::CreateText(*word.Value(), 18, ui::FontStyle::Normal, false);
    text->Style().SetColor(ui::Color::Grey());
    text->Style().SetWidth(ui::Length::Auto());
    text->Style().SetMarginRight(ui::Length::Px(4));
    row.Add(text);
}

// Gives label and value the same small grey style, which sets the times apart from the title above
// them.
std::shared_ptr<ui::Element> TimeRow(const std::string& label, const network::Text& iso) {
    auto parts = UIFactory::CreateLabelValueRow(label, " " + LocalTime(iso), std::nullopt, true);
    for (ui::Label* text : {parts.label.get(), parts.value.get()}) {
        text->Style().SetFontSize(18);
        text->Style().SetColor(ui::Color::Grey());
    }
    return parts.row;
}

}  // namespace

void PiratePortalMapEvents::BuildPage() {
    BuildWindow("Community Events", "gui_pirate_portal_banner", [this] { OnPageOpened(); },
                [this] { OnPageClosed(); }, {});
}

// The list is requested at each opening and not kept between them.
void PiratePortalMapEvents::OnPageOpened() {
    FetchSchedule([this](Events events) { OnScheduleLoaded(std::move(events)); });
}

void PiratePortalMapEvents::FetchSchedule(std::function<void(Events)> callback) {
    Request<Events>("/map-events-scheduler/list", std::nullopt, std::move(callback));
}

void PiratePortalMapEvents::OnScheduleLoaded(Events events) {
    // The reply comes later than the request, so the body is checked here and the events are
    // dropped if there is none.
    if (body) body->Add(BuildScheduleView(events));
}

// Works on copies and leaves the server's list as it was. Active events come first, inactive ones
// are appended in the order received.
PiratePortalMapEvents::Events PiratePortalMapEvents::InCardOrder(const Events& events) {
    Events active, inactive;
    for (const auto& event : events) (ScheduleFilters::IsActive(event) ? active : inactive).push_back(event);
    // The key serves only as a yes or no: events without one go before events with one. The sort
    // must be stable, because all events on the same side compare as equal and would otherwise
    // lose their order. Active events A (key), B (no key) and C (key) come out as B, A, C.
    std::stable_sort(active.begin(), active.end(), [](const auto& a, const auto& b) {
        return !ScheduleFilters::SortKey(a) && ScheduleFilters::SortKey(b);
    });
    for (const auto& event : events)
        if (ScheduleFilters::IsInactive(event)) active.push_back(event);
    return active;
}

// The start is an open bound and the window a closed one: 0 seconds gives no countdown, exactly
// kCountdownWindowSeconds still does, and one second more does not. An unreadable start arrives
// here as 0 and so gets none.
bool PiratePortalMapEvents::HasCountdown(const DataMapEventsScheduler& event, double secondsUntilStart) {
    return !event.inProgress && event.active && secondsUntilStart > 0 && secondsUntilStart <= kCountdownWindowSeconds;
}

std::shared_ptr<ui::Element> PiratePortalMapEvents::BuildScheduleView(const Events& events) {
    auto view = std::make_shared<ui::Element>();
    view->Style().SetFlexDirection(ui::FlexDirection::Column);
    view->Style().SetWidth(ui::Length::Percent(100));
    UIFactory::SetPadding(view.get(), 20);
    // This changes the page's body and not the new view, hence the check that a body exists.
    if (body) body->Style().SetMinHeight(ui::Length::Px(0));

    auto title = UIFactory::CreateText("SCHEDULE:", 24, ui::FontStyle::Bold, false);
    title->Style().SetColor(UIFactory::kTextWhite);
    title->Style().SetTextShadow(UIFactory::GetTextShadow());
    title->Style().SetMarginBottom(ui::Length::Px(20));

    auto scroll = UIFactory::CreateScrollView(600);
    scroll->Style().SetFlexGrow(1);
    scroll->SetVerticalScrollerVisibility(ui::ScrollerVisibility::AlwaysVisible);
    auto cards = std::make_shared<ui::Element>();
    cards->Style().SetFlexDirection(ui::FlexDirection::Column);
    // With no events the loop adds nothing, and the heading stands above an empty list.
    for (const auto& event : InCardOrder(events)) cards->Add(BuildEventCard(event));
    scroll->Add(cards);

    view->Add(title);
    view->Add(scroll);
    return view;
}

// Used for the first colour and again when the pointer leaves, so a hovered title returns to the
// colour it began with.
ui::Color PiratePortalMapEvents::EventCardState::TitleColor() const {
    return event.inProgress ? ui::Color::Green() : UIFactory::kTextWhite;
}

void PiratePortalMapEvents::EventCardState::OnPointerEnter() {
    if (title) title->Style().SetColor(UIFactory::kGold);
}

void PiratePortalMapEvents::EventCardState::OnPointerLeave() {
    if (title) title->Style().SetColor(TitleColor());
}

void PiratePortalMapEvents::EventCardState::OnClick() const {
    // the browser opens web pages only; anything else the server names is refused there
    platform::Browser::Current().Open(event.forumLink.value_or(""));
}

// Switches between full opacity and 0.6 by turns. The row never vanishes, so the countdown can be
// read in both phases.
void PiratePortalMapEvents::CountdownState::ToggleBlink() {
    blink = !blink;
    if (row) row->Style().SetOpacity(blink ? 1.0f : 0.6f);
}

// Works the text out again from the start time instead of counting down a number, so a late or
// skipped tick does not add up to an error.
void PiratePortalMapEvents::CountdownState::RefreshCountdown() {
    if (value && card) value->SetText(Countdown(card->event.startAt));
}

// The card owns its elements, and its callbacks own the shared state. The state's pointer to the
// title is a plain one, valid because the title sits inside the card that holds the callbacks.
std::shared_ptr<ui::Element> PiratePortalMapEvents::BuildEventCard(const DataMapEventsScheduler& event) {
    auto state = std::make_shared<EventCardState>();
    state->event = event;
    // an unreadable start counts as passed: no countdown, no "upcoming" colour
    const double secondsUntilStart = TextUtils::SecondsUntil(event.startAt.value_or("")).ValueOr(0);

    auto card = UIFactory::CreatePanel();
    auto& cs = card->Style();
    cs.SetFlexDirection(ui::FlexDirection::Row);
    cs.SetMarginBottom(ui::Length::Px(8));
    cs.SetAlignItems(ui::Align::Center);
    card->SetFocusable(true);

    auto dot = std::make_shared<ui::Element>();
    // The dot takes no pointer events itself, so it does not get between the pointer and the card.
    dot->SetPickingMode(ui::PickingMode::Ignore);
    auto& ds = dot->Style();
    ds.SetWidth(ui::Length::Px(10));
    ds.SetHeight(ui::Length::Px(10));
    // A radius of 5 on a square of 10 makes the dot a circle.
    UIFactory::SetBorderRadius(dot.get(), 5.0f);
    ds.SetMarginLeft(ui::Length::Px(4));
    ds.SetMarginRight(ui::Length::Px(12));
    // The order of the tests decides: an event in progress is green whatever its start time.
    // Orange covers an active event with any future start, not just one near enough for a
    // countdown; the rest are grey.
    ds.SetBackgroundColor(event.inProgress                               ? ui::Color::Green()
                          : event.active && secondsUntilStart > 0 ? kOrange
                                                                  : ui::Color::Grey());

    auto preview = UIFactory::CreateImage(PreviewOf(event));
    preview->SetScaleMode(ui::ScaleMode::ScaleToFit);
    auto& ps = preview->Style();
    ps.SetWidth(ui::Length::Px(80));
    ps.SetHeight(ui::Length::Px(80));
    // Keeps the picture at its 80 pixels when a long title or the times row press for space.
    ps.SetFlexShrink(0);
    ps.SetMarginRight(ui::Length::Px(12));

    auto column = std::make_shared<ui::Element>();
    column->Style().SetFlexDirection(ui::FlexDirection::Column);
    column->Style().SetFlexGrow(1);
    column->Style().SetWidth(ui::Length::Percent(100));

    auto title = UIFactory::CreateText(event.name.value_or(""), 24, ui::FontStyle::Bold, false);
    title->Style().SetColor(state->TitleColor());
    title->Style().SetTextShadow(UIFactory::GetTextShadow());
    title->Style().SetWidth(ui::Length::Percent(100));
    state->title = title.get();

    auto times = std::make_shared<ui::Element>();
    times->Style().SetFlexDirection(ui::FlexDirection::Row);
    times->Style().SetFlexWrap(ui::Wrap::Wrap);
    times->Style().SetMarginTop(ui::Length::Px(4));
    // Children show in the order they are added, so each day word must go in just before the time
    // it belongs to. Without a word nothing is added and the time follows directly.
    AddDayWord(*times, event.startAt);
    auto start = TimeRow("Start:", event.startAt);
    start->Style().SetMarginRight(ui::Length::Px(8));
    times->Add(start);
    AddDayWord(*times, event.endAt);
    times->Add(TimeRow("End:", event.endAt));

    column->Add(title);
    column->Add(times);
    if (HasCountdown(event, secondsUntilStart)) {
        auto parts = UIFactory::CreateLabelValueRow("Starts in", Countdown(event.startAt), std::nullopt, true);
        parts.row->Style().SetMarginTop(ui::Length::Px(6));
        parts.label->Style().SetColor(ui::Color::Red());
        parts.label->Style().SetFontStyle(ui::FontStyle::Bold);
        parts.value->Style().SetColor(ui::Color::Red());
        // The scheduled jobs below keep this object alive, and they belong to the row itself. Its
        // pointers to the row and the value are therefore plain ones: the jobs should not be what
        // keeps the row in existence. The card state is shared, as the start time is read from it
        // at each refresh.
        auto countdown = std::make_shared<CountdownState>();
        countdown->row = parts.row.get();
        countdown->value = parts.value.get();
        countdown->card = state;
        // both first run at the next update, so the row dims at once
        parts.row->Schedule().Execute([countdown] { countdown->ToggleBlink(); })->Every(kBlinkMs);
        parts.row->Schedule().Execute([countdown] { countdown->RefreshCountdown(); })->Every(kCountdownMs);
        column->Add(parts.row);
    }

    card->Add(dot);
    card->Add(preview);
    card->Add(column);
    // Each callback captures the state by value. These copies keep it alive after this method
    // returns; a capture by reference would be left pointing at a local variable that is gone.
    card->RegisterCallback<ui::PointerEnterEvent>([state](ui::PointerEnterEvent&) { state->OnPointerEnter(); });
    card->RegisterCallback<ui::PointerLeaveEvent>([state](ui::PointerLeaveEvent&) { state->OnPointerLeave(); });
    card->RegisterCallback<ui::ClickEvent>([state](ui::ClickEvent&) { state->OnClick(); });
    return card;
}

}  // namespace portal
