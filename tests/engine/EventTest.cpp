#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Scene.h"

namespace enginetest {
namespace {

using engine::Event;

class Listener : public engine::Component {};

TEST(EventTest, HandlersRunInAddOrderWithTheArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> calls;
    e.Add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    e.Add([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    e.Raise(7, "x");
    e(8, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x", "a8y", "b8y"}));
}

TEST(EventTest, ChangesDuringARaise) {
    struct Case {
        const char* name;
        // receives the event and the ids of handlers "a", "b", "c" (added in that order); acts inside "a"
        std::function<void(Event<>&, std::vector<Event<>::Id>&, std::vector<std::string>&)> insideA;
        std::vector<std::string> firstRaise, secondRaise;
    };
    const Case cases[] = {
        {"a removes a later handler", [](auto& e, auto& ids, auto&) { e.Remove(ids[2]); }, {"a", "b"}, {"a", "b"}},
        {"a removes itself", [](auto& e, auto& ids, auto&) { e.Remove(ids[0]); }, {"a", "b", "c"}, {"b", "c"}},
        {"a adds a handler: called from the next raise",
         [](auto& e, auto&, auto& calls) { e.Add([&calls] { calls.push_back("d"); }); }, {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"a clears the event", [](auto& e, auto&, auto&) { e.Clear(); }, {"a"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> e;
        std::vector<std::string> calls;
        std::vector<Event<>::Id> ids;
        bool acted = false;
        ids.push_back(e.Add([&] {
            calls.push_back("a");
            if (!acted) c.insideA(e, ids, calls);
            acted = true;
        }));
        ids.push_back(e.Add([&] { calls.push_back("b"); }));
        ids.push_back(e.Add([&] { calls.push_back("c"); }));
        e.Raise();
        EXPECT_EQ(calls, c.firstRaise);
        calls.clear();
        e.Raise();
        EXPECT_EQ(calls, c.secondRaise);
    }
}

TEST(EventTest, HandlerOfADestroyedOwnerIsDroppedNeverCalled) {
    engine::Scene scene;
    auto& keep = scene.CreateObject("keep").AddComponent<Listener>();
    auto& gone = scene.CreateObject("gone").AddComponent<Listener>();
    Event<int> e;
    std::vector<std::string> calls;
    e.Add(&keep, [&](int) { calls.push_back("keep"); });
    e.Add(&gone, [&](int) { calls.push_back("gone"); });
    scene.RunFrame(0.02);
    scene.Destroy(&gone.Object());
    scene.RunFrame(0.02);
    e.Raise(1);
    EXPECT_EQ(calls, std::vector<std::string>{"keep"});

    e.RemoveOwner(&keep);
    EXPECT_FALSE(e.HasHandlers());
}

TEST(EventTest, OwnerDestroyedByAnEarlierHandlerIsNotCalled) {
    auto scene = std::make_unique<engine::Scene>();
    auto* owner = &scene->CreateObject("o").AddComponent<Listener>();
    scene->RunFrame(0.02);
    Event<> e;
    std::vector<std::string> calls;
    // the scene closes while the event runs
    e.Add([&] {
        calls.push_back("first");
        scene.reset();
    });
    e.Add(owner, [&] { calls.push_back("owned"); });
    e.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST(EventTest, ThrowingHandlerLeavesTheEventWorking) {
    Event<> e;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    e.Add([] { throw std::runtime_error("handler failed"); });
    auto id = e.Add([captured] {});
    captured.reset();
    EXPECT_THROW(e.Raise(), std::runtime_error);
    e.Remove(id);
    EXPECT_TRUE(watch.expired()) << "a removed handler is released once no raise runs";
}

}  // namespace
}  // namespace enginetest
