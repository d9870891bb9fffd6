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

    testsupport::HeadlessPanel view{kWidth, kHeight};
    engine::MemorySettingsStore settings;
    engine::Scene scene;
    engine::SceneObject* uiRoot = nullptr;
    ui::UIDocument* document = nullptr;

    HudScene() {
        engine::SettingsStore::SetCurrent(&settings);
        scene.settings = &settings;
        scene.clock = &view.Clock();
        scene.resources = &view.Assets();
        scene.app.screenWidth = kWidth;
        scene.app.screenHeight = kHeight;
        uiRoot = &scene.CreateObject("UI");
        document = &uiRoot->AddComponent<ui::UIDocument>();
        document->GetPanel().SetSize(kWidth, kHeight);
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

    // A left click at the middle of an element as laid out now, through the panel's picking: whatever covers
    // the element takes it, as it would take the player's.
    void Click(const ui::Element& element) {
        ui::Panel& panel = document->GetPanel();
        panel.UpdateLayout();
        ui::Rect r = element.WorldBound();
        ui::PointerInput in;
        in.position = {r.x + r.width / 2, r.y + r.height / 2};
        panel.PointerDown(in);
        panel.PointerUp(in);
    }
};

}  // namespace hudtest
