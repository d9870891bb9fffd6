#include "platform/Ping.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "engine/Clock.h"
#include "platform/IoThread.h"

namespace platform {

namespace {

constexpr std::uint8_t kEchoRequestV4 = 8;
constexpr std::uint8_t kEchoReplyV4 = 0;
constexpr std::uint8_t kEchoRequestV6 = 128;
constexpr std::uint8_t kEchoReplyV6 = 129;
constexpr std::size_t kTokenBytes = 8;

struct EchoHeader {
    std::uint8_t type;
    std::uint8_t code;
    std::uint16_t checksum;  // filled by the kernel for datagram ICMP sockets
    std::uint16_t id;        // likewise
    std::uint16_t sequence;
};

double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool ResolveNumeric(const std::string& address, int port, sockaddr_storage& out, socklen_t& length) {
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (getaddrinfo(address.c_str(), service.c_str(), &hints, &found) != 0 || !found) return false;
    std::memcpy(&out, found->ai_addr, found->ai_addrlen);
    length = found->ai_addrlen;
    freeaddrinfo(found);
    return true;
}

class SocketProbe : public PingProbe {
public:
    explicit SocketProbe(const PingTarget& target) : target(target) { startedAt = Now(); }
    ~SocketProbe() override {
        if (fd >= 0) ::close(fd);
    }

    bool IsDone() override {
        if (done) return true;
        if (Poll()) return true;
        if (Now() - startedAt >= target.timeoutSeconds) Fail("timed out");
        return done;
    }

protected:
    virtual bool Poll() = 0;

    double Now() const { return target.clock ? target.clock->Now() : SystemSeconds(); }
    void Succeed() {
        Close();
        done = true;
        roundTripMs = (Now() - startedAt) * 1000.0;
    }
    void Fail(std::string why) {
        Close();
        done = true;
        roundTripMs = -1;
        error = std::move(why);
    }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    PingTarget target;
    int fd = -1;
    double startedAt = 0;
};

class EchoProbe final : public SocketProbe {
public:
    EchoProbe(const PingTarget& target, int socketFd, const sockaddr_storage& to, socklen_t toLength)
        : SocketProbe(target), v6(to.ss_family == AF_INET6) {
        fd = socketFd;
        static std::atomic<std::uint16_t> nextSequence{1};
        sequence = nextSequence.fetch_add(1);
        std::random_device random;
        for (auto& b : token) b = static_cast<std::uint8_t>(random());

        std::uint8_t packet[sizeof(EchoHeader) + kTokenBytes] = {};
        EchoHeader header{};
        header.type = v6 ? kEchoRequestV6 : kEchoRequestV4;
        header.sequence = htons(sequence);
        std::memcpy(packet, &header, sizeof header);
        std::memcpy(packet + sizeof header, token, kTokenBytes);
        if (::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to), toLength) < 0)
            Fail(std::string("echo send failed: ") + std::strerror(errno));
    }

private:
    bool Poll() override {
        for (;;) {
            std::uint8_t reply[512];
            ssize_t n = ::recv(fd, reply, sizeof reply, MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return false;
                Fail(std::string("echo failed: ") + std::strerror(errno));
                return true;
            }
            // the socket may still hold late replies of nobody's earlier probes: match ours
            if (static_cast<std::size_t>(n) < sizeof(EchoHeader) + kTokenBytes) continue;
            EchoHeader header;
            std::memcpy(&header, reply, sizeof header);
            if (header.type != (v6 ? kEchoReplyV6 : kEchoReplyV4) || ntohs(header.sequence) != sequence) continue;
            if (std::memcmp(reply + sizeof header, token, kTokenBytes) != 0) continue;
            Succeed();
            return true;
        }
    }

    bool v6;
    std::uint16_t sequence = 0;
    std::uint8_t token[kTokenBytes] = {};
};

class ConnectProbe final : public SocketProbe {
public:
    ConnectProbe(const PingTarget& target, const sockaddr_storage& to, socklen_t toLength) : SocketProbe(target) {
        fd = ::socket(to.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            Fail(std::string("socket failed: ") + std::strerror(errno));
            return;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), toLength) == 0) {
            Succeed();
        } else if (errno == ECONNREFUSED) {
            Succeed();
        } else if (errno != EINPROGRESS) {
            Fail(std::string("connect failed: ") + std::strerror(errno));
        }
    }

private:
    bool Poll() override {
        pollfd p{fd, POLLOUT, 0};
        int ready = ::poll(&p, 1, 0);
        if (ready <= 0) return false;
        int code = 0;
        socklen_t length = sizeof code;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &length);
        // a refusal is the host's answer too: the round trip is measured all the same
        if (code == 0 || code == ECONNREFUSED) {
            Succeed();
        } else {
            Fail(std::string("connect failed: ") + std::strerror(code));
        }
        return true;
    }
};

class FailedProbe final : public PingProbe {
public:
    explicit FailedProbe(std::string why) {
        done = true;
        error = std::move(why);
    }
    bool IsDone() override { return true; }
};

class SystemPingService final : public PingService {
public:
    std::unique_ptr<PingProbe> Start(const PingTarget& target) override {
        sockaddr_storage to{};
        socklen_t toLength = 0;
        if (!ResolveNumeric(target.address, target.tcpPort, to, toLength))
            return std::make_unique<FailedProbe>("not a numeric address: " + target.address);
        int protocol = to.ss_family == AF_INET6 ? static_cast<int>(IPPROTO_ICMPV6) : static_cast<int>(IPPROTO_ICMP);
        int fd = target.method == PingMethod::TcpConnect ? -1 : ::socket(to.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        if (fd >= 0) return std::make_unique<EchoProbe>(target, fd, to, toLength);
        if (target.tcpPort <= 0)
            return std::make_unique<FailedProbe>("ICMP echo not allowed and no port to connect to");
        return std::make_unique<ConnectProbe>(target, to, toLength);
    }
};

// The lookup's result crosses from the I/O thread once, behind the done flag.
class ResolverLookup final : public AddressLookup {
public:
    struct State {
        std::atomic<bool> done{false};
        std::string address;
        std::string error;
        bool preferredFound = false;  // an IPv4 address is in address
    };

    explicit ResolverLookup(const std::string& host) : state(std::make_shared<State>()) {
        boost::system::error_code ec;
        auto numeric = boost::asio::ip::make_address(host, ec);
        if (!ec) {
            state->address = numeric.to_string();
            state->done = true;
            return;
        }
        auto resolver = std::make_shared<boost::asio::ip::tcp::resolver>(IoThread::Context());
        resolver->async_resolve(host, "", [resolver, s = state](const boost::system::error_code& rec,
                                                                 boost::asio::ip::tcp::resolver::results_type found) {
            if (rec) {
                s->error = rec.message();
            } else {
                for (const auto& entry : found) {
                    auto address = entry.endpoint().address();
                    if (s->address.empty() || (address.is_v4() && !s->preferredFound)) {
                        s->address = address.to_string();
                        s->preferredFound = address.is_v4();
                    }
                }
                if (s->address.empty()) s->error = "no address";
            }
            s->done = true;
        });
    }
    bool IsDone() override { return state->done.load(); }
    std::string Address() const override { return state->done ? state->address : std::string(); }
    std::string Error() const override { return state->done ? state->error : std::string(); }

private:
    std::shared_ptr<State> state;
};

}  // namespace

std::unique_ptr<AddressLookup> PingService::Lookup(const std::string& host) {
    return std::make_unique<ResolverLookup>(host);
}

PingService& PingService::System() {
    static SystemPingService service;
    return service;
}

}  // namespace platform
