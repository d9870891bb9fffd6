/*
 * Drives the map events page against a test server and a clock set by hand, then checks what the
 * page drew by reading its element tree. The fixture installs the clock, the time zone and a
 * recording browser; the tests then set a server reply or use the test world's own schedule, open
 * the page, and wait for its body before they look at a card. The card helpers find parts by child
 * position, so a change in the card's layout has to be followed there. Times, countdowns and day
 * words come out exact because both the events and the page are measured from the same clock.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "PortalTestScene.h"
#include "platform/RecordingBrowser.h"
#include "portal/PiratePortalButtons.h"
#include "portal/PiratePortalMapEvents.h"
#include "support/LogCapture.h"
#include "ui/controls/Image.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/TextUtils.h"
#include "uikit/TimeZone.h"

namespace {

using nlohmann::json;
using portal::PiratePortalMapEvents;

constexpr ui::Color kGreen{0, 1, 0, 1}, kOrange{1, 0.6470588f, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr ui::Color kWhite{1, 1, 1, 1};
// Twelve hours on from here is 22:00 of the same day, so the longest countdown tested still falls
// under "Today".
constexpr long long kTenInTheMorning = 1'699'956'000'000LL;  // 2023-11-14T10:00:00Z

// Cuts the time to whole seconds and writes zero milliseconds, so 1'699'956'000'999 gives the same
// text as 1'699'956'000'000.
std::string Iso(long long unixMs) {
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return std::string(text) + ".000Z";
}

class MapEventsTest : public portaltest::PortalTest {
protected:
    // The base class comes first, since its set-up belongs before the view's clock is used. The
    // zone and the browser are handed over by address and live in the fixture, so they last
    // through the test body.
    void SetUp() override {
        PortalTest::SetUp();
        // the client's "now" is the panels' clock, in a zone without offset
        uikit::TimeZone::SetLocal(&utc);
        uikit::TextUtils::SetClock(&view.Clock());
        view.Clock().SetUnixMillis(kTenInTheMorning);
        platform::Browser::SetCurrent(&browser);
    }

    // An event of the schedule that starts that many seconds from the client's now and lasts half an hour.
    json Event(const std::string& name, double startsIn, bool active = true, bool inProgress = false,
               bool order = false) {
        // A negative startsIn puts the start in the past: -10 at ten o'clock gives 09:59:50, which
        // the page shows as 09:59. The clock is read when the event is built, so set it before
        // calling this.
        const long long start = view.Clock().UnixMillis() + static_cast<long long>(startsIn * 1000);
        return {{"name", name},           {"startAt", Iso(start)}, {"endAt", Iso(start + 1'800'000)},
                {"inProgress", inProgress}, {"active", active},    {"order", order},
                {"previewAssetPath", ""},   {"forumLink", "https://forum.local.invalid/" + name}};
    }
    // The body's single child is the sign that the list has arrived, as a failed load leaves the
    // body empty. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    PiratePortalMapEvents& OpenLoaded() {
        auto& page = Get<PiratePortalMapEvents>();
        PiratePortalMapEvents::Open();
        EXPECT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1; }));
        return page;
    }
    // Needs a loaded page: the scroll view is dereferenced unchecked.
    static ui::Element& Cards(PiratePortalMapEvents& page) {
        return *page.body->Q<ui::ScrollView>()->ContentContainerElement().ChildAt(0);
    }
    static std::vector<std::string> Names(PiratePortalMapEvents& page) {
        std::vector<std::string> names;
        ui::Element& cards = Cards(page);
        for (int i = 0; i < cards.ChildCount(); ++i) names.push_back(Title(cards.ChildAt(i))->Text());
        return names;
    }
    // A card holds its dot at 0, its picture at 1 and its texts at 2; the first label among the
    // texts is the title.
    static ui::Label* Title(ui::Element* card) { return card->ChildAt(2)->QueryAll<ui::Label>()[0]; }
    static ui::Color Dot(ui::Element* card) {
        return card->ChildAt(0)->Style().GetBackgroundColor().value_or(ui::Color{});
    }
    // Found by its caption rather than by position, because a card without a countdown has no such
    // row; null then means that none is shown.
    static ui::Element* CountdownRow(ui::Element* card) {
        ui::Label* label = FindText(*card, "Starts in");
        return label ? label->Parent() : nullptr;
    }
    // The value is the label after the caption and keeps its leading space, as in " 1m 30s".
    static std::string CountdownValue(ui::Element* card) {
        ui::Element* row = CountdownRow(card);
        return row ? row->QueryAll<ui::Label>()[1]->Text() : "";
    }
    // Labels come in tree order, the day word before each caption. The day word is missing for
    // days after tomorrow, so the list may be shorter than six.
    static std::vector<std::string> TimesTexts(ui::Element* card) {
        std::vector<std::string> texts;
        for (auto* label : card->ChildAt(2)->ChildAt(1)->QueryAll<ui::Label>()) texts.push_back(label->Text());
        return texts;
    }
    // Gives null if the picture is not an image drawn from a sprite. Callers compare pointers, so
    // a match means the very sprite the assets hand out for that path.
    static std::shared_ptr<engine::Sprite> Preview(ui::Element* card) {
        auto* image = dynamic_cast<ui::Image*>(card->ChildAt(1));
        auto* source = image ? dynamic_cast<const uikit::SpriteImageSource*>(image->GetImage().get()) : nullptr;
        return source ? source->GetSprite() : nullptr;
    }
    // Moves the client's clock on and lets the cards' jobs run.
    void Pass(double seconds) {
        // The clock moves before the frame, so the jobs run in that frame already see the new
        // time.
        view.Clock().Advance(seconds);
        Frame();
    }

    uikit::FixedTimeZone utc{0};
    platform::RecordingBrowser browser;
};

TEST_F(MapEventsTest, ThePlayerSeesTheWorldsEventsCountDownAndOpensTheirPages) {
    long long worldNow = 0;
    world->Inspect([&](devserver::World& w) { worldNow = w.NowUnixMs(); });
    // The world's schedule follows its own clock, so the client takes that time over; with the
    // fixture's ten o'clock the hunt would not be 90 seconds away.
    view.Clock().SetUnixMillis(worldNow);
    auto& page = Get<PiratePortalMapEvents>();
    ui::Element* bar = portal::PiratePortalButtons::eventsButton->Parent();
    Click(Bar(), *FindText(*bar, "EVENTS"));
    ASSERT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1; }));
    EXPECT_NE(FindText(*page.body, "SCHEDULE:"), nullptr);

    // the running convoy and the hunt keep the order they were sent in, the ghosts (ordered after) follow, the
    // regatta that is off comes last
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Merchant convoy", "Kraken hunt", "Ghost fleet", "Winter regatta"}));
    ui::Element& cards = Cards(page);
    ui::Element *convoy = cards.ChildAt(0), *kraken = cards.ChildAt(1), *ghosts = cards.ChildAt(2),
                *regatta = cards.ChildAt(3);
    EXPECT_EQ(Dot(convoy), kGreen);
    EXPECT_EQ(Title(convoy)->Style().GetColor(), kGreen);
    EXPECT_EQ(Dot(kraken), kOrange);
    EXPECT_EQ(Dot(ghosts), kOrange);
    EXPECT_EQ(Dot(regatta), kGrey);
    EXPECT_EQ(CountdownRow(convoy), nullptr);
    EXPECT_EQ(CountdownRow(ghosts), nullptr) << "twenty hours ahead";
    EXPECT_EQ(CountdownValue(kraken), " 1m 30s");

    // a sheet of pictures shows its second, a single picture itself, none the empty one
    engine::Resources& assets = view.Assets();
    EXPECT_EQ(Preview(convoy), assets.LoadAllSprites("Textures/Previews/pe_convoy")[1]);
    EXPECT_EQ(Preview(kraken), assets.LoadSprite("Textures/Previews/pe_kraken"));
    EXPECT_EQ(Preview(ghosts), assets.LoadSprite("Textures/Previews/pd_empty"));

    // the countdown dims at its first tick, brightens half a second later and counts every second
    ui::Element* countdown = CountdownRow(kraken);
    Frame();
    EXPECT_EQ(countdown->Style().GetOpacity(), 0.6f);
    Pass(0.5);
    EXPECT_EQ(countdown->Style().GetOpacity(), 1.0f);
    Pass(0.5);
    EXPECT_EQ(CountdownValue(kraken), " 1m 29s");
    // Ten seconds pass in one step and the value falls by ten, so it has to follow the clock and
    // not the number of frames drawn.
    Pass(10);
    EXPECT_EQ(CountdownValue(kraken), " 1m 19s");
    Shot("portal_map_events");

    // the title lights up under the pointer; a click opens the event's page
    Pages().UpdateLayout();
    ui::Rect r = kraken->WorldBound();
    Pages().PointerMove({ui::kMousePointerId, {r.x + r.width / 2, r.y + r.height / 2}});
    Pages().Update();
    EXPECT_EQ(Title(kraken)->Style().GetColor(), uikit::UIFactory::kGold);
    Pages().PointerMove({ui::kMousePointerId, {r.x + r.width / 2, r.y - 400}});
    Pages().Update();
    EXPECT_EQ(Title(kraken)->Style().GetColor(), kWhite);
    Click(Pages(), *kraken);
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://forum.local.invalid/events/kraken"}));

    // the hunt begins: the ship counts two running events, and the page opened again shows it running
    ASSERT_TRUE(world->Advance(91));
    view.Clock().Advance(80);
    int running = 0;
    world->Inspect([&](devserver::World& w) { running = w.Player().mapEventsCount; });
    EXPECT_EQ(running, 2);
    OpenLoaded();
    // Looked up again, as the pointer from the first opening need not be the card now shown.
    kraken = Cards(page).ChildAt(1);
    EXPECT_EQ(Title(kraken)->Text(), "Kraken hunt");
    EXPECT_EQ(Dot(kraken), kGreen);
    EXPECT_EQ(CountdownRow(kraken), nullptr);
}

TEST_F(MapEventsTest, OnlyAnActiveEventDueWithinTwelveHoursCountsDown) {
    struct Case {
        const char* name;
        json event;
        ui::Color dot;
        bool countdown;
        std::vector<std::string> times;
    };
    json unreadable = Event("unreadable", 600);
    unreadable["startAt"] = "soon";
    // All events are built here at ten o'clock, and the loop does not advance the clock, so the
    // limit is met to the second: 43200 seconds count down, 43201 do not. The case two days ahead
    // adds 13 h 30 min to 10:00, giving 23:30, and its half hour ends at 00:00 on the next date.
    const Case cases[] = {
        {"exactly twelve hours", Event("e", 43200), kOrange, true,
         {"Today", "Start:", " 22:00", "Today", "End:", " 22:30"}},
        {"a second more", Event("e", 43201), kOrange, false, {"Today", "Start:", " 22:00", "Today", "End:", " 22:30"}},
        {"started, not running", Event("e", -10), kGrey, false,
         {"Today", "Start:", " 09:59", "Today", "End:", " 10:29"}},
        {"running", Event("e", -10, true, true), kGreen, false,
         {"Today", "Start:", " 09:59", "Today", "End:", " 10:29"}},
        {"running before its start", Event("e", 600, true, true), kGreen, false,
         {"Today", "Start:", " 10:10", "Today", "End:", " 10:40"}},
        {"switched off", Event("e", 600, false), kGrey, false,
         {"Today", "Start:", " 10:10", "Today", "End:", " 10:40"}},
        {"tomorrow", Event("e", 86400), kOrange, false,
         {"Tomorrow", "Start:", " 10:00", "Tomorrow", "End:", " 10:30"}},
        {"starting in two days, ending the day after", Event("e", 2 * 86400 + 13 * 3600 + 1800), kOrange, false,
         {"Start:", " 23:30", "End:", " 00:00"}},
        // a time the client cannot read shows no time and counts nothing, and hides no other event
        {"an unreadable start", unreadable, kGrey, false, {"Start:", " ", "Today", "End:", " 10:40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply("/map-events-scheduler/list", Reply(json::array({c.event})));
        auto& page = OpenLoaded();
        ui::Element* card = Cards(page).ChildAt(0);
        EXPECT_EQ(Dot(card), c.dot);
        EXPECT_EQ(CountdownRow(card) != nullptr, c.countdown);
        EXPECT_EQ(TimesTexts(card), c.times);
        // The title turns green only with a running event; an orange or grey dot goes with a white
        // title.
        EXPECT_EQ(Title(card)->Style().GetColor(), c.dot == kGreen ? kGreen : kWhite);
        // Closed so that the next case opens the page anew with its own reply.
        page.Close();
    }
}

TEST_F(MapEventsTest, ActiveEventsComeByTheirOrderFlagThenTheInactiveAsSent) {
    // All six start at the same moment, so only the flags and the sent order can decide. The
    // inactive "off 1" is sent first yet lands fifth, and "late 1" falls behind both early ones.
    server.SetReply("/map-events-scheduler/list",
                    Reply(json::array({Event("off 1", 60, false), Event("late 1", 60, true, false, true),
                                       Event("early 1", 60), Event("off 2", 60, false),
                                       Event("late 2", 60, true, false, true), Event("early 2", 60)})));
    auto& page = OpenLoaded();
    EXPECT_EQ(Names(page),
              (std::vector<std::string>{"early 1", "early 2", "late 1", "late 2", "off 1", "off 2"}));
}

TEST_F(MapEventsTest, OnlyWebPagesOpenAndOnlyCheckedPicturePathsLoad) {
    struct Case {
        const char* link;
        // Relative to "Textures/", which the page puts in front: "Previews/pe_kraken" loads
        // "Textures/Previews/pe_kraken". A well-formed path with no picture behind it ends at the
        // empty preview too.
        const char* preview;
        const char* sprite;  // the picture shown; none: the empty preview
        bool opens;
    };
    const Case cases[] = {
        {"https://forum.local.invalid/a", "Previews/pe_regatta", "Textures/Previews/pe_regatta", true},
        {"http://forum.local.invalid/b", "Previews/pe_kraken", "Textures/Previews/pe_kraken", true},
        {"javascript:alert(1)", "  ", nullptr, false},
        {"file:///etc/passwd", "../../GUI/skills", nullptr, false},
        {"", "/etc/shadow", nullptr, false},
        {"forum.local.invalid/c", "Previews/pe_missing", nullptr, false},
    };
    json events = json::array();
    for (const auto& c : cases) {
        json event = Event(c.link, 60);
        // Replaces the address Event makes from the name, so the link under test reaches the page
        // unchanged.
        event["forumLink"] = c.link;
        event["previewAssetPath"] = c.preview;
        events.push_back(event);
    }
    server.SetReply("/map-events-scheduler/list", Reply(events));
    // Has to exist before the page loads, or messages written while the cards are built would be
    // missed.
    testsupport::LogCapture log;
    auto& page = OpenLoaded();
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].link);
        // Equal starts and flags keep the cards in the order sent, so card i belongs to case i.
        ui::Element* card = Cards(page).ChildAt(static_cast<int>(i));
        EXPECT_EQ(Preview(card), view.Assets().LoadSprite(cases[i].sprite ? cases[i].sprite : "Textures/Previews/pd_empty"));
        Click(Pages(), *card);
        if (cases[i].opens) expected.push_back(cases[i].link);
        // The whole list is compared after each click, so a refused link must leave it as it was:
        // two entries after the second card, and still two after the last.
        EXPECT_EQ(browser.opened, expected);
    }
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_FALSE(log.Contains("shadow")) << "the server's path is not for the log";
}

TEST_F(MapEventsTest, AFailedLoadShowsTheServersMessageOverAnEmptyPage) {
    server.SetReply("/map-events-scheduler/list", {503, R"({"tag":"error","message":"The harbour crier is hoarse"})"});
    auto& page = Get<PiratePortalMapEvents>();
    // Opened directly, because OpenLoaded waits for a child that a failed load does not add. The
    // alert marks the end of the load, and only then does an empty body prove anything.
    PiratePortalMapEvents::Open();
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertTitle(), "Alert");
    EXPECT_EQ(AlertMessage(), "The harbour crier is hoarse");
    EXPECT_EQ(page.body->ChildCount(), 0);
}

}  // namespace
