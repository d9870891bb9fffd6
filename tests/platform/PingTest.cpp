#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "engine/Clock.h"
#include "platform/Ping.h"

namespace platform {
namespace {

// A TCP listener on 127.0.0.1 with a free port.
class Listener {
public:
    explicit Listener(int backlog = 16) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, backlog);
        socklen_t length = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
        port = ntohs(addr.sin_port);
    }
    ~Listener() { ::close(fd); }
    int fd = -1;
    int port = 0;
};

// Polls a probe for up to about a second of real time.
bool PollUntilDone(PingProbe& probe) {
    for (int i = 0; i < 1000; ++i) {
        if (probe.IsDone()) return true;
        ::usleep(1000);
    }
    return false;
}

TEST(PingTest, AnswersOnLoopback) {
    Listener listener;
    int closedPort = Listener().port;  // closed again at once: connects are refused

    struct Case {
        const char* name;
        PingMethod method;
        int port;
    };
    const Case cases[] = {
        {"tcp connect to a listener", PingMethod::TcpConnect, listener.port},
        {"tcp connect refused is an answer too", PingMethod::TcpConnect, closedPort},
        {"echo where allowed, else tcp", PingMethod::Auto, listener.port},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PingTarget target{"127.0.0.1", c.port, 2.0, c.method};
        auto probe = PingService::System().Start(target);
        ASSERT_TRUE(PollUntilDone(*probe));
        EXPECT_TRUE(probe->Succeeded()) << probe->Error();
        EXPECT_GE(probe->RoundTripMs(), 0.0);
        EXPECT_LT(probe->RoundTripMs(), 2000.0);
    }
}

TEST(PingTest, BadTargetsFailAtOnce) {
    struct Case {
        const char* address;
        int port;
        PingMethod method;
    };
    const Case cases[] = {
        {"", 7777, PingMethod::Auto},
        {"play.example.invalid", 7777, PingMethod::Auto},  // never resolved: numeric addresses only
        {"127.0.0.1", 0, PingMethod::TcpConnect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        auto probe = PingService::System().Start(PingTarget{c.address, c.port, 1.0, c.method});
        ASSERT_TRUE(probe->IsDone());
        EXPECT_FALSE(probe->Succeeded());
        EXPECT_FALSE(probe->Error().empty());
        EXPECT_EQ(probe->RoundTripMs(), -1);
    }
}

TEST(PingTest, ProbeThatNeverAnswersTimesOut) {
    // A listener whose accept queue is full drops further handshakes, so a connect to it never completes.
    Listener listener(0);
    std::vector<int> fillers;
    bool stalled = false;
    for (int i = 0; i < 8 && !stalled; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(listener.port));
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(fd);
        pollfd p{fd, POLLOUT, 0};
        stalled = ::poll(&p, 1, 100) == 0;
    }
    if (!stalled) {
        for (int fd : fillers) ::close(fd);
        GTEST_SKIP() << "the system accepts every handshake";
    }

    engine::FakeClock clock;
    PingTarget target{"127.0.0.1", listener.port, 4.0, PingMethod::TcpConnect, &clock};
    auto probe = PingService::System().Start(target);
    for (int i = 0; i < 5; ++i) {
        ::usleep(2000);
        EXPECT_FALSE(probe->IsDone());
    }
    clock.Advance(3.9);
    EXPECT_FALSE(probe->IsDone());
    clock.Advance(0.2);
    ASSERT_TRUE(probe->IsDone());
    EXPECT_FALSE(probe->Succeeded());
    EXPECT_EQ(probe->Error(), "timed out");
    EXPECT_EQ(probe->RoundTripMs(), -1);
    for (int fd : fillers) ::close(fd);
}


TEST(PingTest, LookupGivesANumericAddressPreferringIpv4) {
    struct Case {
        const char* host;
        const char* address;
    };
    const Case cases[] = {{"localhost", "127.0.0.1"}, {"127.0.0.1", "127.0.0.1"}, {"::1", "::1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        auto lookup = PingService::System().Lookup(c.host);
        for (int i = 0; i < 5000 && !lookup->IsDone(); ++i) ::usleep(1000);
        ASSERT_TRUE(lookup->IsDone());
        EXPECT_EQ(lookup->Address(), c.address) << lookup->Error();
    }
}

}  // namespace
}  // namespace platform
