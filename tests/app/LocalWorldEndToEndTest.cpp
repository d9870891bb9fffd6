// The whole client, headless, against the local server's world: signed in through the login screen, clicks
// sail the own ship, select and attack a non-player ship, pick up a treasure and cross the map's edge to the
// next map.
#include <gtest/gtest.h>

#include "LocalWorld.h"
#include "hud/Chat.h"
#include "hud/Settings.h"
#include "scene/MapDamageText.h"
#include "scene/MapGrid.h"
#include "scene/MapProjectile.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "world/ActionsNetwork.h"
#include "world/ProjectilesNetwork.h"
#include "world/WebSocketConnection.h"

namespace {

using engine::Vec2;
using localworld::kHeight;
using localworld::kWidth;
using world::PlayersNetwork;

class LocalWorldEndToEnd : public localworld::LocalWorld {
protected:
    void SetUp() override {
        LocalWorld::SetUp();
        SignIn("Guest", "harbor");
    }
};

TEST_F(LocalWorldEndToEnd, ClicksSailAttackAndPickUpAndTheEdgeLeadsToTheNextMap) {
    // the account's map and its ships: the own sloop, three others, two treasures
    ASSERT_TRUE(RunUntil([&] { return Me() && PlayersNetwork::players.size() == 4 && world::TreasuresNetwork::treasures.size() == 2; }, 3000));
    EXPECT_EQ(world::MapNetwork::mapData.name.value_or(""), "Harbor");
    RunUntil([] { return false; }, 60);  // the ships fade in
    FoldChat();

    // a click on the sea: the tap marker, and the ship sails there at 2.5 units a second
    const Vec2 sea{2.0f, -1.5f};
    Click(sea);
    auto* grid = engine.scene.FindObjectOfType<scene::MapGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->tapMarker && grid->tapMarker->ActiveSelf());
    int clicked = frames;
    ASSERT_TRUE(RunUntil([&] { return Idle() && (Me()->GetTransform().Position() - sea).Length() < 0.02f; }, 150));
    EXPECT_LE(frames - clicked, 60 + 30);  // 2.5 units: 60 frames, and the round trip
    Vec2 onServer;
    world.Inspect([&](devserver::World& w) { onServer = {w.Player().position.x, w.Player().position.y}; });
    EXPECT_LT((onServer - sea).Length(), 0.01f);

    // a click on the Fisher selects it; the attack goes through the command sender with that selection
    ASSERT_TRUE(ClickAndAttack("103"));
    scene::MapEntity* fisher = PlayersNetwork::Find("103");
    bool seenInFlight = false;
    auto watchShots = [&] {
        for (const auto& [id, shot] : projectiles->list)
            if (shot && shot->isFlying && shot->ownerId == "1") seenInFlight = true;
    };
    ASSERT_TRUE(RunUntil([&] { watchShots(); return seenInFlight; }, 120));
    Shot("1_shot_in_flight");
    ASSERT_TRUE(RunUntil([&] { return fisher->hp < fisher->maxHp; }, 120));
    EXPECT_FALSE(engine.scene.FindObjectsOfType<scene::MapDamageText>().empty());
    // the Fisher fires back
    ASSERT_TRUE(RunUntil([&] { return Me()->hp < Me()->maxHp; }, 240));
    Shot("2_exchange_of_fire");
    actions->StopAttack();
    ASSERT_TRUE(RunUntil([&] { return !Me()->isAttacking; }, 60));

    // a click on the treasure sails onto it; resting there picks it up
    const Vec2 treasureAt{6.5f, 0.5f};
    const std::string treasureId = TreasureAt(treasureAt);
    ASSERT_FALSE(treasureId.empty());
    std::uint64_t gold = Me()->gold;
    Click(treasureAt);
    ASSERT_TRUE(RunUntil([&] { return !world::TreasuresNetwork::treasures.count(treasureId); }, 240));
    ASSERT_TRUE(RunUntil([&] { return Me()->gold > gold; }, 30));
    EXPECT_GE(Me()->gold, gold + 100);

    // clicks at the right side of the view until the ship lies in the edge's zone, then the map change
    for (int hop = 0; hop < 4 && Me()->GetTransform().Position().x < 19; ++hop) {
        Vec2 here = ScreenOf(Me()->GetTransform().Position());
        ClickScreen({kWidth - 2.0f, here.y});
        ASSERT_TRUE(RunUntil([&] { return !Idle(); }, 120));  // the route has come
        ASSERT_TRUE(RunUntil([&] { return Idle(); }, 600));
    }
    ASSERT_GE(Me()->GetTransform().Position().x, 19.0f);
    Shot("3_at_the_edge");
    actions->ChangeMap();
    ASSERT_TRUE(RunUntil([&] { return world::MapNetwork::mapData.name.value_or("") == "Coral Bay" && Me(); }, 600));
    EXPECT_LT(Me()->GetTransform().Position().x, -18.0f);
    EXPECT_EQ(PlayersNetwork::players.size(), 3u);  // the own ship, the Raider and the Trader
    RunUntil([] { return false; }, 60);
    Shot("4_next_map");
}

TEST_F(LocalWorldEndToEnd, ALineTypedInTheChatComesBackAndTheSettingsWindowOpensOverTheMap) {
    auto shown = [](hud::Chat& chat) {
        std::u32string text = chat.messagesText->ShownText();
        return std::string(text.begin(), text.end());
    };
    hud::Chat* chat = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        chat = engine.scene.FindObjectOfType<hud::Chat>();
        return chat && shown(*chat).find("captain: ahoy") != std::string::npos;
    }, 600)) << "the global history loads when the socket opens";

    // a click in the input, the typed text and Enter, as the window system delivers them
    ClickElement(*chat->inputField);
    ASSERT_TRUE(chat->inputField->IsFocused());
    Type("ahoy from the client");
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    ASSERT_TRUE(RunUntil([&] { return shown(*chat).find("Guest: ahoy from the client") != std::string::npos; }, 120));
    EXPECT_EQ(chat->inputField->Value(), "");
    Shot("5_chat");

    hud::Settings::Toggle();
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(hud::Settings::IsShown());
    Shot("6_settings");
}

}  // namespace
