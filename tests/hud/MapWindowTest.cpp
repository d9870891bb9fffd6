#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HudSession.h"
#include "MapHudTestScene.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "hud/Map.h"
#include "hud/Build.h"
#include "hud/UICriticalAlert.h"
#include "support/LogCapture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "world/SessionEvents.h"

namespace {

using hud::Map;
using hudtest::MapHudScene;

// Three groups: two starter maps, a guild map above the ship's level and a bonus map.
constexpr const char* kMaps = R"([
  {"id": 1, "name": "Harbor", "level": 1, "groupLevel": 1, "pvp": false, "iconAssetPath": "GUI/maps/harbor"},
  {"id": 2, "name": "Coral Bay", "level": 1, "groupLevel": 1, "pvp": false},
  {"id": 61, "name": "Skull Reef", "level": 10, "groupLevel": 2, "pvp": true, "guildId": 5, "Guild": {"id": 5, "tag": "TDR"}},
  {"id": 62, "name": "Ember Isle", "level": 3, "groupLevel": 2, "pvp": true, "guildId": 0,
   "iconAssetPath": "../../../etc/passwd"},
  {"id": 90, "name": "Trinity", "level": 1, "groupLevel": 3, "pvp": false, "isCustom": 1, "itemId": "map_trinity"}
])";

devserver::HttpReply Json(std::string body, int status = 200) {
    devserver::HttpReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// "{"1":1,"2":0,...}" with the first `owned` of `count` pieces owned.
std::string Pieces(int count, int owned) {
    std::string text = "{";
    for (int k = 1; k <= count; ++k) text += (k > 1 ? "," : "") + ("\"" + std::to_string(k) + "\":" + (k <= owned ? "1" : "0"));
    return text + "}";
}

std::string MyList(const std::string& pieces) {
    nlohmann::json record = {{"id", 1}, {"playerId", 42}, {"mapId", 90}, {"pieces", pieces}};
    return nlohmann::json({{"tag", "ok"}, {"message", nlohmann::json::array({record})}}).dump();
}

class MapWindowTest : public hudtest::LocalServerTest {
protected:
    struct Scene : MapHudScene {
        hud::UICriticalAlert* alert = nullptr;
        Map* window = nullptr;
        Scene() {
            alert = &AddDocumentUnit<hud::UICriticalAlert>("UICriticalAlert", hud::kAlertSortOrder);
            window = &AddUnit<Map>();
        }
        std::vector<ui::Element*> Rows() {
            std::vector<ui::Element*> rows;
            for (int i = 0; i < window->mapGrid->ChildCount(); ++i) rows.push_back(window->mapGrid->ChildAt(i));
            return rows;
        }
        ui::Element* Tile(int row, int column) { return Rows()[static_cast<std::size_t>(row)]->ChildAt(column); }
        static std::vector<std::string> Texts(ui::Element* tile) {
            std::vector<std::string> texts;
            for (auto* label : tile->QueryAll<ui::Label>()) texts.push_back(label->Text());
            return texts;
        }
    };

    bool OpenAndLoad(Scene& s, hudtest::HudSession& line) {
        s.window->Open();
        return line.RunUntil([&] { return !s.window->maps.empty(); });
    }
};

TEST_F(MapWindowTest, TheGridGroupsTheServersMapsAndMarksWhatTheShipCanReach) {
    Scene s;
    hudtest::HudSession line(s.scene, *server);
    server->SetReply("/maps", Json(kMaps));
    auto& ship = s.LocalShip({0, 0}, 2, 5);
    ship.items = {{"special_5", 3}};
    auto later = std::make_shared<ui::Element>();  // a unit built after the window
    s.Root().Add(later);
    ASSERT_TRUE(OpenAndLoad(s, line));
    EXPECT_GT(s.Root().IndexOf(s.window->container.get()), s.Root().IndexOf(later.get())) << "drawn over the HUD";

    auto requests = server->Records("request");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["path"], "/maps");
    EXPECT_FALSE(requests[0]["headers"].contains("X-API-KEY")) << "the map list goes without the token";
    EXPECT_FALSE(requests[0]["headers"].contains("x-api-key"));

    ASSERT_EQ(s.Rows().size(), 3u);
    EXPECT_EQ(s.Rows()[0]->ChildCount(), 2);
    EXPECT_EQ(s.Rows()[1]->ChildCount(), 2);
    EXPECT_EQ(s.Rows()[0]->Style().GetMarginBottom(), ui::Length::Px(0));
    EXPECT_EQ(s.Rows()[1]->Style().GetMarginBottom(), ui::Length::Px(6));

    // an icon instead of the name; the current map bold with its ring; PvE on starter maps
    ui::Element* harbor = s.Tile(0, 0);
    EXPECT_NE(harbor->Q<ui::Image>(), nullptr);
    EXPECT_EQ(Scene::Texts(harbor), std::vector<std::string>{"PvE"});
    ui::Element* coral = s.Tile(0, 1);
    EXPECT_EQ(Scene::Texts(coral), (std::vector<std::string>{"Coral Bay", "PvE"}));
    EXPECT_EQ(coral->Q<ui::Label>()->Style().GetFontStyle(), ui::FontStyle::Bold);
    EXPECT_NE(coral->Q<ui::Image>(), nullptr) << "the ring over the current map";
    // guild maps: the owner's tag or "-"; above the ship's level the tile does not react
    ui::Element* skull = s.Tile(1, 0);
    EXPECT_EQ(Scene::Texts(skull), (std::vector<std::string>{"Skull Reef", "TDR"}));
    EXPECT_EQ(skull->Q<ui::Label>()->Style().GetFontStyle(), ui::FontStyle::Normal);
    EXPECT_FALSE(skull->EnabledSelf());
    ui::Element* ember = s.Tile(1, 1);
    EXPECT_EQ(Scene::Texts(ember), (std::vector<std::string>{"Ember Isle", "-"})) << "an unsafe icon path shows the name";
    EXPECT_TRUE(ember->EnabledSelf());
    EXPECT_EQ(Scene::Texts(s.Tile(2, 0)), std::vector<std::string>{"Trinity"}) << "a bonus map has no labels";
    EXPECT_EQ(s.window->teleportScrollsRow.value->Text(), "<b>3</b>");

    s.Render();
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-world-map", &file));
}

TEST_F(MapWindowTest, APressTeleportsAndClosesAndAJoinClosesTheWindow) {
    Scene s;
    hudtest::HudSession line(s.scene, *server);
    s.window->actionsNetwork = line.actions;
    server->SetReply("/maps", Json(kMaps));
    ASSERT_TRUE(line.Open());
    s.LocalShip({0, 0}, 2, 5);  // after the open, which resets the world
    ASSERT_TRUE(OpenAndLoad(s, line));
    s.Render();
    s.Click(*s.Tile(1, 1));
    auto command = line.LastCommand(1);
    EXPECT_EQ(command["name"], "start_teleport_to_map");
    EXPECT_EQ(command["args"], (nlohmann::json{{"mapId", "62"}}));
    EXPECT_FALSE(s.window->IsOpen());

    // a tile above the ship's level sends nothing
    s.window->Open();
    ASSERT_TRUE(line.RunUntil([&] { return s.window->mapGrid->ChildCount() == 3; }));
    s.Render();
    s.Click(*s.Tile(1, 0));
    s.Frames(10);
    EXPECT_EQ(server->Records("command").size(), 1u);
    EXPECT_TRUE(s.window->IsOpen());

    // the session closes the window after every join, with the bonus map's dialog
    s.Click(*s.Tile(2, 0));
    EXPECT_NE(s.window->detailDialog.window->Style().GetDisplay(), ui::DisplayStyle::None);
    world::SessionEvents::worldMapCloseRequested.Raise();
    EXPECT_FALSE(s.window->IsOpen());
    EXPECT_EQ(s.window->detailDialog.window->Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_EQ(server->Records("command").size(), 1u) << "a bonus map's tile never teleports";
}

TEST_F(MapWindowTest, AFailedListKeepsTheGridAndOpeningWithoutAShipDoesNotFail) {
    Scene s;
    hudtest::HudSession line(s.scene, *server);
    server->SetReply("/maps", Json(kMaps));
    ASSERT_TRUE(OpenAndLoad(s, line));
    // no local ship: no current map, only level-0 maps would react
    EXPECT_EQ(s.Rows().size(), 3u);
    EXPECT_FALSE(s.Tile(0, 0)->EnabledSelf());
    EXPECT_EQ(s.window->teleportScrollsRow.value->Text(), "<b>0</b>");

    testsupport::LogCapture log;
    server->SetReply("/maps", Json(R"({"tag":"error","message":"down"})", 503));
    Map::RequestRefresh();
    ASSERT_TRUE(line.RunUntil([&] { return log.Count(engine::LogLevel::Error) > 0; }));
    EXPECT_TRUE(log.Contains("Map list failed: HTTP 503")) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(s.Rows().size(), 3u);

    server->SetReply("/maps", Json("[{\"id\": \"not a number\"}]"));
    log.Clear();
    Map::RequestRefresh();
    ASSERT_TRUE(line.RunUntil([&] { return log.Count(engine::LogLevel::Error) > 0; }));
    EXPECT_EQ(s.Rows().size(), 3u);
}

TEST_F(MapWindowTest, TheBonusMapDialogShowsThePiecesAndClaimsOnlyWhenAllAreOwned) {
    Scene s;
    hudtest::HudSession line(s.scene, *server);
    server->SetReply("/maps", Json(kMaps));
    server->SetReply("/bonus-maps/my-list", Json(MyList(Pieces(64, 63))));
    auto& ship = s.LocalShip({0, 0}, 2, 5);
    ASSERT_TRUE(OpenAndLoad(s, line));
    s.Render();
    s.Click(*s.Tile(2, 0));
    auto& dialog = s.window->detailDialog;
    EXPECT_EQ(dialog.title->Text(), "Trinity");
    auto claimButton = [&]() -> ui::Button* {
        auto buttons = dialog.content->QueryAll<ui::Button>();
        return buttons.size() == 2 ? buttons[0] : nullptr;
    };
    ASSERT_TRUE(line.RunUntil([&] { return claimButton() != nullptr; }));
    auto requests = server->Records("request");
    EXPECT_EQ(requests.back()["query"]["mapId"], "90");
    EXPECT_EQ(requests.back()["headers"]["X-API-KEY"], hudtest::HudSession::kToken);

    auto texts = Scene::Texts(dialog.content.get());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "63 / 64"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), " 0x"), texts.end());
    EXPECT_FALSE(claimButton()->EnabledSelf());
    ui::Button* enter = dialog.content->QueryAll<ui::Button>()[1];
    EXPECT_FALSE(enter->EnabledSelf()) << "no map item, no entry";
    s.Render(3);
    ASSERT_TRUE(s.view.SavePng("hud-bonus-map-dialog"));
    std::weak_ptr<const ui::ImageSource> firstPicture;
    for (auto* image : dialog.content->QueryAll<ui::Image>())
        if (image->GetImage() && image->GetImage()->Size().x == 512) firstPicture = image->GetImage();
    ASSERT_FALSE(firstPicture.expired());

    // all pieces and one map item: the claim and the entry open
    ship.items = {{"map_trinity", 1}};
    server->SetReply("/bonus-maps/my-list", Json(MyList(Pieces(64, 64))));
    s.window->ShowBonusMapDetail(s.window->maps[4]);
    ASSERT_TRUE(line.RunUntil([&] { return claimButton() != nullptr; }));
    EXPECT_TRUE(claimButton()->EnabledSelf());
    EXPECT_TRUE(dialog.content->QueryAll<ui::Button>()[1]->EnabledSelf());
    EXPECT_TRUE(firstPicture.expired()) << "the pieces picture goes with the dialog that showed it";

    // a refused claim shows the server's message and keeps the dialog as it is
    server->SetReply("/bonus-maps/claim", Json(R"({"tag":"error","message":"Not all pieces"})", 400));
    const std::size_t listsBefore = server->Records("request").size();
    claimButton()->Click();
    ASSERT_TRUE(line.RunUntil([&] { return !hudtest::HudScene::TextsOf(*s.alert).empty(); }));
    EXPECT_EQ(hudtest::HudScene::TextsOf(*s.alert), "Alert|Not all pieces|OK");
    s.Frames(10);
    EXPECT_EQ(server->Records("request").size(), listsBefore + 1) << "no reload after a refused claim";

    // an accepted claim reloads the dialog from the server
    server->SetReply("/bonus-maps/claim", Json(R"({"tag":"ok","message":"Claimed"})"));
    claimButton()->Click();
    ASSERT_TRUE(line.RunUntil([&] { return server->Records("request").size() == listsBefore + 3; }));
    auto last = server->Records("request");
    EXPECT_EQ(last[listsBefore + 1]["form"]["mapId"], "90");
    EXPECT_EQ(last[listsBefore + 2]["path"], "/bonus-maps/my-list");
}

TEST_F(MapWindowTest, TheCurrentGroupIsScrolledIntoView) {
    Scene s;
    hudtest::HudSession line(s.scene, *server);
    nlohmann::json maps = nlohmann::json::array();
    for (int group = 1; group <= 12; ++group)
        maps.push_back({{"id", group}, {"name", "Map " + std::to_string(group)}, {"groupLevel", group}, {"pvp", true}});
    server->SetReply("/maps", Json(maps.dump()));
    s.LocalShip({0, 0}, 9, 5);
    ASSERT_TRUE(OpenAndLoad(s, line));
    s.Render(10);  // the scroll waits 100 ms
    EXPECT_EQ(s.window->mapScroll->ScrollOffset().y, (12 - 9) * 90.0f);

    // a ship on a map the list does not hold: rows x 90, as far as the view goes
    s.window->Close();
    scene::ShipRegistry::myLocalMapEntity->mapId = 99;
    s.window->maps.clear();
    ASSERT_TRUE(OpenAndLoad(s, line));
    s.Render(10);
    const float end = s.window->mapScroll->ScrollOffset().y;
    EXPECT_GT(end, 3 * 90.0f);
    s.window->mapScroll->SetScrollOffset({0, 12 * 90.0f});
    EXPECT_EQ(s.window->mapScroll->ScrollOffset().y, end);
}

TEST(MapPiecesTest, OwnedPiecesAreReadFromTheRecordsObject) {
    struct Case {
        const char* text;
        std::vector<bool> owned;
    };
    for (const Case& c : {Case{R"({"1":1,"2":0,"3":"1"})", {true, false, true}},
                          {R"({"2":1,"1":"0"})", {false, true}},
                          {R"({"1":true,"2":1.0,"3":"yes"})", {false, false, false}},
                          {R"({"1":1,"7":1})", {true, false}},
                          {"[1,3]", {}},
                          {"", {}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Map::ParseOwnedPieces(c.text), c.owned);
    }
}

TEST(MapPiecesTest, EachOwnedPieceFillsItsBlockFromTheTopLeftAndTheCountIsBounded) {
    MapHudScene s;
    auto sprites = s.view.Assets().LoadAllSprites(Map::kPiecesSpritesPath);
    ASSERT_EQ(sprites.size(), 64u);
    // pieces 1, 10 and 64 owned, and more pieces than blocks or sprites
    std::vector<bool> owned(100, false);
    owned[0] = owned[9] = owned[63] = owned[80] = true;
    auto picture = Map::ComposePieces(owned, sprites);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 512);
    EXPECT_EQ(picture->Height(), 512);
    // the centre of piece k's block, counted from the top left
    auto alphaAt = [&](int piece) {
        const int i = piece - 1;
        return picture->GetPixel((i % 8) * 64 + 32, (i / 8) * 64 + 32).a;
    };
    for (int piece : {1, 10, 64}) {
        SCOPED_TRACE(piece);
        EXPECT_GE(alphaAt(piece), 250);
    }
    for (int piece : {2, 9, 57}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(alphaAt(piece), 0);
    }
    // a block holds its sprite's own pixels
    const auto& ten = *sprites[9];
    EXPECT_EQ(picture->GetPixel(9 % 8 * 64 + 3, 9 / 8 * 64 + 3),
              ten.texture->GetPixel(static_cast<int>(ten.rect.x) + 3, static_cast<int>(ten.rect.y) + 3));
}

}  // namespace
