#pragma once
// The hub as the client builds it, against the local server's world: a UI root with the HUD's alert, the
// hub's documents (the button bar's and the pages'), in-memory settings, the map's input maps, the kit's
// assets and a headless panel to draw a document, save a PNG and probe pixels. Each test gets its own server
// and world, so what one test buys no other sees.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/InputActions.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "hud/Build.h"
#include "hud/UIConfirmAlert.h"
#include "hud/UICriticalAlert.h"
#include "network/web/WebRequest.h"
#include "platform/HttpClient.h"
#include "portal/Build.h"
#include "support/HeadlessPanel.h"
#include "ui/Element.h"
#include "ui/UIDocument.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/UIFactory.h"

namespace portaltest {

class PortalTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 1920, kHeight = 1080;

    void SetUp() override {
        devserver::ScriptedWorldOptions worldOptions;
        worldOptions.drivenClock = true;  // the world stands still: only the hub's requests change it
        world = std::make_unique<devserver::ScriptedWorld>(server, worldOptions);
        world->Start();
        server.Start();
        client = std::make_unique<platform::HttpClient>(platform::HttpClientOptions{server.CaFile()});
        auto& options = network::WebRequest::CurrentOptions();
        savedOptions = options;
        options.apiBase = server.ApiUrl("");
        options.client = client.get();
        options.timeoutSeconds = 5.0;

        engine::SettingsStore::SetCurrent(&settings);
        scene.settings = &settings;
        scene.clock = &view.Clock();
        scene.resources = &view.Assets();
        scene.app.screenWidth = kWidth;
        scene.app.screenHeight = kHeight;
        uikit::UIFactory::translateText = [](const std::string& text) { return text; };
        auto& inputs = engine::InputActions::Current();
        inputs.AddMap("Controller").Enable();
        inputs.AddMap("Chat").Disable();

        uiRoot = &scene.CreateObject("UI");
        uiRoot->AddComponent<ui::UIDocument>();
        // the dialogs as the HUD's assembly makes them: on documents of their own, above everything
        auto& alertObject = scene.CreateObject("UICriticalAlert", uiRoot);
        alertObject.AddComponent<ui::UIDocument>().SetSortingOrder(hud::kAlertSortOrder);
        alert = &alertObject.AddComponent<hud::UICriticalAlert>();
        auto& confirmObject = scene.CreateObject("UIConfirmAlert", uiRoot);
        confirmObject.AddComponent<ui::UIDocument>().SetSortingOrder(hud::kConfirmSortOrder);
        hud::BuildContext context;
        context.uiRoot = uiRoot;
        context.uiCriticalAlert = alert;
        context.uiConfirmAlert = &confirmObject.AddComponent<hud::UIConfirmAlert>();
        portal::Build(context);
        for (auto* document : scene.FindObjectsOfType<ui::UIDocument>()) document->GetPanel().SetSize(kWidth, kHeight);
        scene.Load();
    }
    void TearDown() override {
        network::WebRequest::CurrentOptions() = savedOptions;
        world.reset();  // stops the server: its hooks run the world
    }

    // The page of a kind, as portal::Build made it.
    template <class Page>
    Page& Get() {
        auto* page = scene.FindObjectOfType<Page>(true);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    ui::Panel& PanelOf(const char* object) { return scene.Find(object)->GetComponent<ui::UIDocument>()->GetPanel(); }
    ui::Panel& Pages() { return PanelOf("PiratePortal"); }
    ui::Panel& Bar() { return PanelOf("PiratePortalButtons"); }

    // Frames until the condition holds after one, or a few real seconds pass.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Frames for a while of real time (replies that should not come).
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    void Frame() {
        scene.RunFrame(1.0 / 60.0);
        for (auto* document : scene.FindObjectsOfType<ui::UIDocument>()) document->GetPanel().Update();
    }
    // What the alert shows: its title, message and button; nothing while it is closed.
    std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (auto* label : alert->GetComponent<ui::UIDocument>()->RootVisualElement().QueryAll<ui::Label>())
            texts.push_back(label->Text());
        return texts;
    }
    std::string AlertTitle() { auto t = AlertTexts(); return t.empty() ? "" : t[0]; }
    std::string AlertMessage() { auto t = AlertTexts(); return t.size() < 2 ? "" : t[1]; }
    bool AlertShown() { return !AlertTexts().empty(); }

    // The records of one path, oldest first.
    std::vector<nlohmann::json> Requests(const std::string& path) {
        std::vector<nlohmann::json> out;
        for (auto& r : server.Records("request"))
            if (r.value("path", "") == path) out.push_back(r);
        return out;
    }

    // A left click at the centre of an element, through its panel's picking.
    static void Click(ui::Panel& panel, const ui::Element& element) {
        panel.UpdateLayout();
        ui::Rect r = element.WorldBound();
        ui::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        panel.PointerDown({ui::kMousePointerId, at});
        panel.PointerUp({ui::kMousePointerId, at});
        panel.Update();
    }
    // The first label under an element whose text is exactly this.
    static ui::Label* FindText(ui::Element& root, const std::string& text) {
        for (auto* label : root.QueryAll<ui::Label>())
            if (label->Text() == text) return label;
        return nullptr;
    }
    static bool Displayed(const ui::Element* e) {
        for (; e; e = e->Parent())
            if (e->Style().GetDisplay() == ui::DisplayStyle::None) return false;
        return true;
    }
    // The rows of a tile grid: for each, its tiles and its hidden filler cells.
    struct RowShape {
        int tiles = 0, fillers = 0;
        bool operator==(const RowShape&) const = default;
    };
    static std::vector<RowShape> Rows(ui::ScrollView& grid) {
        std::vector<RowShape> rows;
        ui::Element& content = grid.ContentContainerElement();
        for (int i = 0; i < content.ChildCount(); ++i) {
            RowShape shape;
            ui::Element* row = content.ChildAt(i);
            for (int j = 0; j < row->ChildCount(); ++j)
                ++(row->ChildAt(j)->Style().GetVisibility() == ui::Visibility::Hidden ? shape.fillers : shape.tiles);
            rows.push_back(shape);
        }
        return rows;
    }
    // A reply of the envelope with this message.
    static devserver::HttpReply Reply(const nlohmann::json& message) {
        return {200, nlohmann::json{{"tag", "ok"}, {"message", message}}.dump()};
    }

    // Saves the pages' document as "<build>/screenshots/<name>.png".
    void Shot(const std::string& name, ui::Panel* panel = nullptr) {
        view.Render(panel ? *panel : Pages(), 3);
        std::string file;
        EXPECT_TRUE(view.SavePng(name, &file)) << file;
    }

    devserver::DevServer server;
    std::unique_ptr<devserver::ScriptedWorld> world;
    std::unique_ptr<platform::HttpClient> client;
    network::WebRequestOptions savedOptions;
    testsupport::HeadlessPanel view{kWidth, kHeight};
    engine::MemorySettingsStore settings;
    engine::Scene scene;
    engine::SceneObject* uiRoot = nullptr;
    hud::UICriticalAlert* alert = nullptr;
};

}  // namespace portaltest
