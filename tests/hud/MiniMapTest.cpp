#include <gtest/gtest.h>

#include <string>

#include "MapHudTestScene.h"
#include "engine/Transform.h"
#include "hud/Build.h"
#include "hud/MiniMap.h"
#include "world/SessionEvents.h"
#include "world/WebSocketConnection.h"
#include "scene/CameraControl.h"
#include "scene/MapEvents.h"
#include "scene/MapState.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/MapNetwork.h"

namespace {

using hud::MiniMap;
using hudtest::MapHudScene;
using scene::MapEvents;

struct MiniMapScene : MapHudScene {
    world::MapNetwork* map = nullptr;
    MiniMap* unit = nullptr;

    explicit MiniMapScene(float gridSize = 100) {
        scene::MapState::gridSize = gridSize;
        map = &scene.CreateObject("Map").AddComponent<world::MapNetwork>();
        map->mapName = "Coral Bay";
        map->waterColor = {0.12f, 0.35f, 0.55f, 1};
        unit = &AddUnit<MiniMap>();
        unit->mapNetwork = map;
        map->FitMiniMap();
    }
    static ui::Color Tint(const ui::Element& icon) { return *icon.Style().GetBackgroundImageTint(); }
};

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(MiniMapTest, WorldAndMinimapPointsMapBothWaysAcrossTheMap) {
    MiniMapScene s(100);
    EXPECT_NEAR(MiniMap::MiniMapRatio, 51.62f, 0.01f);
    EXPECT_NEAR(MiniMap::MiniMapOneUnitPixelSize, 1.937f, 0.001f);
    ExpectNear(MiniMap::WorldToMiniMap({0, 0}), {96.86f, 96.86f});
    ExpectNear(MiniMap::WorldToMiniMap({-50, 50}), {0, 0});
    ExpectNear(MiniMap::WorldToMiniMap({50, -50}), {193.72f, 193.72f});

    // a press on the water looks at the world point under it, and stops the camera following the ship
    for (engine::Vec2 world : {engine::Vec2{0, 0}, {-49.5f, 49.5f}, {12.25f, -30}, {50, -50}}) {
        SCOPED_TRACE(world.x);
        scene::CameraControl::followPositionEnabled = true;
        s.unit->CenterCameraAt(MiniMap::WorldToMiniMap(world));
        EXPECT_FALSE(scene::CameraControl::followPositionEnabled);
        ExpectNear(s.camera->GetTransform().Position(), world, 0.001f);
    }

    // a smaller map: the same area holds fewer units
    scene::MapState::gridSize = 40;
    s.map->FitMiniMap();
    EXPECT_NEAR(MiniMap::MiniMapOneUnitPixelSize, 193.72f / 40, 0.001f);
    ExpectNear(MiniMap::WorldToMiniMap({-20, 20}), {0, 0});
}

TEST(MiniMapTest, ShipIconsKeepTheirLayerColourAndHiddenRuleAndIgnoreRepeats) {
    MiniMapScene s(100);
    MapEvents::shipIconAdded.Raise("1", {0, 0}, false, true, false);
    MapEvents::shipIconAdded.Raise("101", {4, 2}, true, false, false);
    MapEvents::shipIconAdded.Raise("7", {-4, -2}, false, false, true);
    ASSERT_EQ(MiniMap::playersIcons.size(), 3u);
    EXPECT_EQ(MiniMap::ownShipLayer->ChildCount(), 1);
    EXPECT_EQ(MiniMap::npcLayer->ChildCount(), 1);
    EXPECT_EQ(MiniMap::playerLayer->ChildCount(), 1);
    EXPECT_EQ(MiniMapScene::Tint(*MiniMap::playersIcons["1"]), (ui::Color{0, 1, 0, 1}));
    EXPECT_EQ(MiniMapScene::Tint(*MiniMap::playersIcons["101"]), (ui::Color{1, 0.6470588f, 0, 1}));
    EXPECT_EQ(MiniMapScene::Tint(*MiniMap::playersIcons["7"]), (ui::Color{1, 0, 0, 1}));
    EXPECT_EQ(MiniMap::playersIcons["7"]->Style().GetOpacity(), 0.0f) << "an invisible player";

    // the icon sits centred on the ship: 2.5 units wide
    ui::Image& me = *MiniMap::playersIcons["1"];
    const float size = 2.5f * MiniMap::MiniMapOneUnitPixelSize;
    EXPECT_NEAR(me.Style().GetLeft()->value, 96.86f - size / 2, 0.01f);
    EXPECT_NEAR(me.Style().GetWidth()->value, size, 0.01f);

    // a repeated add changes nothing, whatever it says
    MapEvents::shipIconAdded.Raise("101", {30, 30}, false, false, true);
    EXPECT_EQ(MiniMap::npcLayer->ChildCount(), 1);
    EXPECT_EQ(MiniMap::playerLayer->ChildCount(), 1);

    // moves re-place the icon and apply the hidden rule to any layer; unknown ids are ignored
    MapEvents::shipIconMoved.Raise("7", {-50, 50}, false);
    EXPECT_EQ(MiniMap::playersIcons["7"]->Style().GetOpacity(), 1.0f);
    EXPECT_NEAR(MiniMap::playersIcons["7"]->Style().GetTop()->value, -size / 2, 0.01f);
    MapEvents::shipIconMoved.Raise("101", {4, 2}, true);
    EXPECT_EQ(MiniMap::playersIcons["101"]->Style().GetOpacity(), 0.0f);
    MapEvents::shipIconMoved.Raise("nobody", {0, 0}, false);
    MapEvents::shipIconRemoved.Raise("nobody", false, false);

    MapEvents::shipIconRemoved.Raise("101", true, false);
    EXPECT_EQ(MiniMap::npcLayer->ChildCount(), 0);
    EXPECT_EQ(MiniMap::playersIcons.count("101"), 0u);
    MapEvents::shipIconsCleared.Raise();
    EXPECT_TRUE(MiniMap::playersIcons.empty());
    EXPECT_EQ(MiniMap::ownShipLayer->ChildCount() + MiniMap::playerLayer->ChildCount(), 0);
}

TEST(MiniMapTest, IslandIconsShowTheirOwnPictureOrTheFallbackAndTreasuresGold) {
    MiniMapScene s(40);
    MapEvents::mapObjectIconAdded.Raise("1", "o2", 4, -3, 2, 2);
    MapEvents::mapObjectIconAdded.Raise("2", "no-such-island", -10, 10, 2, 2);
    MapEvents::mapObjectIconAdded.Raise("3", "../../GUI/gui_v2_atlas", 10, 10, 2, 2);
    MapEvents::mapObjectIconAdded.Raise("1", "rock", 0, 0, 9, 9);
    ASSERT_EQ(MiniMap::mapObjectLayer->ChildCount(), 3);
    // the size is the island's world size times 1.4
    EXPECT_NEAR(MiniMap::objectsIcons["1"]->Style().GetWidth()->value, 2 * 1.4f * 193.72f / 40, 0.01f);
    s.Render();
    auto centre = [&](const std::string& id) {
        ui::Rect r = MiniMap::objectsIcons[id]->WorldBound();
        return s.view.Pixel(r.x + r.width / 2, r.y + r.height / 2);
    };
    using testsupport::HeadlessPanel;
    const ui::Color o1 = HeadlessPanel::Hex(0xc2a25a), o2 = HeadlessPanel::Hex(0x8fae5a);
    EXPECT_TRUE(HeadlessPanel::Near(centre("1"), o2)) << HeadlessPanel::Show(centre("1"));
    EXPECT_TRUE(HeadlessPanel::Near(centre("2"), o1)) << "a missing name shows the default island";
    EXPECT_TRUE(HeadlessPanel::Near(centre("3"), o1)) << "so does a name that is no safe path";

    MapEvents::treasureIconAdded.Raise("t1", 1, 1);
    MapEvents::treasureIconAdded.Raise("t1", 5, 5);
    ASSERT_EQ(MiniMap::treasureLayer->ChildCount(), 1);
    EXPECT_EQ(MiniMapScene::Tint(*MiniMap::treasuresIcons["t1"]), (ui::Color{1, 0.8431373f, 0, 1}));
    MapEvents::treasureIconRemoved.Raise("t1");
    EXPECT_EQ(MiniMap::treasureLayer->ChildCount(), 0);
    MapEvents::mapObjectIconsCleared.Raise();
    EXPECT_TRUE(MiniMap::objectsIcons.empty());
}

TEST(MiniMapTest, TheViewFrameShowsWhatTheCameraSeesAndNothingMovesItBeforeTheMinimapWakes) {
    {
        hudtest::MapHudScene before;
        MiniMap::MoveViewportFrame({1, 1});
        EXPECT_EQ(MiniMap::viewportFrame, nullptr);
    }
    MiniMapScene s(100);
    s.Render();
    s.camera->GetTransform().SetPosition({10, -5});
    MapEvents::viewportMoved.Raise({10, -5});
    auto& style = MiniMap::viewportFrame->Style();
    const float h = 2 * 10 * MiniMap::MiniMapOneUnitPixelSize;
    const float w = h * 1280 / 720;
    EXPECT_NEAR(style.GetHeight()->value, h, 0.01f);
    EXPECT_NEAR(style.GetWidth()->value, w, 0.01f);
    const engine::Vec2 p = MiniMap::WorldToMiniMap({10, -5});
    EXPECT_NEAR(style.GetLeft()->value, p.x + 46.98f - w / 2, 0.01f);
    EXPECT_NEAR(style.GetTop()->value, p.y + 46.98f - h / 2, 0.01f);
    // after a fit the frame is the frame's last child, above the overlay
    ASSERT_GT(MiniMap::miniMapFrame->ChildCount(), 0);
    EXPECT_EQ(MiniMap::miniMapFrame->ChildAt(MiniMap::miniMapFrame->ChildCount() - 1), MiniMap::viewportFrame.get());
}

TEST(MiniMapTest, ACameraEnabledAfterTheMinimapWokeStillGetsItsViewFrame) {
    hudtest::HudScene s;  // no camera yet, as while the scene's objects wake
    s.AddUnit<MiniMap>();
    auto& camera = s.scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 10;
    s.Frames();
    MapEvents::viewportMoved.Raise({0, 0});
    EXPECT_NEAR(MiniMap::viewportFrame->Style().GetHeight()->value, 20 * MiniMap::MiniMapOneUnitPixelSize, 0.01f);
}

TEST(MiniMapTest, ADestroyedMinimapHearsNothingAndItsElementsReachNobody) {
    MiniMapScene s(100);
    s.Render();
    auto frame = MiniMap::miniMapFrame;
    ui::Rect area = MiniMap::mapArea->WorldBound();
    s.scene.Destroy(s.unit);
    s.Frames();
    EXPECT_FALSE(MapEvents::shipIconAdded.HasHandlers());
    EXPECT_FALSE(world::WebSocketConnection::profileLoaded.HasHandlers());
    EXPECT_FALSE(world::MapNetwork::miniMapFitRequested.HasHandlers());
    // its elements are still in the document: a press and the readout's schedule find no one to call
    scene::CameraControl::followPositionEnabled = true;
    s.PressAt({area.x + 10, area.y + 10});
    s.Render(40);
    EXPECT_TRUE(scene::CameraControl::followPositionEnabled);
}

TEST(MiniMapTest, TheReadoutNamesTheMapAndTheOwnShipsCellFromTheTopLeft) {
    MiniMapScene s(100);
    auto& ship = s.LocalShip({-49.5f, 49.5f});
    s.Render(40);  // past the 500 ms refresh
    EXPECT_EQ(s.unit->locationLabels->nameLabel->Text(), "Coral Bay");
    EXPECT_EQ(s.unit->locationLabels->coordinateLabel->Text(), "0 AA");
    ship.GetTransform().SetPosition({0.2f, -0.2f});
    s.Render(40);
    EXPECT_EQ(s.unit->locationLabels->coordinateLabel->Text(), "50 BY");  // row 50
}

TEST(MiniMapTest, APressOrDragOnTheWaterMovesTheCamera) {
    MiniMapScene s(100);
    s.Render();
    ui::Rect area = MiniMap::mapArea->WorldBound();
    s.PressAt({area.x + area.width / 2, area.y + area.height / 2});
    EXPECT_FALSE(scene::CameraControl::followPositionEnabled);
    ExpectNear(s.camera->GetTransform().Position(), {0, 0}, 0.05f);
    ui::PointerInput drag;
    drag.position = {area.x + area.width / 4, area.y + area.height / 4};
    s.Panel().PointerMove(drag);
    ExpectNear(s.camera->GetTransform().Position(), {-25, 25}, 0.05f);
    s.ReleaseAt(drag.position);
    drag.position = {area.x + area.width * 0.75f, area.y + area.height * 0.75f};
    s.Panel().PointerMove(drag);
    SCOPED_TRACE("a move without a press looks nowhere");
    ExpectNear(s.camera->GetTransform().Position(), {-25, 25}, 0.05f);
}

}  // namespace

namespace {

TEST(MapHudScreenshotTest, TheMapUnitsDrawTogetherOnTheInterfaceRoot) {
    hudtest::MapHudScene s;
    scene::MapState::gridSize = 40;
    auto& map = s.scene.CreateObject("Map").AddComponent<world::MapNetwork>();
    map.mapName = "Coral Bay";
    map.waterColor = {0.12f, 0.35f, 0.55f, 1};
    hud::BuildContext context;
    context.uiRoot = s.uiRoot;
    context.map = &map;
    hud::Build(context);
    s.camera->GetTransform().SetPosition({-6, 4});
    map.FitMiniMap();
    s.LocalShip({-6, 4});
    MapEvents::shipIconAdded.Raise("1", {-6, 4}, false, true, false);
    MapEvents::shipIconAdded.Raise("101", {-2, 6}, true, false, false);
    MapEvents::shipIconAdded.Raise("102", {8, -10}, true, false, false);
    MapEvents::shipIconAdded.Raise("7", {12, 12}, false, false, false);
    MapEvents::treasureIconAdded.Raise("t1", 3, -4);
    MapEvents::mapObjectIconAdded.Raise("1", "o2", 4, -3, 2, 2);
    MapEvents::mapObjectIconAdded.Raise("2", "rock", -12, -8, 3, 3);
    MapEvents::mapEdgeEntered.Raise();
    world::SessionEvents::mapSwitched.Raise("Coral Bay", false);
    // the camera's step after a laid-out frame places the view frame on the water
    s.Render();
    s.Frames(2);
    s.Render(40);
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-map-units", &file));

    using testsupport::HeadlessPanel;
    // the own ship's green dot on the water, the view frame's white edge around it
    ui::Rect me = MiniMap::playersIcons["1"]->WorldBound();
    EXPECT_TRUE(HeadlessPanel::Near(s.view.Pixel(me.x + me.width / 2, me.y + me.height / 2), {0, 1, 0, 1}, 0.2f))
        << file;
    ui::Rect view = MiniMap::viewportFrame->WorldBound();
    EXPECT_TRUE(HeadlessPanel::Near(s.view.Pixel(view.x + view.width / 2, view.y), {1, 1, 1, 1}, 0.1f)) << file;
    // the water in the map's colour away from the icons
    ui::Rect area = MiniMap::mapArea->WorldBound();
    EXPECT_TRUE(HeadlessPanel::Near(s.view.Pixel(area.x + 6, area.y + area.height - 30), {0.11f, 0.33f, 0.52f, 1}, 0.1f))
        << HeadlessPanel::Show(s.view.Pixel(area.x + 6, area.y + area.height - 30));
}

}  // namespace
