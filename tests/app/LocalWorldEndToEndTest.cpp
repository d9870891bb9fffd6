// The whole client, headless, against the local server's world: signed in through the login screen, clicks
// sail the own ship, select and attack a non-player ship, pick up a treasure and cross the map's edge to the
// next map.
#include <gtest/gtest.h>

#include <cmath>

#include "LocalWorld.h"
#include "hud/Chat.h"
#include "hud/Map.h"
#include "hud/MapSwitch.h"
#include "hud/MiniMap.h"
#include "hud/Settings.h"
#include "scene/MapDamageText.h"
#include "scene/MapGrid.h"
#include "scene/MapProjectile.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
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

// A click lands on a whole pixel.
Vec2 Whole(Vec2 screen) { return {std::floor(screen.x), std::floor(screen.y)}; }

Vec2 CentreOf(const ui::Element& e) {
    ui::Rect r = e.WorldBound();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST_F(LocalWorldEndToEnd, ClicksSailAttackAndPickUpAndTheEdgeLeadsToTheNextMap) {
    // the account's map and its ships: the own sloop, three others, two treasures
    ASSERT_TRUE(RunUntil([&] { return Me() && PlayersNetwork::players.size() == 4 && world::TreasuresNetwork::treasures.size() == 2; }, 3000));
    EXPECT_EQ(world::MapNetwork::mapData.name.value_or(""), "Harbor");
    RunUntil([] { return false; }, 60);  // the ships fade in
    FoldChat();

    // a click on the sea: the tap marker, and the ship sails there at 2.5 units a second; the click lands on a
    // whole pixel, so the target is the world point under it
    const Vec2 seaScreen = Whole(ScreenOf({2.0f, -1.5f}));
    const Vec2 sea = engine.scene.MainCamera()->ScreenToWorld(seaScreen);
    ClickScreen(seaScreen);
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
    // the minimap covers the treasure from here: closer first, until it shows on open sea
    ASSERT_TRUE(SailIntoView(treasureAt));
    Click(treasureAt);
    ASSERT_TRUE(RunUntil([&] { return !world::TreasuresNetwork::treasures.count(treasureId); }, 240));
    ASSERT_TRUE(RunUntil([&] { return Me()->gold > gold; }, 30));
    EXPECT_GE(Me()->gold, gold + 100);

    // clicks at the right side of the view, above the rulers' pan button there, until the ship lies in the
    // edge's zone; then the change-map button that the edge shows
    for (int hop = 0; hop < 4 && Me()->GetTransform().Position().x < 19; ++hop) {
        Vec2 here = ScreenOf(Me()->GetTransform().Position());
        ClickScreen({kWidth - 2.0f, here.y - 48.0f});
        ASSERT_TRUE(RunUntil([&] { return !Idle(); }, 120));  // the route has come
        ASSERT_TRUE(RunUntil([&] { return Idle(); }, 600));
    }
    ASSERT_GE(Me()->GetTransform().Position().x, 19.0f);
    Shot("3_at_the_edge");
    auto* mapSwitch = engine.scene.FindObjectOfType<hud::MapSwitch>();
    ASSERT_NE(mapSwitch, nullptr);
    ui::Button& changeMap = *mapSwitch->buttonState->button;
    ASSERT_EQ(changeMap.Style().GetVisibility(), ui::Visibility::Visible);
    ClickScreen(CentreOf(changeMap));
    ASSERT_TRUE(RunUntil([&] { return world::MapNetwork::mapData.name.value_or("") == "Coral Bay" && Me(); }, 600));
    EXPECT_LT(Me()->GetTransform().Position().x, -18.0f);
    EXPECT_EQ(PlayersNetwork::players.size(), 3u);  // the own ship, the Raider and the Trader
    RunUntil([] { return false; }, 60);
    Shot("4_next_map");
}

TEST_F(LocalWorldEndToEnd, TheMinimapFollowsTheMapAndTheWorldMapTeleportsToTheOtherMap) {
    ASSERT_TRUE(RunUntil([&] { return Me() && PlayersNetwork::players.size() == 4 && world::TreasuresNetwork::treasures.size() == 2; }, 3000));
    // the minimap holds an icon per ship, treasure and island of the map
    EXPECT_EQ(hud::MiniMap::ownShipLayer->ChildCount(), 1);
    EXPECT_EQ(hud::MiniMap::npcLayer->ChildCount(), 3);
    EXPECT_EQ(hud::MiniMap::treasureLayer->ChildCount(), 2);
    EXPECT_EQ(hud::MiniMap::mapObjectLayer->ChildCount(), 5);

    // the own ship's icon sails with the ship
    FoldChat();
    const Vec2 seaScreen = Whole(ScreenOf({-3.0f, 2.0f}));
    const Vec2 sea = engine.scene.MainCamera()->ScreenToWorld(seaScreen);
    ClickScreen(seaScreen);
    ASSERT_TRUE(RunUntil([&] { return !Idle(); }, 120));
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 240));
    ui::Image& icon = *hud::MiniMap::playersIcons.at("1");
    const Vec2 expected = hud::MiniMap::WorldToMiniMap(Me()->GetTransform().Position());
    const float half = hud::MiniMap::IconPixelSize().x / 2;
    EXPECT_NEAR(icon.Style().GetLeft()->value + half, expected.x, 0.01f);
    EXPECT_NEAR(icon.Style().GetTop()->value + half, expected.y, 0.01f);
    EXPECT_LT((Me()->GetTransform().Position() - sea).Length(), 0.05f);
    Shot("5_minimap");

    // the world-map button opens the window with the world's maps; the other map's tile teleports there
    auto* worldMap = engine.scene.FindObjectOfType<hud::Map>();
    ASSERT_NE(worldMap, nullptr);
    ui::Element* mapButton = nullptr;
    for (auto* button : hud::MiniMap::frameOverlay->QueryAll<ui::Button>())
        if (button->WorldBound().y > hud::MiniMap::mapArea->WorldBound().y + 100) mapButton = button;
    ASSERT_NE(mapButton, nullptr);
    ClickScreen(CentreOf(*mapButton));
    ASSERT_TRUE(worldMap->IsOpen());
    ASSERT_TRUE(RunUntil([&] { return worldMap->maps.size() == 3; }, 600));
    RunUntil([] { return false; }, 10);
    Shot("6_world_map");
    ClickScreen(CentreOf(*worldMap->mapGrid->ChildAt(0)->ChildAt(1)));
    ASSERT_TRUE(RunUntil([&] { return world::MapNetwork::mapData.name.value_or("") == "Coral Bay" && Me(); }, 600));
    EXPECT_FALSE(worldMap->IsOpen());
    auto commands = server.Records("command");
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back()["name"], "start_teleport_to_map");
    EXPECT_EQ(commands.back()["args"]["mapId"], "2");
    // the minimap was refitted and filled again for the new map
    ASSERT_TRUE(RunUntil([&] { return hud::MiniMap::npcLayer->ChildCount() == 2; }, 120));
    EXPECT_EQ(hud::MiniMap::mapObjectLayer->ChildCount(), 4);
    RunUntil([] { return false; }, 30);
    Shot("7_teleported");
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
    Shot("8_chat");

    // the minimap's button on its right edge opens the settings window over the map; its close button closes it
    ui::Element* settingsButton = nullptr;
    for (auto* button : hud::MiniMap::frameOverlay->QueryAll<ui::Button>())
        if (!settingsButton || button->WorldBound().x > settingsButton->WorldBound().x) settingsButton = button;
    ASSERT_NE(settingsButton, nullptr);
    ClickElement(*settingsButton);
    RunUntil([] { return false; }, 5);
    ASSERT_TRUE(hud::Settings::IsShown());
    Shot("8_settings");
    ClickElement(*hud::Settings::window->Q<ui::Button>());
    EXPECT_FALSE(hud::Settings::IsShown());
}

}  // namespace
