#pragma once
// WebRequest against the local server, for the tests of the network library and of the kits above it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "devserver/DevServer.h"
#include "engine/Scene.h"
#include "network/web/WebRequest.h"
#include "platform/HttpClient.h"

namespace webtest {

// One local server for the whole suite. Each test starts with no scripted replies or records and WebRequest
// pointed at the server through an HTTPS client that trusts the server's CA; the options it had come back after.
class LocalApiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new devserver::DevServer();
        server->Start();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        server->ClearReplies();
        server->ClearRecords();
        client = std::make_unique<platform::HttpClient>(platform::HttpClientOptions{server->CaFile()});
        auto& options = network::WebRequest::CurrentOptions();
        saved = options;
        options.apiBase = server->ApiUrl("");
        options.client = client.get();
    }
    void TearDown() override { network::WebRequest::CurrentOptions() = saved; }

    // Runs frames until the condition holds after one, or a few real seconds pass.
    static bool RunFramesUntil(engine::Scene& scene, const std::function<bool()>& condition, double seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            scene.RunFrame(1.0 / 60.0);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    inline static devserver::DevServer* server = nullptr;
    std::unique_ptr<platform::HttpClient> client;
    network::WebRequestOptions saved;
};

}  // namespace webtest
