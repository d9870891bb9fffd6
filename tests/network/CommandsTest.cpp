#include <functional>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "world/ActionsNetwork.h"
#include "network/protocol/CmdMessage.h"
#include "network/protocol/FrameHandlers.h"
#include "network/FrameTestSupport.h"
#include "network/socket/GameSocket.h"
#include "world/WebSocketConnection.h"
#include "engine/Scene.h"
#include "scene/CameraControl.h"
#include "scene/MapEntity.h"
#include "scene/ShipRegistry.h"

namespace {

using world::ActionsNetwork;
using network::CmdMessage;
using world::WebSocketConnection;

class CommandsTest : public ::testing::Test {
protected:
    CommandsTest() {
        session.sendText = [this](const std::string& text) { sent.push_back(text); };
        actions.client = &session;
        // the local ship with ship "42" selected, as the ship registry holds them
        target.id = "42";
        me.currentSelectedTarget = &target;
        scene::ShipRegistry::myLocalMapEntity = &me;
    }

    engine::Scene scene;
    scene::MapEntity& me = scene.CreateObject("7").AddComponent<scene::MapEntity>();
    scene::MapEntity& target = scene.CreateObject("42").AddComponent<scene::MapEntity>();
    WebSocketConnection session;
    ActionsNetwork actions;
    std::vector<std::string> sent;
};

TEST_F(CommandsTest, EveryCommandSendsItsExactText) {
    struct Case {
        const char* name;
        std::function<void(ActionsNetwork&)> call;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"StartAttack", [](ActionsNetwork& a) { a.StartAttack(); }, R"({"name":"start_attack","args":{"targetId":"42"}})"},
        {"StopAttack", [](ActionsNetwork& a) { a.StopAttack(); }, R"({"name":"stop_attack","args":null})"},
        {"StartTeleportToMap", [](ActionsNetwork& a) { a.StartTeleportToMap("3"); },
         R"({"name":"start_teleport_to_map","args":{"mapId":"3"}})"},
        {"ActivateSpecial", [](ActionsNetwork& a) { a.ActivateSpecial("special_2"); },
         R"({"name":"activate_special","args":{"id":"special_2"}})"},
        {"ToggleArmorPlate", [](ActionsNetwork& a) { a.ToggleArmorPlate(); }, R"({"name":"toggle_armor_plate","args":null})"},
        {"ToggleGunpowderBarrel", [](ActionsNetwork& a) { a.ToggleGunpowderBarrel(); },
         R"({"name":"toggle_gunpowder_barrel","args":null})"},
        {"Assault", [](ActionsNetwork& a) { a.Assault(); }, R"({"name":"assault","args":{"targetId":"42"}})"},
        {"ToggleRepair", [](ActionsNetwork& a) { a.ToggleRepair(); }, R"({"name":"toggle_repair","args":null})"},
        {"ChangeMap", [](ActionsNetwork& a) { a.ChangeMap(); }, R"({"name":"change_map","args":null})"},
        {"SetCannonballItem", [](ActionsNetwork& a) { a.SetCannonballItem("cannonball_iron"); },
         R"({"name":"set_cannonball_item","args":{"item":"cannonball_iron"}})"},
        {"SetHarpoonItem", [](ActionsNetwork& a) { a.SetHarpoonItem("harpoon_basic"); },
         R"({"name":"set_harpoon_item","args":{"item":"harpoon_basic"}})"},
        {"UpdateCustomSlots", [](ActionsNetwork& a) { a.UpdateCustomSlots(R"({"0":"special_1"})"); },
         R"({"name":"update_custom_slots","args":{"json":"{\"0\":\"special_1\"}"}})"},
        {"UpdateSettings", [](ActionsNetwork& a) { a.UpdateSettings(R"({"music":0.5})"); },
         R"({"name":"update_settings","args":{"json":"{\"music\":0.5}"}})"},
        {"Respawn", [](ActionsNetwork& a) { a.Respawn(); }, R"({"name":"respawn","args":null})"},
        {"Logout", [](ActionsNetwork& a) { a.Logout(); }, R"({"name":"logout","args":null})"},
        {"ResyncMap", [](ActionsNetwork& a) { a.ResyncMap(); }, R"({"name":"resync_m","args":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        scene::CameraControl::followPositionEnabled = false;
        c.call(actions);
        EXPECT_EQ(sent, (std::vector<std::string>{c.text}));
        // only the respawn turns the camera's following back on
        EXPECT_EQ(scene::CameraControl::followPositionEnabled, std::string(c.name) == "Respawn");
    }
}

TEST_F(CommandsTest, CommandsSentByOtherParts) {
    session.SendCommand("move", nlohmann::ordered_json{{"x", 1.1f}, {"y", -2.5f}});
    session.SendCommand("pickup_treasure", nlohmann::ordered_json{{"treasureId", "t7"}});
    session.SendCommand("chat", nlohmann::ordered_json{{"channelId", "s0"}, {"message", "say \"hi\" \xc3\xa9"}});
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"({"name":"move","args":{"x":1.1,"y":-2.5}})",
                        R"({"name":"pickup_treasure","args":{"treasureId":"t7"}})",
                        "{\"name\":\"chat\",\"args\":{\"channelId\":\"s0\",\"message\":\"say \\\"hi\\\" \xc3\xa9\"}}",
                    }));
}

TEST_F(CommandsTest, NoTargetOrNoLocalShipSendsNothing) {
    me.currentSelectedTarget = nullptr;
    actions.StartAttack();
    actions.Assault();
    me.currentSelectedTarget = &target;
    scene::ShipRegistry::myLocalMapEntity = nullptr;
    actions.StartAttack();
    actions.Assault();
    EXPECT_TRUE(sent.empty());
    // a selected ship that left the map is no target either
    scene::ShipRegistry::myLocalMapEntity = &me;
    scene.Destroy(&target.Object());
    scene.RunFrame(0.016);
    actions.StartAttack();
    EXPECT_TRUE(sent.empty());
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(CmdMessageText, FloatsAreShortestAndIgnoreTheLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    struct Case {
        float value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1.1f, "1.1"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {100.0f, "100.0"}, {1.0e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"}, {123456.79f, "123456.79"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = CmdMessage{"move", nlohmann::ordered_json{{"x", c.value}}}.ToText();
        EXPECT_EQ(text, std::string(R"({"name":"move","args":{"x":)") + c.text + "}}");
        // and it reads back as the same float
        EXPECT_EQ(nlohmann::json::parse(text)["args"]["x"].get<float>(), c.value);
    }
    std::locale::global(previous);
}

TEST(CmdMessageText, BrokenUtf8IsReplacedNotThrown) {
    const std::string text = CmdMessage{"chat", nlohmann::ordered_json{{"message", "a\xff"}}}.ToText();
    EXPECT_EQ(text, "{\"name\":\"chat\",\"args\":{\"message\":\"a\xef\xbf\xbd\"}}");
}

// The full resync drops what is queued and the world, sends "resync_a", then decodes again.
TEST_F(CommandsTest, ResyncAllRunsInOrder) {
    network::GameSocket socket;
    session.ws = &socket;
    std::vector<std::string> order;
    struct Probe : frametest::RecordingRegistry<network::PlayerSchema> {
        std::vector<std::string>* order = nullptr;
        void Reset() override { order->push_back("ships reset"); }
    } ships;
    struct ProjectileProbe : frametest::RecordingRegistry<network::ProjectileSchema> {
        std::vector<std::string>* order = nullptr;
        void Reset() override { order->push_back("projectiles reset"); }
    } projectiles;
    struct TreasureProbe : frametest::RecordingRegistry<network::TreasureSchema> {
        std::vector<std::string>* order = nullptr;
        void Reset() override { order->push_back("treasures reset"); }
    } treasures;
    ships.order = projectiles.order = treasures.order = &order;
    session.Handlers().ships = &ships;
    session.Handlers().projectiles = &projectiles;
    session.Handlers().treasures = &treasures;
    int staleHandlerCalls = 0;
    socket.OnBinary.Add([&](const std::vector<std::uint8_t>&) { ++staleHandlerCalls; });
    session.sendText = [&](const std::string& text) {
        order.push_back(std::string(socket.OnBinary.HasHandlers() ? "bound " : "unbound ") + text);
    };

    actions.ResyncAll();

    EXPECT_EQ(order, (std::vector<std::string>{"projectiles reset", "ships reset", "treasures reset",
                                               R"(unbound {"name":"resync_a","args":null})"}));
    // the decoder is bound again, alone
    devserver::PacketEncoder e;
    e.BeginPacket(devserver::PacketEncoder::kShip, devserver::PacketEncoder::kAdd);
    frametest::WriteFullShip(e, "12", 1);
    e.EndPacket();
    socket.OnBinary.Raise(e.Take());
    EXPECT_EQ(staleHandlerCalls, 0);
    ASSERT_EQ(ships.events.size(), 1u);
    EXPECT_EQ(ships.events[0].id, "12");
}

}  // namespace
