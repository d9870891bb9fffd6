#pragma once
// The scene an interface unit lives in, as the client builds it: a UI root with its document, an in-memory
// settings store as the current one, a fake clock, and the headless panel that draws the document.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/HeadlessPanel.h"
#include "ui/UIDocument.h"

namespace hudtest {

struct HudScene {
    static constexpr int kWidth = 1280, kHeight = 720;

    testsupport::HeadlessPanel view;
    engine::MemorySettingsStore settings;
    engine::Scene scene;
    engine::SceneObject* uiRoot = nullptr;
    ui::UIDocument* document = nullptr;

    // A landscape screen by default; a portrait one with the sizes swapped.
    explicit HudScene(int width = kWidth, int height = kHeight) : view(width, height) {
        engine::SettingsStore::SetCurrent(&settings);
        scene.settings = &settings;
        scene.clock = &view.Clock();
        scene.resources = &view.Assets();
        scene.app.screenWidth = width;
        scene.app.screenHeight = height;
        uiRoot = &scene.CreateObject("UI");
        document = &uiRoot->AddComponent<ui::UIDocument>();
        document->GetPanel().SetSize(static_cast<float>(width), static_cast<float>(height));
        scene.Load();
    }

    // A unit on the UI root, awake at once.
    template <class T>
    T& AddUnit() {
        return uiRoot->AddComponent<T>();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) scene.RunFrame(0.016);
    }
    void Render(int frames = 2) { view.Render(document->GetPanel(), frames); }
};

}  // namespace hudtest
