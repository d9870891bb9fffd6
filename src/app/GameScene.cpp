#include "app/GameScene.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

void GameScene::Build(engine::Engine& engine, const AppOptions&, const Services& services) {
    auto& scene = engine.scene;
    scene.settings = services.settings;

    auto& cameraObject = scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;

    // the sea under everything until the map is built from the server's data
    auto& sea = scene.CreateObject("Sea");
    auto& seaSprite = sea.AddComponent<engine::SpriteRenderer>();
    seaSprite.SetSprite(engine.resources.LoadSpriteOrPlaceholder("Textures/water_texture"));
    seaSprite.sortingLayer = -100;
    sea.transform.SetLocalScale({6, 6});
}
