#include <gtest/gtest.h>

#include "ShipTestScene.h"
#include "scene/CameraControl.h"
#include "world/ActionsNetwork.h"

namespace {

using shiptest::ShipScene;

// The commands at a target read the ship registry's local ship and its selection, and the respawn the camera's
// flag, as the scene keeps them: no caller wires anything.
TEST(ActionsNetworkScene, AttackAndAssaultGoAtTheSelectionAndRespawnFollowsTheShipAgain) {
    ShipScene s;
    auto& actions = s.scene.CreateObject("Actions").AddComponent<world::ActionsNetwork>();
    actions.client = s.session;

    actions.StartAttack();  // no local ship yet
    scene::MapEntity& me = s.AddLocal();
    scene::MapEntity& enemy = s.Add(ShipScene::Record("42", {3, 0}));
    actions.Assault();  // nothing selected yet
    EXPECT_TRUE(s.sent.empty());

    me.SelectTarget(&enemy);
    actions.StartAttack();
    actions.Assault();
    EXPECT_EQ(s.sent, (std::vector<std::string>{R"({"name":"start_attack","args":{"targetId":"42"}})",
                                                R"({"name":"assault","args":{"targetId":"42"}})"}));

    scene::CameraControl::followPositionEnabled = false;
    actions.Respawn();
    EXPECT_EQ(s.sent.back(), R"({"name":"respawn","args":null})");
    EXPECT_TRUE(scene::CameraControl::followPositionEnabled);
}

}  // namespace
