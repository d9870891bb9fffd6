#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <atomic>
#include <future>
#include <thread>

#include <boost/asio/post.hpp>

#include "devserver/DevServer.h"
#include "engine/Scene.h"
#include "network/socket/GameSocket.h"
#include "SocketTestSupport.h"
#include "platform/IoThread.h"
#include "platform/TlsTestServer.h"
#include "support/LogCapture.h"

namespace {

using network::GameSocket;
using sockettest::Pattern;
using sockettest::PumpUntil;

// A socket against the local server, with every event written down in the order it was raised.
class GameSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Start();
        socket = &scene.CreateObject("Network").AddComponent<GameSocket>();
        socket->caFile = server.CaFile();
        socket->Url = server.WsUrl("/?auth=t");
        socket->OnOpen.Add([this] { events.push_back("open"); });
        socket->OnClosed.Add([this](int code) { events.push_back("closed:" + std::to_string(code)); });
        socket->OnErrorMsg.Add([this](const std::string&) { events.push_back("error"); });
        socket->OnBinary.Add([this](const std::vector<std::uint8_t>& m) {
            events.push_back("binary:" + std::to_string(m.size()));
            messages.push_back(m);
        });
    }

    bool Pump(const std::function<bool()>& done, double seconds = 10.0) {
        return PumpUntil(done, [this] { socket->Drain(); }, seconds);
    }
    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    void ConnectAndOpen() {
        socket->Connect();
        ASSERT_TRUE(Pump([&] { return Has("open"); }));
        ASSERT_TRUE(server.WaitForConnections(1, 5));
    }

    devserver::DevServer server;
    engine::Scene scene;
    GameSocket* socket = nullptr;
    std::vector<std::string> events;
    std::vector<std::vector<std::uint8_t>> messages;
};

TEST_F(GameSocketTest, ReadyStateIsMinusOneBeforeConnectAndAfterClose) {
    EXPECT_EQ(socket->ReadyState(), -1);
    socket->Connect();
    EXPECT_EQ(socket->ReadyState(), 0);
    ASSERT_TRUE(Pump([&] { return Has("open"); }));
    EXPECT_EQ(socket->ReadyState(), 1);
    socket->Close(1000, "bye");
    EXPECT_EQ(socket->ReadyState(), -1);
}

TEST_F(GameSocketTest, FragmentedBinaryLargerThanTheReceiveBufferArrivesOnceWhole) {
    ConnectAndOpen();
    auto big = Pattern(GameSocket::kReceiveBufferBytes + 1'000'003);
    ASSERT_TRUE(server.SendBinary(big, 7));
    ASSERT_TRUE(Pump([&] { return !messages.empty(); }));
    socket->Drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0] == big);
}

TEST_F(GameSocketTest, TextFromTheServerIsDroppedWithOneLineAndTheConnectionGoesOn) {
    testsupport::LogCapture log;
    ConnectAndOpen();
    ASSERT_TRUE(server.SendText("{\"hello\":1}"));
    ASSERT_TRUE(server.SendText("again"));
    ASSERT_TRUE(server.SendBinary({1, 2, 3}));
    ASSERT_TRUE(Pump([&] { return !messages.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "binary:3"}));
    EXPECT_EQ(socket->ReadyState(), 1);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "[WS] A text message from the server (11 bytes) was dropped; later ones on this "
                               "connection are dropped quietly"});
}

TEST_F(GameSocketTest, EachWayTheConnectionEndsGivesItsCloseCode) {
    struct Case {
        const char* name;
        std::function<bool(devserver::DevServer&)> end;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"status 3001", [](auto& s) { return s.CloseWithStatus(3001); }, {"open", "closed:3001"}},
        {"status 1002", [](auto& s) { return s.CloseWithStatus(1002); }, {"open", "closed:1002"}},
        {"no status", [](auto& s) { return s.CloseWithoutStatus(); }, {"open", "closed:1005"}},
        {"dropped", [](auto& s) { return s.Drop(); }, {"open", "error", "closed:1006"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        std::size_t before = server.ConnectionCount();
        socket->Connect();
        ASSERT_TRUE(Pump([&] { return Has("open"); }));
        ASSERT_TRUE(server.WaitForConnections(before + 1, 5));
        ASSERT_TRUE(c.end(server));
        ASSERT_TRUE(Pump([&] { return events.size() >= c.expected.size(); }));
        socket->Drain();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(GameSocketTest, UnreachableServerGivesTheFailureTextThen1006) {
    std::string error;
    socket->OnErrorMsg.Add([&](const std::string& e) { error = e; });
    int port = server.WsPort();
    server.Stop();  // removes its CA file too
    socket->caFile.clear();
    socket->Url = "wss://127.0.0.1:" + std::to_string(port) + "/";
    socket->Connect();
    ASSERT_TRUE(Pump([&] { return Has("closed:1006"); }));
    EXPECT_EQ(events, (std::vector<std::string>{"error", "closed:1006"}));
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
}

TEST_F(GameSocketTest, MalformedOrInsecureAddressFailsLikeAConnect) {
    for (const char* url : {"ws://127.0.0.1:1/", "wss://", "wss://127.0.0.1:99999/", "https://x/"}) {
        SCOPED_TRACE(url);
        events.clear();
        socket->Url = url;
        socket->Connect();
        ASSERT_TRUE(Pump([&] { return Has("closed:1006"); }));
        EXPECT_EQ(events, (std::vector<std::string>{"error", "closed:1006"}));
    }
}

TEST_F(GameSocketTest, StalledHandshakeTimesOutAsAFailure) {
    server.SetHandshakeMode(devserver::HandshakeMode::Stall);
    socket->connectTimeoutSeconds = 0.2;
    std::string error;
    socket->OnErrorMsg.Add([&](const std::string& e) { error = e; });
    socket->Connect();
    ASSERT_TRUE(Pump([&] { return Has("closed:1006"); }));
    EXPECT_EQ(events, (std::vector<std::string>{"error", "closed:1006"}));
    EXPECT_NE(error.find("timed out"), std::string::npos) << error;
}

TEST_F(GameSocketTest, CloseWhileReceivingGivesErrorThen1006OnALaterFrame) {
    ConnectAndOpen();
    events.clear();
    socket->Close(1000, "");
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(Pump([&] { return Has("closed:1006"); }));
    EXPECT_EQ(events, (std::vector<std::string>{"error", "closed:1006"}));
}

// A server that stops answering without closing (a dead link, a peer gone after a network change): the
// keep-alive ping goes unanswered, and the receive fails as any other, so the session's reconnect takes over.
TEST_F(GameSocketTest, SilentPeerEndsInAnErrorAnd1006) {
    tlstest::TlsTestServer silent(tlstest::Behaviour::OpenThenSilent);
    std::string error;
    socket->OnErrorMsg.Add([&](const std::string& e) { error = e; });
    socket->caFile = silent.CaFile();
    socket->Url = silent.Url();
    socket->idleTimeoutSeconds = 0.5;
    socket->Connect();
    ASSERT_TRUE(Pump([&] { return Has("open"); }));
    EXPECT_EQ(socket->ReadyState(), 1);
    ASSERT_TRUE(Pump([&] { return Has("closed:1006"); }, 5));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "error", "closed:1006"}));
    EXPECT_NE(error.find("sent nothing for 0.5 s"), std::string::npos) << error;
}

// A task queued on the platform's I/O thread that holds it until released: what becomes ready meanwhile
// queues behind it.
class IoHold {
public:
    IoHold() {
        boost::asio::post(platform::IoThread::Context(), [this] {
            held = true;
            release.get_future().wait();
        });
    }
    ~IoHold() { Release(); }
    bool WaitHeld() { return sockettest::PumpUntil([this] { return held.load(); }, [] {}); }
    void Release() {
        if (!released) release.set_value();
        released = true;
    }

private:
    std::promise<void> release;
    std::atomic<bool> held{false};
    bool released = false;
};

// A Close that lands between two fragments of one message fails the receive like any other Close. The I/O
// thread is held twice so that the first fragment is read, then its completion waits in the queue ahead of the
// abort that the Close queues: the loop sees the Close exactly between the fragments.
TEST_F(GameSocketTest, CloseBetweenFragmentsOfOneMessageGivesErrorThen1006) {
    tlstest::TlsTestServer peer(tlstest::Behaviour::OpenThenSilent);
    socket->caFile = peer.CaFile();
    socket->Url = peer.Url();
    socket->Connect();
    ASSERT_TRUE(Pump([&] { return Has("open") && peer.Opened(); }));
    events.clear();
    {
        IoHold first;
        ASSERT_TRUE(first.WaitHeld());
        ASSERT_TRUE(peer.SendFragment(Pattern(1000)));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the fragment is in the socket's buffer
        IoHold second;
        first.Release();  // the fragment is read; its completion queues behind the second hold
        ASSERT_TRUE(second.WaitHeld());
        socket->Close();
    }
    ASSERT_TRUE(Pump([&] { return Has("closed:1006"); }, 5));
    EXPECT_EQ(events, (std::vector<std::string>{"error", "closed:1006"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(GameSocketTest, DrainRaisesNoticesBeforeMessagesInArrivalOrderPastAThrowingHandler) {
    testsupport::LogCapture log;
    socket->OnBinary.Add([](const std::vector<std::uint8_t>& m) {
        if (m.size() == 2) throw std::runtime_error("handler broke");
    });
    socket->Connect();
    ASSERT_TRUE(PumpUntil([&] { return server.ConnectionCount() == 1; }, [] {}));
    for (std::size_t size : {1, 2, 3}) ASSERT_TRUE(server.SendBinary(Pattern(size)));
    ASSERT_TRUE(server.CloseWithStatus(3001));
    ASSERT_TRUE(PumpUntil([&] { return socket->ReadyState() == 3; }, [] {}));
    // the loop queues right after the state changes; leave room for a loaded machine
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    socket->Drain();
    EXPECT_EQ(events, (std::vector<std::string>{"open", "closed:3001", "binary:1", "binary:2", "binary:3"}));
    EXPECT_TRUE(log.Contains("handler broke"));
}

TEST_F(GameSocketTest, SendsBeforeOpenAreDroppedAndLaterOnesArriveInCallOrder) {
    socket->Connect();
    socket->SendText("early");  // connecting: nothing is sent, nothing reported
    ASSERT_TRUE(Pump([&] { return Has("open"); }));
    for (int i = 0; i < 50; ++i) socket->SendText("{\"name\":\"c\",\"args\":" + std::to_string(i) + "}");
    ASSERT_TRUE(server.WaitForRecords("command", 50, 5));
    auto commands = server.Records("command");
    ASSERT_EQ(commands.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(commands[static_cast<std::size_t>(i)]["args"], i);
    EXPECT_TRUE(server.Records("text").empty());
    EXPECT_FALSE(Has("error"));
}

TEST_F(GameSocketTest, MessageOverTheBoundFailsTheReceive) {
    socket->maxMessageBytes = 1u << 20;
    ConnectAndOpen();
    ASSERT_TRUE(server.SendBinary(Pattern((1u << 20) + 1), 3));
    ASSERT_TRUE(Pump([&] { return Has("closed:1006"); }));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "error", "closed:1006"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(GameSocketTest, SupersededConnectionNeverClosesTheNewOneAfterItOpened) {
    ConnectAndOpen();
    ASSERT_TRUE(server.SendBinary({9}));
    socket->Connect();  // the old loop fails with an error and 1006
    ASSERT_TRUE(Pump([&] { return std::count(events.begin(), events.end(), "open") == 2; }));
    ASSERT_TRUE(server.WaitForConnections(2, 5));
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        socket->Drain();
    }
    auto lastOpen = std::find(events.rbegin(), events.rend(), "open");
    EXPECT_EQ(lastOpen, events.rbegin()) << "events after the new open: " << events.back();
    EXPECT_EQ(socket->ReadyState(), 1);
}

TEST_F(GameSocketTest, SubProtocolsAreOffered) {
    socket->ProtocolsCsv = " tdr.v19 , ,json ";
    ConnectAndOpen();
    auto connection = server.Records("connection").back();
    EXPECT_EQ(connection["headers"]["Sec-WebSocket-Protocol"], "tdr.v19, json");
}

}  // namespace
