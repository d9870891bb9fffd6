// The engine pieces the live map stands on: physics queries and triggers, input actions, the text mesh.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/RichMarkup.h"
#include "engine/BoxCollider2D.h"
#include "engine/InputActions.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/SceneDrawer.h"
#include "engine/TextMesh.h"
#include "ShipTestScene.h"

namespace {

using shiptest::ShipScene;

engine::BoxCollider2D& Box(engine::Scene& scene, const char* name, const char* tag, engine::Vec2 at, engine::Vec2 size,
                           bool trigger = false) {
    auto& o = scene.CreateObject(name);
    o.SetTag(tag);
    o.transform.SetPosition(at);
    auto& c = o.AddComponent<engine::BoxCollider2D>();
    c.SetSize(size);
    c.isTrigger = trigger;
    return c;
}

// Records the trigger callbacks its object receives.
struct Contacts : engine::Component {
    std::vector<std::string> log;
    void OnTriggerEnter2D(engine::Collider2D& o) override { log.push_back("enter " + o.Object().Name()); }
    void OnTriggerStay2D(engine::Collider2D& o) override { log.push_back("stay " + o.Object().Name()); }
    void OnTriggerExit2D(engine::Collider2D& o) override { log.push_back("exit " + o.Object().Name()); }
};

TEST(Physics2D, PointAndRayQueriesFollowObjectsAndFilterByTag) {
    ShipScene s;
    auto& a = Box(s.scene, "a", "MapEntity", {0, 0}, {1, 1});
    auto& b = Box(s.scene, "b", "Treasure", {3, 0}, {1, 1});
    auto& p = *s.physics;
    EXPECT_EQ(p.OverlapPoint({0.4f, 0.4f}), &a);
    EXPECT_EQ(p.OverlapPoint({0.6f, 0}), nullptr);
    EXPECT_EQ(p.OverlapPoint({3, 0}, {"MapEntity"}), nullptr);
    EXPECT_EQ(p.OverlapPoint({3, 0}, {"MapEntity", "Treasure"}), &b);

    a.Object().transform.SetPosition({10, 10});  // queries see where objects are now
    EXPECT_EQ(p.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(p.OverlapPoint({10.2f, 9.8f}), &a);
    a.Object().transform.SetLocalScale({4, 4});
    EXPECT_EQ(p.OverlapPoint({11.9f, 10}), &a);

    auto hit = p.Raycast({-5, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &b);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    EXPECT_FALSE(p.Raycast({-5, 0}, {1, 0}, 20, {"MapEdge"}));
    EXPECT_FALSE(p.Raycast({-5, 0}, {1, 0}, 5));
    EXPECT_EQ(p.Raycast({3, 0.2f}, {}, 0).collider, &b);  // zero direction: a point query

    b.SetEnabled(false);
    EXPECT_EQ(p.OverlapPoint({3, 0}), nullptr);
    b.SetEnabled(true);
    s.scene.Destroy(&b.Object());
    s.Frames(1);
    EXPECT_EQ(p.OverlapPoint({3, 0}), nullptr);
}

TEST(Physics2D, TriggersEnterStayAndExitOnBothSides) {
    ShipScene s;
    auto& ship = Box(s.scene, "ship", "Me", {0, 0}, {1, 1}, true);
    auto& shipLog = ship.Object().AddComponent<Contacts>();
    auto& edge = Box(s.scene, "edge", "MapEdge", {5, 0}, {1, 10});
    auto& edgeLog = edge.Object().AddComponent<Contacts>();
    auto& plain = Box(s.scene, "plain", "Untagged", {20, 0}, {1, 1});
    auto& plainLog = plain.Object().AddComponent<Contacts>();
    Box(s.scene, "plain2", "Untagged", {20, 0}, {1, 1});  // two non-triggers: no callbacks
    s.Frames(2);
    EXPECT_TRUE(shipLog.log.empty());
    ship.Object().transform.SetPosition({4.8f, 0});
    s.Frames(3);
    EXPECT_EQ(shipLog.log, (std::vector<std::string>{"enter edge", "stay edge", "stay edge"}));
    EXPECT_EQ(edgeLog.log, (std::vector<std::string>{"enter ship", "stay ship", "stay ship"}));
    ship.Object().transform.SetPosition({0, 0});
    s.Frames(2);
    EXPECT_EQ(shipLog.log.back(), "exit edge");
    EXPECT_EQ(std::count(shipLog.log.begin(), shipLog.log.end(), "exit edge"), 1);
    EXPECT_TRUE(plainLog.log.empty());

    ship.Object().transform.SetPosition({4.8f, 0});
    s.Frames(1);
    edge.SetEnabled(false);  // a collider that goes away ends the contact
    s.Frames(1);
    EXPECT_EQ(shipLog.log.back(), "exit edge");
}

TEST(InputActions, ButtonsValuesAndMaps) {
    ShipScene s;
    auto& actions = engine::InputActions::Current();
    auto* click = actions.FindAction("Controller/Click");
    auto* move = actions.FindAction("Move");
    auto* slots = actions.FindAction("CustomSlots");
    auto* submit = actions.FindAction("Chat/Submit");
    ASSERT_TRUE(click && move && slots && submit);
    for (const char* name : {"FollowShip", "DoAssualt", "StartAttack", "StopAttack", "ToggleRepair", "CustomSlotsNumpad",
                             "ChatArrowUp", "ChatArrowDown"})
        EXPECT_NE(actions.FindAction(name), nullptr) << name;

    std::vector<std::string> seen;
    click->performed.Add([&](const auto&) { seen.push_back("click+"); });
    click->canceled.Add([&](const auto&) { seen.push_back("click-"); });
    move->performed.Add([&](const auto& c) { seen.push_back("move " + std::to_string(int(c.value.x)) + "," + std::to_string(int(c.value.y))); });
    move->canceled.Add([&](const auto&) { seen.push_back("move 0"); });
    slots->performed.Add([&](const auto& c) { seen.push_back("slot " + std::to_string(c.bindingIndex)); });
    submit->performed.Add([&](const auto&) { seen.push_back("submit"); });

    s.input.InjectMouseButton(SDL_BUTTON_LEFT, true);
    s.Frames(1);
    EXPECT_TRUE(click->WasPressedThisFrame());
    s.Frames(1);
    EXPECT_FALSE(click->WasPressedThisFrame());
    EXPECT_TRUE(click->IsPressed());
    s.input.InjectMouseButton(SDL_BUTTON_LEFT, false);
    s.input.InjectKey(SDLK_w, true);
    s.input.InjectKey(SDLK_a, true);
    s.input.InjectKey(SDLK_w, false);
    s.input.InjectKey(SDLK_a, false);
    s.input.InjectKey(SDLK_3, true);
    s.input.InjectKey(SDLK_RETURN, true);  // the chat map is disabled
    EXPECT_EQ(seen, (std::vector<std::string>{"click+", "click-", "move 0,1", "move 0,0", "move -1,0", "move 0",
                                              "slot 2"}));
    EXPECT_NEAR(move->ReadValue().Length(), 0, 1e-6f);

    seen.clear();
    auto* controller = actions.FindActionMap("Controller");
    s.input.InjectKey(SDLK_d, true);
    controller->Disable();  // held input is released with the map
    EXPECT_EQ(seen, (std::vector<std::string>{"move 1,0", "move 0"}));
    s.input.InjectMouseButton(SDL_BUTTON_LEFT, true);
    s.Frames(1);
    EXPECT_FALSE(click->WasPressedThisFrame());
    actions.FindActionMap("Chat")->Enable();
    s.input.InjectKey(SDLK_RETURN, false);
    s.input.InjectKey(SDLK_RETURN, true);
    EXPECT_EQ(seen.back(), "submit");
    controller->Enable();
}

TEST(TextMesh, RichTextRunsAndEscaping) {
    using engine::Color;
    using engine::TextMesh;
    struct Case {
        const char* text;
        std::vector<TextMesh::Run> runs;
    } cases[] = {
        {"plain", {{"plain", Color::White()}}},
        {"<color=yellow>[GT]</color> Bo", {{"[GT]", {1, 0.92f, 0.016f, 1}}, {" Bo", Color::White()}}},
        {"<color=#ff000080>x</color>", {{"x", {1, 0, 0, 128 / 255.0f}}}},
        {"<b>bold</b>", {{"bold", Color::White(), true}}},
        {"<unknown>tag", {{"<unknown>tag", Color::White()}}},
        {"<color=nope>x", {{"<color=nope>x", Color::White()}}},
        {"a < b", {{"a < b", Color::White()}}},
        {"</color>x", {{"</color>x", Color::White()}}},  // nothing to close: shown as written
        {"<noparse><b></noparse>", {{"<b>", Color::White()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextMesh::ParseRichText(c.text, Color::White()), c.runs);
    }
    for (const char* nasty : {"<color=red>x</color>", "</noparse><b>", "<noparse>", "a<b>c", "<<>>"}) {
        SCOPED_TRACE(nasty);
        auto runs = TextMesh::ParseRichText(engine::markup::Escape(nasty), Color::White());
        std::string plain;
        for (auto& r : runs) {
            plain += r.text;
            EXPECT_EQ(r.color, Color::White());
            EXPECT_FALSE(r.bold);
        }
        EXPECT_EQ(plain, nasty);
    }
}

TEST(TextMesh, DrawsTheCornerGradient) {
    ShipScene s;
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Init({200, 100, true}));
    s.scene.app.screenWidth = 200;
    s.scene.app.screenHeight = 100;
    s.camera->orthographicSize = 1;
    s.camera->backgroundColor = engine::Color::Black();
    auto& o = s.scene.CreateObject("Label");
    auto& text = o.AddComponent<engine::TextMesh>();
    text.SetText("MMMMMMMM");
    text.fontSize = 1.0f;
    text.enableVertexGradient = true;
    text.colorGradient = {{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
    engine::SceneDrawer drawer;
    drawer.Draw(s.scene, renderer);
    // red dominates the glyph pixels of the left half, blue those of the right half
    long red[2] = {}, blue[2] = {};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            unsigned char px[4];
            ASSERT_TRUE(renderer.ReadPixel(x, y, px));
            red[x >= 100] += px[0];
            blue[x >= 100] += px[2];
        }
    EXPECT_GT(red[0] + blue[0], 1000);  // something was drawn
    EXPECT_GT(red[0], blue[0]);
    EXPECT_GT(blue[1], red[1]);
}

}  // namespace
