// The control panel of the whole client, headless, against the local server's world: the ATTACK button and
// its key fire at the selected ship until STOP, the armor plate and the special picker reach the server, and
// an ammunition kind dragged onto a quick slot is still there when the game starts again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include <nlohmann/json.hpp>

#include "LocalWorld.h"
#include "hud/ArmorPlateButton.h"
#include "hud/CannonBallsButton.h"
#include "hud/CustomSlots.h"
#include "hud/SpecialButton.h"
#include "hud/StartAttackButton.h"
#include "hud/StopAttackButton.h"
#include "scene/MapEntity.h"
#include "scene/MapProjectile.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "world/ProjectilesNetwork.h"

namespace {

using engine::Vec2;
using localworld::LocalWorld;
using world::PlayersNetwork;

Vec2 CentreOf(const ui::Element& e) {
    ui::Rect r = e.WorldBound();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

class ControlPanelEndToEnd : public LocalWorld {
protected:
    void SetUp() override {
        LocalWorld::SetUp();
        SignIn("Guest", "harbor");
    }
    // The account's map with its ships, faded in.
    void Arrive() {
        ASSERT_TRUE(RunUntil([&] { return Me() && PlayersNetwork::players.size() == 4; }, 3000));
        RunUntil([] { return false; }, 60);
    }
    bool ShotInFlightBy(const std::string& owner) {
        for (const auto& [id, shot] : projectiles->list)
            if (shot && shot->isFlying && shot->ownerId == owner) return true;
        return false;
    }
    // The last command of that name the server took, or null.
    nlohmann::json LastCommand(const std::string& name) {
        nlohmann::json found;
        for (const auto& record : server.Records("command"))
            if (record.value("name", "") == name) found = record;
        return found;
    }
};

TEST_F(ControlPanelEndToEnd, TheAttackButtonAndItsKeyFireAtTheSelectedShipUntilStop) {
    Arrive();
    scene::MapEntity* fisher = PlayersNetwork::Find("103");
    ASSERT_NE(fisher, nullptr);
    Click(At("103"));
    ASSERT_EQ(Me()->currentSelectedTarget.Get(), fisher);

    ClickScreen(CentreOf(*hud::StartAttackButton::button.button));
    ASSERT_TRUE(RunUntil([&] { return ShotInFlightBy("1"); }, 120));
    // the cannon reloads: the button counts it down with a point
    ASSERT_TRUE(RunUntil([&] { return !hud::StartAttackButton::button.counter->Text().empty(); }, 30));
    EXPECT_NE(hud::StartAttackButton::button.counter->Text().find('.'), std::string::npos);
    ASSERT_TRUE(RunUntil([&] { return fisher->hp < fisher->maxHp; }, 120));
    EXPECT_TRUE(hud::StopAttackButton::button.button->EnabledSelf());
    Shot("panel_1_attack");

    ClickScreen(CentreOf(*hud::StopAttackButton::button.button));
    ASSERT_TRUE(RunUntil([&] { return !Me()->isAttacking; }, 60));
    EXPECT_FALSE(hud::StopAttackButton::button.button->EnabledSelf());

    // the attack key does what the button does
    const std::uint32_t hp = fisher->hp;
    PressKey(SDLK_e);
    ASSERT_TRUE(RunUntil([&] { return Me()->isAttacking; }, 60));
    ASSERT_TRUE(RunUntil([&] { return fisher->hp < hp; }, 240));
    PressKey(SDLK_x);
    ASSERT_TRUE(RunUntil([&] { return !Me()->isAttacking; }, 60));
}

TEST_F(ControlPanelEndToEnd, ItemsReachTheServerAndAQuickSlotOutlastsARestart) {
    Arrive();
    // the armor plate goes on; a special from the picker is used up by one
    ClickScreen(CentreOf(*hud::ArmorPlateButton::box->ChildAt(0)));
    ASSERT_TRUE(RunUntil([&] { return (Me()->enabledSpecials & scene::MapEntity::kSpecialArmorPlate) != 0; }, 60));
    const std::int64_t specials = *Me()->items.Find("special_1");
    ASSERT_TRUE(hud::SpecialButton::button.button->EnabledSelf());
    ClickScreen(CentreOf(*hud::SpecialButton::button.button));
    Frame();
    auto* special = Engine().scene.FindObjectOfType<hud::SpecialButton>();
    ASSERT_TRUE(special && special->IsPickerShown());
    ClickScreen(CentreOf(*special->pickerColumn->ChildAt(0)));
    ASSERT_TRUE(RunUntil([&] { return *Me()->items.Find("special_1") == specials - 1; }, 60));
    EXPECT_FALSE(special->IsPickerShown());

    // unfold the bar, open the cannon balls and drag the second kind onto slot 3 (badge 3)
    ClickScreen(CentreOf(*hud::CustomSlots::slots->ChildAt(0)));
    RunUntil([] { return false; }, 40);
    ClickScreen(CentreOf(*hud::CannonBallsButton::button.button));
    Frame();
    auto* ammo = Engine().scene.FindObjectOfType<hud::CannonBallsButton>();
    ASSERT_TRUE(ammo && ammo->IsItemListShown());
    ui::Element* entry = ammo->itemList->ChildAt(1);
    ui::Element* slot = hud::CustomSlots::slots->Q("CustomSlot_2");
    ASSERT_TRUE(entry && slot);
    DragScreen(CentreOf(*entry), CentreOf(*slot));
    ASSERT_TRUE(RunUntil([&] { return !LastCommand("update_custom_slots").is_null(); }, 60));
    const auto stored = nlohmann::json::parse(LastCommand("update_custom_slots")["args"]["json"].get<std::string>());
    EXPECT_EQ(stored["2"], "cannonball_2");
    Shot("panel_2_quick_slot");

    // the game closes and starts again on the same device: the slot comes back with the account record, and a
    // tap uses it
    const std::string token = client->credentials.GetString("token");
    StopClient();
    StartClient(token);
    ASSERT_TRUE(RunUntil([&] { return LoginButton("CONNECT") != nullptr; }, 600)) << "the welcome view";
    ASSERT_NO_FATAL_FAILURE(ConnectFromWelcome());
    ASSERT_EQ(hud::CustomSlots::slotKeys.size(), 9u);
    EXPECT_EQ(hud::CustomSlots::slotKeys[2], "cannonball_2");
    ClickScreen(CentreOf(*hud::CustomSlots::slots->ChildAt(0)));
    RunUntil([] { return false; }, 40);
    ClickScreen(CentreOf(*hud::CustomSlots::slots->Q("CustomSlot_2")));
    ASSERT_TRUE(RunUntil([&] { return Me()->selectedCannonballItem == "cannonball_2"; }, 60));
    Shot("panel_3_after_restart");
}

}  // namespace
