// The translation service against the local game server over HTTPS on 127.0.0.1.
#include "uikit/TranslationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/MemorySettingsStore.h"
#include "network/WebRequestTestSupport.h"
#include "support/LogCapture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "uikit/UIFactory.h"

using namespace uikit;

namespace {

class TranslationManagerTest : public webtest::LocalApiTest {
protected:
    void SetUp() override {
        LocalApiTest::SetUp();
        network::WebRequest::CurrentOptions().timeoutSeconds = 1.0;
        TranslationManager::SetSettings(&settings);
        scene.settings = &settings;
    }
    void TearDown() override { LocalApiTest::TearDown(); }

    // The scene as the app builds it: the interface root inactive, the service on its own object.
    void BuildScene() {
        uiRoot = &scene.CreateObject("ui");
        uiRoot->SetActive(false);
        auto& service = scene.CreateObject("translations").AddComponent<TranslationManager>();
        service.uiGo = uiRoot;
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5.0) {
        return RunFramesUntil(scene, condition, seconds);
    }
    static devserver::HttpReply Json(std::string body, int status = 200) {
        devserver::HttpReply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    std::vector<nlohmann::json> TranslationRequests() {
        std::vector<nlohmann::json> out;
        for (auto& r : server->Records("request"))
            if (r.value("path", "") == "/translations") out.push_back(r);
        return out;
    }

    engine::MemorySettingsStore settings;
    engine::Scene scene;
    engine::SceneObject* uiRoot = nullptr;
};

TEST_F(TranslationManagerTest, EnglishShowsTheInterfaceAtOnceWithoutARequest) {
    BuildScene();
    scene.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(uiRoot->ActiveSelf()) << "activated in the first frame";
    EXPECT_EQ(UIFactory::CreateText("REPAIR", 20, ui::FontStyle::Normal, false)->Text(), "REPAIR");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(TranslationRequests().empty());
}

TEST_F(TranslationManagerTest, StoredLanguageGatesTheInterfaceUntilItsTableArrives) {
    settings.SetString("language", "fr");
    // "REPAIR" has the key ce70d45f60 (first and last five digits of its MD5)
    server->SetReply("/translations", Json(R"({"tag":"ok","message":{"ce70d45f60":"R\u00c9PARER"}})"));
    BuildScene();
    scene.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(uiRoot->ActiveSelf()) << "hidden while the request runs";
    ASSERT_TRUE(RunUntil([&] { return uiRoot->ActiveSelf(); }));

    auto requests = TranslationRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["method"], "GET");
    EXPECT_EQ(requests[0]["query"]["lang"], "fr") << requests[0].dump();

    EXPECT_EQ(UIFactory::CreateText("REPAIR", 20, ui::FontStyle::Normal, false)->Text(), "R\u00c9PARER");
    EXPECT_EQ(UIFactory::CreateText("REPAIR", 20, ui::FontStyle::Normal, true)->Text(), "REPAIR");
    EXPECT_EQ(UIFactory::CreateText("Missing", 20, ui::FontStyle::Normal, false)->Text(), "Missing");
    auto button = UIFactory::CreateSmallButton("Other", false);
    button->SetText("REPAIR");
    EXPECT_EQ(button->Text(), "R\u00c9PARER");

    // switching back to English takes effect at the next call
    TranslationManager::SetLanguage("en");
    EXPECT_EQ(TranslationManager::Translate("REPAIR"), "REPAIR");
}

TEST_F(TranslationManagerTest, BadRepliesStillShowTheInterfaceInEnglish) {
    struct Case {
        const char* name;
        devserver::HttpReply reply;
    };
    const Case cases[] = {
        {"null message", Json(R"({"tag":"ok","message":null})")},
        {"error envelope", Json(R"({"tag":"error","message":"Unknown language"})", 400)},
        {"not json", Json("<html>bad gateway</html>", 502)},
        {"dropped connection", devserver::HttpReply::Failed()},
        {"no answer", devserver::HttpReply::Stalled()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene local;
        local.settings = &settings;
        settings.SetString("language", "cz");
        TranslationManager::translations = {{"ce70d45f60", "stale"}};
        server->SetReply("/translations", c.reply);
        engine::SceneObject& root = local.CreateObject("ui");
        root.SetActive(false);
        auto& service = local.CreateObject("translations").AddComponent<TranslationManager>();
        service.uiGo = &root;
        testsupport::LogCapture log;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        while (!root.ActiveSelf() && std::chrono::steady_clock::now() < deadline) {
            local.RunFrame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(root.ActiveSelf()) << "never a blank screen";
        EXPECT_TRUE(TranslationManager::translations.empty());
        EXPECT_EQ(TranslationManager::Translate("REPAIR"), "REPAIR");
    }
}

TEST_F(TranslationManagerTest, LanguageCodeIsQueryEncoded) {
    settings.SetString("language", "fr&lang=x y");
    server->SetReply("/translations", Json(R"({"tag":"ok","message":{}})"));
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return uiRoot->ActiveSelf(); }));
    auto requests = TranslationRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["query"]["lang"], "fr&lang=x y") << requests[0].dump();
}

TEST_F(TranslationManagerTest, SetLanguageKeepsOnlyKnownCodes) {
    struct Case {
        const char* code;
        const char* stored;
    };
    for (const Case& c : {Case{"pl", "pl"}, Case{"xx", "en"}, Case{"", "en"}, Case{"PL", "en"}, Case{"tr", "tr"}}) {
        TranslationManager::SetLanguage(c.code);
        EXPECT_EQ(settings.GetString("language"), c.stored) << c.code;
    }
    ASSERT_EQ(TranslationManager::LangCodes.size(), 8u);
    EXPECT_EQ(TranslationManager::LangCodes.front(), (std::pair<std::string, std::string>{"en", "English (original)"}));
    EXPECT_EQ(TranslationManager::LangCodes[4].first, "ge");
    EXPECT_EQ(TranslationManager::LangCodes.back().second, "Turkish");
}

TEST_F(TranslationManagerTest, SetLanguageSavesTheStoreAtOnce) {
    struct CountingStore : engine::MemorySettingsStore {
        std::vector<std::string> savedLanguages;
        void Save() override { savedLanguages.push_back(GetString("language")); }
    } store;
    TranslationManager::SetSettings(&store);
    TranslationManager::SetLanguage("pl");
    TranslationManager::SetLanguage("xx");
    EXPECT_EQ(store.savedLanguages, (std::vector<std::string>{"pl", "en"}));
    TranslationManager::SetSettings(&settings);
}

// The kit's report hook posts an English text for translation; in another language it posts nothing.
TEST_F(TranslationManagerTest, TheReportHookPostsTheEnglishTextOnly) {
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return uiRoot->ActiveSelf(); }));
    ASSERT_TRUE(UIFactory::reportText);
    UIFactory::reportText("Hoist the sails");
    UIFactory::reportText("");  // nothing to report
    ASSERT_TRUE(RunUntil([&] { return !TranslationRequests().empty(); }));
    RunUntil([] { return false; }, 0.1);
    auto requests = TranslationRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["method"], "POST");
    EXPECT_EQ(requests[0]["form"]["text"], "Hoist the sails");

    settings.SetString("language", "fr");
    UIFactory::reportText("Lower the sails");
    RunUntil([] { return false; }, 0.1);
    EXPECT_EQ(TranslationRequests().size(), 1u);
}

TEST_F(TranslationManagerTest, LookupIsByTheShortDigestKey) {
    EXPECT_EQ(TranslationManager::LookupKey("REPAIR"), "ce70d45f60");
    EXPECT_EQ(TranslationManager::LookupKey("Connect"), "49ab247e1e");
    settings.SetString("language", "cz");
    TranslationManager::translations = {{"49ab247e1e", "P\u0159ipojit"}};
    EXPECT_EQ(TranslationManager::Translate("Connect"), "P\u0159ipojit");
    EXPECT_EQ(TranslationManager::Translate("connect"), "connect") << "only the exact wording";
}

TEST_F(TranslationManagerTest, ShippedFixtureTranslatesConnect) {
    settings.SetString("language", "cz");
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return uiRoot->ActiveSelf(); }));
    EXPECT_EQ(UIFactory::CreateButton("Connect", 20, false).button->Text(), "P\u0159ipojit");
}

}  // namespace
