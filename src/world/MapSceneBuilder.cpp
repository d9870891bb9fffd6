#include "world/MapSceneBuilder.h"

#include "engine/BoxCollider2D.h"
#include "engine/FogRenderer.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/TiledSpriteRenderer.h"
#include "world/MapNetwork.h"
#include "scene/Fog.h"
#include "scene/MapGrid.h"
#include "scene/MapPrelabs.h"

namespace world {

using namespace network;

namespace {
engine::SceneObject& Edge(engine::Scene& scene, const char* name, engine::SceneObject* parent) {
    auto& edge = scene.CreateObject(name, parent);
    edge.SetTag("MapEdge");
    auto& sr = edge.AddComponent<engine::TiledSpriteRenderer>();
    if (scene.resources) sr.SetSprite(scene.resources->LoadSpriteOrPlaceholder("Textures/map_edge"));
    sr.sortingOrder = scene::MapPrelabs::kIslandOrder;
    edge.AddComponent<engine::BoxCollider2D>();
    return edge;
}
}  // namespace

MapNetwork& MapSceneBuilder::Build(engine::Scene& scene, const Options& options) {
    engine::Resources* resources = scene.resources;
    engine::SceneObject& world = scene.CreateObject("Map");

    auto& sea = scene.CreateObject("Sea", &world);
    auto& seaSr = sea.AddComponent<engine::TiledSpriteRenderer>();
    seaSr.drawMode = engine::TiledSpriteRenderer::DrawMode::Tile;
    if (resources) seaSr.SetSprite(resources->LoadSpriteOrPlaceholder("Textures/sea_tile"));
    seaSr.sortingLayer = scene::MapPrelabs::kSeaLayer;
    seaSr.material = std::make_shared<engine::Material>("Sea");

    auto& fog = scene.CreateObject("Fog", &world);
    auto& fogSr = fog.AddComponent<engine::FogRenderer>();
    fogSr.color = {0.86f, 0.89f, 0.93f, 0.75f};
    fogSr.sortingOrder = scene::MapPrelabs::kFogOrder;
    fogSr.material = std::make_shared<engine::Material>("Fog");
    fog.AddComponent<scene::Fog>();
    fog.SetActive(false);

    auto& rain = scene.CreateObject("Rain", options.rainParent ? options.rainParent : &world);
    auto& drops = rain.AddComponent<engine::ParticleSystem>();
    drops.SetDuration(5);
    drops.startLifetime = 0.7f;
    drops.emissionRate = 220;
    drops.shapeSize = {26, 16};
    drops.direction = {-0.25f, -1};
    drops.startSize = 0.12f;
    drops.startColor = {0.8f, 0.88f, 1, 0.7f};
    drops.sortingOrder = scene::MapPrelabs::kRainOrder;
    drops.SetSeed(7);
    if (resources) drops.sprite = resources->LoadSprite("Textures/vfx/rain_drop");
    rain.transform.SetLocalPosition({0, 3});
    rain.SetActive(false);

    auto& gridObject = scene.CreateObject("MapGrid", &world);
    auto& grid = gridObject.AddComponent<scene::MapGrid>();

    engine::SceneObject* host = options.networkObject ? options.networkObject : &scene.CreateObject("MapNetwork");
    auto& map = host->AddComponent<MapNetwork>();
    map.sea = &sea;
    map.fog = &fog;
    map.rain = &rain;
    map.topEdge = &Edge(scene, "TopEdge", &world);
    map.rightEdge = &Edge(scene, "RightEdge", &world);
    map.bottomEdge = &Edge(scene, "BottomEdge", &world);
    map.leftEdge = &Edge(scene, "LeftEdge", &world);
    map.mapGrid = &grid;
    return map;
}

}  // namespace world
