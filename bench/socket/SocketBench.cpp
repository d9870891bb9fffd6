// Receive throughput of GameSocket against a bare Beast read loop, on the same local server in one run. The two
// sides run several repetitions in random order (so neither always runs on a warmer or quieter machine), and
// the printed ratio sums the bytes and seconds of every repetition of each side.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "devserver/DevServer.h"
#include "engine/Scene.h"
#include "network/socket/GameSocket.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr std::size_t kBatch = 256;

devserver::DevServer& Server() {
    static devserver::DevServer server;
    return server;
}

// Bytes and seconds of every run of each benchmark, for the ratio printed at the end.
struct Totals {
    double bytes = 0;
    double seconds = 0;
};
std::map<std::string, Totals>& Throughput() {
    static std::map<std::string, Totals> values;
    return values;
}

void Record(benchmark::State& state, const std::string& name, std::size_t bytes, double seconds) {
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    Totals& t = Throughput()[name + "/" + std::to_string(state.range(0))];
    t.bytes += static_cast<double>(bytes);
    t.seconds += seconds;
}

void BM_GameSocketReceive(benchmark::State& state) {
    auto& server = Server();
    engine::Scene scene;
    auto& socket = scene.CreateObject("ws").AddComponent<network::GameSocket>();
    socket.caFile = server.CaFile();
    socket.Url = server.WsUrl("/");
    std::size_t received = 0;
    bool open = false;
    socket.OnOpen.Add([&] { open = true; });
    socket.OnBinary.Add([&](const std::vector<std::uint8_t>& m) {
        benchmark::DoNotOptimize(m.data());
        ++received;
    });
    std::size_t before = server.ConnectionCount();
    socket.Connect();
    while (!open) socket.Drain();
    server.WaitForConnections(before + 1, 5);
    std::vector<std::uint8_t> message(static_cast<std::size_t>(state.range(0)), 0x5a);
    std::size_t bytes = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        received = 0;
        server.SendBinaryBurst(message, kBatch);
        // a frame loop does not spin on the queues: give the I/O and server threads the core
        while (received < kBatch) {
            socket.Drain();
            if (received < kBatch) std::this_thread::yield();
        }
        bytes += kBatch * message.size();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Record(state, "GameSocket", bytes, seconds);
    socket.Close();
}

void BM_BareBeastReceive(benchmark::State& state) {
    auto& server = Server();
    asio::io_context io;
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.load_verify_file(server.CaFile());
    tls.set_verify_mode(asio::ssl::verify_peer);
    websocket::stream<beast::ssl_stream<tcp::socket>> ws(io, tls);
    tcp::resolver resolver(io);
    asio::connect(beast::get_lowest_layer(ws), resolver.resolve(server.Host(), std::to_string(server.WsPort())));
    ws.next_layer().handshake(asio::ssl::stream_base::client);
    std::size_t before = server.ConnectionCount();
    ws.handshake(server.Host() + ":" + std::to_string(server.WsPort()), "/");
    server.WaitForConnections(before + 1, 5);
    ws.read_message_max(64u * 1024u * 1024u);
    std::vector<std::uint8_t> message(static_cast<std::size_t>(state.range(0)), 0x5a);
    beast::flat_buffer buffer;
    std::size_t bytes = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        server.SendBinaryBurst(message, kBatch);
        for (std::size_t i = 0; i < kBatch; ++i) {
            ws.read(buffer);
            benchmark::DoNotOptimize(buffer.data().data());
            buffer.consume(buffer.size());
        }
        bytes += kBatch * message.size();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Record(state, "Bare", bytes, seconds);
    beast::error_code ignored;
    beast::get_lowest_layer(ws).close(ignored);
}

BENCHMARK(BM_BareBeastReceive)->Arg(1024)->Arg(64 * 1024)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSocketReceive)->Arg(1024)->Arg(64 * 1024)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Server().Start();
    // defaults before the command line's own flags, which override them
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=5", interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions.data());
    args.push_back(interleave.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    for (const char* size : {"1024", "65536"}) {
        auto& t = Throughput();
        auto game = t.find(std::string("GameSocket/") + size);
        auto bare = t.find(std::string("Bare/") + size);
        if (game != t.end() && bare != t.end() && game->second.seconds > 0 && bare->second.seconds > 0 &&
            bare->second.bytes > 0)
            std::printf("GameSocket / bare Beast receive throughput, %s-byte messages, all repetitions: %.3f\n", size,
                        (game->second.bytes / game->second.seconds) / (bare->second.bytes / bare->second.seconds));
    }
    Server().Stop();
    benchmark::Shutdown();
    return 0;
}
