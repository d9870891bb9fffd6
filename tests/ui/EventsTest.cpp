// Dispatch phases, propagation control, capture, picking, geometry events and the element scheduler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "ui/ElementScheduler.h"
#include "ui/Events.h"
#include "ui/Manipulator.h"
#include "ui/Panel.h"
#include "ui/PanelStack.h"
#include "ui/controls/Button.h"

namespace ui {
namespace {

// A panel with root > outer > inner, inner covering (10, 10)-(60, 60).
class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.SetSize(200, 200);
        panel.SetClock(&clock);
        outer = std::make_shared<Element>();
        outer->SetName("outer");
        outer->Style().SetSize(100, 100);
        outer->Style().SetPadding(10);
        inner = std::make_shared<Element>();
        inner->SetName("inner");
        inner->Style().SetSize(50, 50);
        outer->Add(inner);
        panel.Root().Add(outer);
        panel.Update();
    }
    void Log(Element& e, const std::string& tag) {
        e.RegisterCallback<PointerDownEvent>([this, tag](PointerDownEvent&) { log.push_back(tag + ":bubble"); });
        e.RegisterCallback<PointerDownEvent>([this, tag](PointerDownEvent&) { log.push_back(tag + ":trickle"); },
                                             TrickleDown::Yes);
    }
    void Press(Vec2 p) { panel.PointerDown({kMousePointerId, p}); }
    void Release(Vec2 p) { panel.PointerUp({kMousePointerId, p}); }

    engine::FakeClock clock;
    Panel panel;
    Element::Ptr outer, inner;
    std::vector<std::string> log;
};

TEST_F(EventsTest, PhasesRunTrickleDownThenTargetThenBubbleUp) {
    Log(panel.Root(), "root");
    Log(*outer, "outer");
    Log(*inner, "inner");
    Press({20, 20});
    std::vector<std::string> expected = {"root:trickle", "outer:trickle", "inner:bubble", "inner:trickle",
                                         "outer:bubble", "root:bubble"};
    EXPECT_EQ(log, expected) << "at the target callbacks run in registration order whatever their phase";
}

TEST_F(EventsTest, StopPropagationFinishesTheCurrentElementOnly) {
    struct Case {
        const char* name;
        bool immediate;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"stop propagation", false, {"outer:1", "outer:2"}},
        {"stop immediate propagation", true, {"outer:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto a = outer->RegisterCallback<PointerDownEvent>([&](PointerDownEvent& e) {
            log.push_back("outer:1");
            if (c.immediate) e.StopImmediatePropagation();
            else e.StopPropagation();
        });
        auto b = outer->RegisterCallback<PointerDownEvent>([&](PointerDownEvent&) { log.push_back("outer:2"); });
        auto r = panel.Root().RegisterCallback<PointerDownEvent>([&](PointerDownEvent&) { log.push_back("root"); });
        Press({20, 20});
        Release({20, 20});
        EXPECT_EQ(log, c.expected);
        outer->UnregisterCallback<PointerDownEvent>(a);
        outer->UnregisterCallback<PointerDownEvent>(b);
        panel.Root().UnregisterCallback<PointerDownEvent>(r);
    }
}

TEST_F(EventsTest, CapturedPointerGoesToTheCapturerAndLossIsReported) {
    int innerMoves = 0, outerMoves = 0, lost = 0;
    inner->RegisterCallback<PointerMoveEvent>([&](PointerMoveEvent&) { ++innerMoves; });
    outer->RegisterCallback<PointerMoveEvent>([&](PointerMoveEvent& e) {
        if (e.Target() == outer.get()) ++outerMoves;
    });
    inner->RegisterCallback<PointerCaptureLostEvent>([&](PointerCaptureLostEvent&) { ++lost; });
    Press({20, 20});
    inner->CapturePointer(kMousePointerId);
    panel.PointerMove({kMousePointerId, {150, 150}});  // outside everything
    EXPECT_EQ(innerMoves, 1);
    outer->CapturePointer(kMousePointerId);  // steals the capture
    EXPECT_EQ(lost, 1);
    panel.PointerMove({kMousePointerId, {20, 20}});
    EXPECT_EQ(innerMoves, 1);
    EXPECT_EQ(outerMoves, 1);
    Release({20, 20});
    EXPECT_EQ(panel.CapturingElement(kMousePointerId), nullptr) << "capture ends with the last button";
}

TEST_F(EventsTest, RemovingTheCapturerLosesTheCapture) {
    int lost = 0;
    inner->RegisterCallback<PointerCaptureLostEvent>([&](PointerCaptureLostEvent&) { ++lost; });
    Press({20, 20});
    inner->CapturePointer(kMousePointerId);
    inner->RemoveFromHierarchy();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(panel.CapturingElement(kMousePointerId), nullptr);
}

TEST_F(EventsTest, PickingRules) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* expected;  // name of the picked element, "" for none
    };
    const Case cases[] = {
        {"deepest element", [] {}, "inner"},
        {"ignore passes to the parent", [&] { inner->SetPickingMode(PickingMode::Ignore); }, "outer"},
        {"opacity 0 still picks", [&] { inner->Style().SetOpacity(0); }, "inner"},
        {"hidden is not picked", [&] { inner->Style().SetVisibility(Visibility::Hidden); }, "outer"},
        {"display none is not picked", [&] { inner->Style().SetDisplay(DisplayStyle::None); }, "outer"},
        {"hidden parent, visible child",
         [&] {
             outer->Style().SetVisibility(Visibility::Hidden);
             inner->Style().SetVisibility(Visibility::Visible);
         },
         "inner"},
        {"the root never counts", [&] { outer->SetPickingMode(PickingMode::Ignore); inner->SetPickingMode(PickingMode::Ignore); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inner->SetPickingMode(PickingMode::Position);
        outer->SetPickingMode(PickingMode::Position);
        for (auto* e : {inner.get(), outer.get()}) {
            e->Style().SetOpacity(std::nullopt);
            e->Style().SetVisibility(std::nullopt);
            e->Style().SetDisplay(std::nullopt);
        }
        c.setup();
        panel.Update();
        Element* hit = panel.Pick({20, 20});
        EXPECT_EQ(hit ? hit->Name() : std::string(), c.expected);
    }
}

TEST_F(EventsTest, PickingFollowsTransformsAndClipping) {
    inner->Style().SetTranslate(Translate{Length(100), Length(0)});
    panel.Update();
    EXPECT_EQ(panel.Pick({120, 20}), inner.get()) << "translated outside its parent";
    outer->Style().SetOverflow(Overflow::Hidden);
    panel.Update();
    EXPECT_EQ(panel.Pick({120, 20}), nullptr) << "clipped by the parent";
}

TEST_F(EventsTest, ClickNeedsDownAndUpOnTheSameElement) {
    auto button = std::make_shared<Button>("OK");
    button->Style().SetSize(40, 20);
    panel.Root().Add(button);
    panel.Update();
    Rect b = button->WorldBound();
    int clicks = 0;
    button->AddClickHandler([&] { ++clicks; });
    Vec2 on{b.x + 5, b.y + 5};
    Press(on);
    Release(on);
    EXPECT_EQ(clicks, 1);
    Press(on);
    Release({190, 190});
    EXPECT_EQ(clicks, 1) << "released elsewhere";
    button->SetEnabled(false);
    Press(on);
    Release(on);
    EXPECT_EQ(clicks, 1) << "disabled";
}

TEST_F(EventsTest, EnterAndLeaveFollowThePointer) {
    std::vector<std::string> seen;
    for (auto* e : {outer.get(), inner.get()}) {
        e->RegisterCallback<PointerEnterEvent>([&seen, e](PointerEnterEvent&) { seen.push_back("enter " + e->Name()); });
        e->RegisterCallback<PointerLeaveEvent>([&seen, e](PointerLeaveEvent&) { seen.push_back("leave " + e->Name()); });
    }
    panel.PointerMove({kMousePointerId, {20, 20}});
    panel.PointerMove({kMousePointerId, {80, 80}});
    panel.PointerMove({kMousePointerId, {150, 150}});
    std::vector<std::string> expected = {"enter outer", "enter inner", "leave inner", "leave outer"};
    EXPECT_EQ(seen, expected);
}

TEST_F(EventsTest, FocusMovesWithTabAndPresses) {
    auto a = std::make_shared<Button>("a");
    auto b = std::make_shared<Button>("b");
    panel.Root().Add(a);
    panel.Root().Add(b);
    panel.Update();
    std::vector<std::string> seen;
    a->RegisterCallback<BlurEvent>([&](BlurEvent&) { seen.push_back("blur a"); });
    b->RegisterCallback<FocusEvent>([&](FocusEvent&) { seen.push_back("focus b"); });
    panel.KeyDown(SDLK_TAB, kModifierNone);
    EXPECT_EQ(panel.FocusedElement(), a.get());
    panel.KeyDown(SDLK_TAB, kModifierNone);
    EXPECT_EQ(panel.FocusedElement(), b.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"blur a", "focus b"}));
    Press({150, 190});
    EXPECT_EQ(panel.FocusedElement(), nullptr) << "a press on nothing takes the focus away";
}

TEST_F(EventsTest, GeometryChangedOncePerFrameAndOnDisplayToggles) {
    int events = 0;
    Rect last{};
    inner->RegisterCallback<GeometryChangedEvent>([&](GeometryChangedEvent& e) {
        ++events;
        last = e.newRect;
    });
    inner->Style().SetWidth(60);
    inner->Style().SetHeight(40);
    panel.Update();
    EXPECT_EQ(events, 1) << "two changes in one frame coalesce";
    EXPECT_EQ(last.width, 60);
    panel.Update();
    EXPECT_EQ(events, 1) << "an unchanged frame raises nothing";
    inner->Style().SetDisplay(DisplayStyle::None);
    panel.Update();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(inner->Resolved().box.display, DisplayStyle::None);
    inner->Style().SetDisplay(DisplayStyle::Flex);
    panel.Update();
    EXPECT_EQ(events, 3);
}

TEST_F(EventsTest, GeometryCallbackChangesSettleWithoutRepeats) {
    // A callback that moves its sibling (like a backdrop that follows a window).
    auto follower = std::make_shared<Element>();
    panel.Root().Add(follower);
    int followerEvents = 0;
    follower->RegisterCallback<GeometryChangedEvent>([&](GeometryChangedEvent&) { ++followerEvents; });
    inner->RegisterCallback<GeometryChangedEvent>([&](GeometryChangedEvent& e) {
        follower->Style().SetHeight(e.newRect.height);
    });
    inner->Style().SetHeight(30);
    panel.Update();
    EXPECT_EQ(follower->Layout().height, 30);
    EXPECT_EQ(followerEvents, 1);
}

TEST_F(EventsTest, GeometryChangedOnceWhenMovedToAnotherParent) {
    // A second box like outer: inner keeps the same rectangle in its new parent.
    auto other = std::make_shared<Element>();
    other->Style().SetSize(100, 100);
    other->Style().SetPadding(10);
    panel.Root().Add(other);
    panel.Update();
    int events = 0;
    GeometryChangedEvent last;
    inner->RegisterCallback<GeometryChangedEvent>([&](GeometryChangedEvent& e) {
        ++events;
        last = e;
    });
    const Rect before = inner->Layout();
    other->Add(inner);
    panel.Update();
    EXPECT_EQ(events, 1) << "laid out under a new parent";
    EXPECT_EQ(last.oldRect, before);
    EXPECT_EQ(last.newRect, before);
    EXPECT_EQ(inner->WorldBound().y, 110) << "the move itself happened";
    panel.Update();
    EXPECT_EQ(events, 1) << "nothing more once it is reported";

    outer->Add(inner);
    other->Add(inner);
    inner->Style().SetWidth(40);
    panel.Update();
    EXPECT_EQ(events, 2) << "two moves and a resize in one frame: one event";
    EXPECT_EQ(last.newRect.width, 40);
    other->Insert(0, inner);
    panel.Update();
    EXPECT_EQ(events, 2) << "a reorder under the same parent is no move";
}

TEST_F(EventsTest, AttachAndDetachEvents) {
    auto e = std::make_shared<Element>();
    int attach = 0, detach = 0;
    e->RegisterCallback<AttachToPanelEvent>([&](AttachToPanelEvent&) { ++attach; });
    e->RegisterCallback<DetachFromPanelEvent>([&](DetachFromPanelEvent&) { ++detach; });
    outer->Add(e);
    inner->Add(e);  // same panel: a move, not a detach
    e->RemoveFromHierarchy();
    EXPECT_EQ(attach, 1);
    EXPECT_EQ(detach, 1);
}

TEST_F(EventsTest, SchedulerTimingWithAFakeClock) {
    std::vector<double> runs;
    auto item = inner->Schedule().Execute([&] { runs.push_back(clock.Now()); });
    item->Every(500);
    panel.Update();  // first run at the next update
    clock.Advance(0.499);
    panel.Update();
    clock.Advance(0.001);
    panel.Update();
    ASSERT_EQ(runs.size(), 2u);
    item->Pause();
    clock.Advance(1.0);
    panel.Update();
    EXPECT_EQ(runs.size(), 2u) << "paused";
    item->Resume();
    panel.Update();
    EXPECT_EQ(runs.size(), 3u);

    // Out of the panel the time does not count; back in, the item resumes where it was.
    inner->RemoveFromHierarchy();
    clock.Advance(10.0);
    panel.Update();
    EXPECT_EQ(runs.size(), 3u);
    outer->Add(inner);
    panel.Update();
    EXPECT_EQ(runs.size(), 3u) << "the 500 ms had not elapsed inside the panel";
    clock.Advance(0.5);
    panel.Update();
    EXPECT_EQ(runs.size(), 4u);
}

TEST_F(EventsTest, SchedulerOnceAfterDelayAndHiddenPanel) {
    int runs = 0;
    inner->Schedule().Execute([&] { ++runs; })->StartingIn(100);
    panel.Update();
    EXPECT_EQ(runs, 0);
    panel.SetDisplayed(false);
    clock.Advance(1.0);
    panel.Update();
    EXPECT_EQ(runs, 0) << "waits while the panel is hidden";
    panel.SetDisplayed(true);
    clock.Advance(0.1);
    panel.Update();
    EXPECT_EQ(runs, 1);
    clock.Advance(1.0);
    panel.Update();
    EXPECT_EQ(runs, 1) << "once";
}

class CountingManipulator : public PointerManipulator {
public:
    int downs = 0;

protected:
    void RegisterCallbacksOnTarget() override {
        id = target->RegisterCallback<PointerDownEvent>(
            [this](PointerDownEvent& e) {
                if (CanStartManipulation(e)) ++downs;
            },
            TrickleDown::Yes);
    }
    void UnregisterCallbacksFromTarget() override { target->UnregisterCallback<PointerDownEvent>(id); }
    CallbackId id = 0;
};

TEST_F(EventsTest, ManipulatorFiltersAndUnregisters) {
    auto m = std::make_shared<CountingManipulator>();
    m->activators.push_back({MouseButton::Left, kModifierNone});
    outer->AddManipulator(m);
    panel.PointerDown({kMousePointerId, {20, 20}, static_cast<int>(MouseButton::Right)});
    panel.PointerUp({kMousePointerId, {20, 20}, static_cast<int>(MouseButton::Right)});
    Press({20, 20});
    Release({20, 20});
    EXPECT_EQ(m->downs, 1);
    outer->RemoveManipulator(m);
    Press({20, 20});
    EXPECT_EQ(m->downs, 1);
    EXPECT_EQ(m->Target(), nullptr);
}

TEST(PanelStackTest, TopmostDocumentTakesThePointer) {
    PanelStack stack;
    auto low = std::make_shared<Panel>();
    auto high = std::make_shared<Panel>();
    high->SetSortOrder(10);
    stack.Add(high);
    stack.Add(low);
    stack.SetSize(100, 100);
    auto a = std::make_shared<Element>();
    a->Style().SetSize(50, 50);
    low->Root().Add(a);
    stack.Update();
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.x = 10;
    ev.motion.y = 10;
    EXPECT_TRUE(stack.HandleEvent(ev));
    EXPECT_TRUE(stack.IsPointerOverUI());
    ev.motion.x = 80;
    ev.motion.y = 80;
    EXPECT_FALSE(stack.HandleEvent(ev));
    EXPECT_FALSE(stack.IsPointerOverUI()) << "empty parts let the pointer through";
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// SDL events map to pointer and keyboard input: a tap is a press, release and click; the wheel scrolls.
TEST(SdlInputTest, TouchTapClicksAndWheelGoesToTheElementUnderTheMouse) {
    Panel panel;
    panel.SetSize(200, 100);
    auto button = std::make_shared<Button>("Tap");
    button->Style().SetSize(100, 50);
    panel.Root().Add(button);
    panel.Update();
    int clicks = 0;
    button->AddClickHandler([&] { ++clicks; });
    SDL_Event ev{};
    ev.type = SDL_FINGERDOWN;
    ev.tfinger.fingerId = 7;
    ev.tfinger.x = 0.25f;  // (50, 25) in panel pixels
    ev.tfinger.y = 0.25f;
    EXPECT_TRUE(panel.HandleEvent(ev));
    EXPECT_TRUE(panel.IsPointerOver(-1)) << "a touch that is down counts as the pointer";
    ev.type = SDL_FINGERUP;
    EXPECT_TRUE(panel.HandleEvent(ev));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(panel.IsPointerOver(-1)) << "a lifted finger is over nothing";
    ev.tfinger.x = 0.9f;
    ev.type = SDL_FINGERDOWN;
    EXPECT_FALSE(panel.HandleEvent(ev)) << "outside the elements the world gets the touch";

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    EXPECT_FALSE(panel.HandleEvent(key)) << "keys go to the world while nothing is focused";
}

TEST(SdlInputTest, ClearSelectionInAllPanels) {
    Panel a, b;
    for (Panel* p : {&a, &b}) {
        p->SetSize(100, 100);
        auto button = std::make_shared<Button>("x");
        p->Root().Add(button);
        p->Update();
        button->Focus();
        EXPECT_NE(p->FocusedElement(), nullptr);
    }
    Panel::ClearSelectionInAllPanels();
    EXPECT_EQ(a.FocusedElement(), nullptr);
    EXPECT_EQ(b.FocusedElement(), nullptr);
}

}  // namespace
}  // namespace ui

#include "ui/controls/TextField.h"

namespace ui {
namespace {

TEST(SdlInputTest, OnlyTextEntryKeepsTheKeysFromTheGame) {
    Panel panel;
    panel.SetSize(200, 100);
    auto button = std::make_shared<Button>("b");
    auto field = std::make_shared<TextField>();
    panel.Root().Add(button);
    panel.Root().Add(field);
    panel.Update();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    button->Focus();
    EXPECT_FALSE(panel.HandleEvent(key)) << "a focused button leaves shortcuts to the game";
    field->Focus();
    EXPECT_TRUE(panel.HandleEvent(key)) << "typing into a field";
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "a", sizeof(text.text.text));
    EXPECT_TRUE(panel.HandleEvent(text));
    EXPECT_EQ(field->Value(), "a");
}

}  // namespace
}  // namespace ui
