#include "scene/Game.h"

#include "engine/Camera.h"
#include "engine/InputActions.h"
#include "engine/Scene.h"
#include "scene/ProjectInputActions.h"

namespace scene {

namespace {
engine::Scene* current = nullptr;  // the scene whose Game woke last

bool Portrait(const engine::Application& app) { return app.screenWidth < app.screenHeight; }
}  // namespace

engine::Event<bool>::Id Game::SubscribeOrientationChanged(std::function<void(bool)> listener) {
    return orientationChanged.Add(std::move(listener));
}

void Game::UnsubscribeOrientationChanged(engine::Event<bool>::Id id) { orientationChanged.Remove(id); }

bool Game::IsPortrait() { return current && Portrait(current->app); }

bool Game::IsLandscape() { return current && current->app.screenWidth > current->app.screenHeight; }

void Game::PlaceAtPointer(engine::SceneObject& pointer) {
    engine::Scene& scene = pointer.GetScene();
    engine::Camera* cam = scene.MainCamera();
    if (!cam) return;
    engine::Vec2 screen = engine::InputActions::Current().PointerPosition();
    pointer.transform.SetPosition(cam->ScreenToWorld(screen));
    pointer.transform.SetZ(0);
}

void Game::ShowCursorPointer() {
    engine::SceneObject* pointer = cursorPointerInstance.Get();
    if (!pointer) return;
    PlaceAtPointer(*pointer);
    pointer->GetScene().app.cursorVisible = false;
    pointer->SetActive(true);
}

void Game::HideCursorPointer() {
    engine::SceneObject* pointer = cursorPointerInstance.Get();
    if (!pointer) return;
    pointer->SetActive(false);
    pointer->GetScene().app.cursorVisible = true;
}

void Game::InitCursorPointer() {
    cursorPointerInstance = cursorPointer;
    if (cursorPointer) cursorPointer->SetActive(false);
}

void Game::UpdateCursorPointer() {
    engine::SceneObject* pointer = cursorPointerInstance.Get();
    if (pointer && pointer->ActiveSelf()) PlaceAtPointer(*pointer);
}

void Game::Awake() {
    engine::Scene& scene = GetScene();
    current = &scene;
    scene.time.fixedDeltaTime = kFixedStep;
    scene.app.vSyncCount = 0;
    scene.app.runInBackground = true;
    scene.app.targetFrameRate = kTargetFrameRate;
    InitCursorPointer();
    ProjectInputActions::Install(scene);
}

void Game::Update() {
    bool portrait = Portrait(GetScene().app);
    if (portrait != isPortraitState) {
        isPortraitState = portrait;
        orientationChanged.Raise(portrait);
    }
    UpdateCursorPointer();
}

void Game::OnDestroy() {
    if (current == &GetScene()) current = nullptr;
}

}  // namespace scene
