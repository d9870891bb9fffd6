#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Scene.h"
#include "network/ping/PerformanceStats.h"
#include "network/ping/WorkerPing.h"
#include "network/ServerEndpoints.h"
#include "world/WebSocketConnection.h"
#include "support/LogCapture.h"
#include "support/SceneRunner.h"

namespace network {
namespace {

// A facility whose probes the test answers by hand.
class FakePing : public platform::PingService {
public:
    struct State {
        bool answered = false;
        double ms = -1;
        std::string error;
    };
    class Probe : public platform::PingProbe {
    public:
        explicit Probe(std::shared_ptr<State> s) : state(std::move(s)) {}
        bool IsDone() override {
            if (!state->answered) return false;
            done = true;
            roundTripMs = state->ms;
            error = state->error;
            return true;
        }

    private:
        std::shared_ptr<State> state;
    };

    std::unique_ptr<platform::PingProbe> Start(const platform::PingTarget& target) override {
        targets.push_back(target);
        probes.push_back(std::make_shared<State>());
        return std::make_unique<Probe>(probes.back());
    }

    // Host names the test knows; any other lookup fails.
    class KnownHost : public platform::AddressLookup {
    public:
        explicit KnownHost(std::string address) : address(std::move(address)) {}
        bool IsDone() override { return true; }
        std::string Address() const override { return address; }
        std::string Error() const override { return address.empty() ? "unknown host" : ""; }

    private:
        std::string address;
    };
    std::unique_ptr<platform::AddressLookup> Lookup(const std::string& host) override {
        lookups.push_back(host);
        return std::make_unique<KnownHost>(host == "play.example" ? "192.0.2.7" : "");
    }

    std::vector<platform::PingTarget> targets;
    std::vector<std::shared_ptr<State>> probes;
    std::vector<std::string> lookups;
};

class PingWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PerformanceStats::displayPing = 0;
        auto& object = scene.CreateObject("network");
        worker = &object.AddComponent<WorkerPing>();
        worker->pingService = &ping;
        worker->clock = &clock;
        worker->target = {"127.0.0.1", 7777};
        testsupport::RunFrames(scene, 1);
    }
    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        scene.RunFrame(seconds);
    }

    engine::Scene scene;
    engine::FakeClock clock{0.0, 1'700'000'000'000LL};
    FakePing ping;
    WorkerPing* worker = nullptr;
};

TEST_F(PingWorkerTest, AtMostOneProbeEveryFiveSeconds) {
    struct Step {
        double atSeconds;  // since the first message
        std::size_t probesAfter;
    };
    const Step steps[] = {
        {0.0, 1}, {0.1, 1}, {4.999, 1}, {5.0, 2}, {5.1, 2}, {9.999, 2}, {10.0, 3}, {30.0, 4},
    };
    const double start = clock.Now();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.atSeconds);
        clock.Advance(start + s.atSeconds - clock.Now());
        worker->TrySendPing();
        EXPECT_EQ(ping.probes.size(), s.probesAfter);
    }
    EXPECT_EQ(worker->lastPingTimestampMs, 1'700'000'030'000ULL + static_cast<std::uint64_t>(start * 1000));
    EXPECT_EQ(ping.targets[0].address, "127.0.0.1");
    EXPECT_EQ(ping.targets[0].tcpPort, 7777);
    EXPECT_LE(ping.targets[0].timeoutSeconds, 5.0);  // a probe ends before the next may start
}

TEST_F(PingWorkerTest, AnswerReachesTheReadoutOnALaterFrame) {
    worker->TrySendPing();
    ping.probes[0]->ms = 42.5;
    ping.probes[0]->answered = true;
    EXPECT_EQ(PerformanceStats::displayPing, 0);  // the caller never waits
    Frame();
    EXPECT_DOUBLE_EQ(PerformanceStats::displayPing, 42.5);

    // a failed probe shows what the facility reports
    clock.Advance(5.0);
    worker->TrySendPing();
    ping.probes[1]->error = "timed out";
    ping.probes[1]->answered = true;
    testsupport::LogCapture log;
    Frame();
    EXPECT_EQ(PerformanceStats::displayPing, -1);
    EXPECT_TRUE(log.Contains("[PING] timed out"));

    // the same failure again is not logged again
    clock.Advance(5.0);
    worker->TrySendPing();
    ping.probes[2]->error = "timed out";
    ping.probes[2]->answered = true;
    Frame();
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Probes follow decoded messages only: frames alone send none, and a message that fails to decode none either.
TEST_F(PingWorkerTest, OnlyDecodedMessagesStartProbes) {
    testsupport::LogCapture log;  // a session without a socket says so
    auto& network = scene.CreateObject("session");
    auto& session = network.AddComponent<world::WebSocketConnection>();
    session.workerPing = worker;
    PerformanceStats::displayPing = 17;
    for (int i = 0; i < 20; ++i) Frame(1.0);
    EXPECT_TRUE(ping.probes.empty());
    EXPECT_EQ(PerformanceStats::displayPing, 17);

    const std::vector<std::uint8_t> chat = {0x0a, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x09, 0x09};  // a packet nobody reads
    session.OnFrame(chat);
    EXPECT_EQ(ping.probes.size(), 1u);
    for (int i = 0; i < 6; ++i) Frame(1.0);
    EXPECT_EQ(ping.probes.size(), 1u);
    session.OnFrame(std::vector<std::uint8_t>{0x05, 0x00, 1, 2, 3, 4, 5});  // a packet too short for its header
    EXPECT_EQ(ping.probes.size(), 1u);
    session.OnFrame(chat);
    EXPECT_EQ(ping.probes.size(), 2u);
}

// The probe goes to the build's address of the server, or else to the host's address, looked up once.
TEST(PingWorkerAddress, TheBuildSettingOrTheHostLookedUpOnce) {
    struct Case {
        const char* name;
        const char* pingAddress;
        const char* host;
        std::vector<std::string> lookups;
        const char* probed;  // nullptr: no probe
    };
    const Case cases[] = {
        {"the build's address", "203.0.113.9", "play.example", {}, "203.0.113.9"},
        {"the host, looked up", "", "play.example", {"play.example"}, "192.0.2.7"},
        {"a host that cannot be looked up", "", "nowhere.example", {"nowhere.example"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerEndpoints::Current().pingAddress = c.pingAddress;
        ServerEndpoints::Current().host = c.host;
        engine::Scene scene;
        engine::FakeClock clock{0.0, 1'700'000'000'000LL};
        FakePing ping;
        auto& worker = scene.CreateObject("network").AddComponent<WorkerPing>();
        worker.pingService = &ping;
        worker.clock = &clock;
        testsupport::RunFrames(scene, 1);
        testsupport::LogCapture log;
        for (int i = 0; i < 3; ++i) {
            worker.TrySendPing();
            clock.Advance(6.0);
        }
        EXPECT_EQ(ping.lookups, c.lookups);
        if (c.probed) {
            ASSERT_EQ(ping.targets.size(), 3u);
            EXPECT_EQ(ping.targets[0].address, c.probed);
        } else {
            EXPECT_TRUE(ping.targets.empty());
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        }
    }
}

TEST_F(PingWorkerTest, UnansweredProbeDoesNotBlockTheNext) {
    worker->TrySendPing();
    for (int i = 0; i < 5; ++i) Frame(1.0);
    worker->TrySendPing();
    ASSERT_EQ(ping.probes.size(), 2u);
    ping.probes[1]->ms = 8;
    ping.probes[1]->answered = true;
    Frame();
    EXPECT_EQ(PerformanceStats::displayPing, 8);
}

TEST_F(PingWorkerTest, StoresRoundTripsMeasuredElsewhere) {
    struct Case {
        const char* text;
        double shown;
    };
    const Case cases[] = {
        {"12.7", 12}, {"0.4", 0}, {"250", 250}, {"-3.2", 0}, {"1e3", 1000}, {"abc", 1000}, {"", 1000}, {"nan", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        worker->OnWorkerPing(c.text);
        EXPECT_EQ(PerformanceStats::displayPing, c.shown);
    }
}

}  // namespace
}  // namespace network
