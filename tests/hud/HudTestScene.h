#pragma once
// The scene an interface unit lives in, as the client builds it: a UI root with its document, an in-memory
// settings store as the current one, a fake clock, and the headless panel that draws the document.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/MemorySettingsStore.h"
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/HeadlessPanel.h"
#include "ui/Panel.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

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

    // A unit with a document of its own on a child of the UI root, as the assembly makes the dialogs and the
    // login screen; active at once unless told otherwise.
    template <class T>
    T& AddDocumentUnit(const std::string& name, int sortOrder, bool active = true) {
        auto& object = scene.CreateObject(name, uiRoot);
        object.SetActive(false);
        auto& unitDocument = object.AddComponent<ui::UIDocument>();
        unitDocument.SetSortingOrder(sortOrder);
        unitDocument.GetPanel().SetSize(kWidth, kHeight);
        T& unit = object.AddComponent<T>();
        object.SetActive(active);
        return unit;
    }
    static ui::Panel& PanelOf(const engine::Component& unit) {
        return unit.GetComponent<ui::UIDocument>()->GetPanel();
    }
    // What a unit with a document of its own (a dialog) shows: its labels' texts joined by "|", title first;
    // empty when it shows nothing.
    static std::string TextsOf(const engine::Component& unit) {
        std::string text;
        for (ui::Label* l : PanelOf(unit).Root().QueryAll<ui::Label>()) text += (text.empty() ? "" : "|") + l->Text();
        return text;
    }
    // Clicks the button of a unit's own document that reads text; false when there is none.
    static bool ClickButton(const engine::Component& unit, const std::string& text) {
        for (ui::Button* b : PanelOf(unit).Root().QueryAll<ui::Button>())
            if (b->Text() == text) {
                Click(*b);
                return true;
            }
        return false;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) scene.RunFrame(0.016);
    }
    void Render(int frames = 2) { view.Render(document->GetPanel(), frames); }
    // Every displayed document of the interface, drawn in sort order.
    void RenderAll(int frames = 2) {
        std::vector<ui::UIDocument*> documents = uiRoot->GetComponentsInChildren<ui::UIDocument>();
        std::stable_sort(documents.begin(), documents.end(),
                         [](auto* a, auto* b) { return a->SortingOrder() < b->SortingOrder(); });
        std::vector<ui::Panel*> panels;
        for (auto* d : documents)
            if (d->GetPanel().IsDisplayed()) panels.push_back(&d->GetPanel());
        view.Render(panels, frames);
    }

    // A left click at the centre of an element, through its document's pointer handling (laid out first).
    static void Click(ui::Element& element) {
        ui::Panel* panel = element.GetPanel();
        if (!panel) {
            ADD_FAILURE() << "clicked an element outside any document";
            return;
        }
        panel->UpdateLayout();
        ui::Rect r = element.WorldBound();
        ui::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        panel->PointerDown({ui::kMousePointerId, centre});
        panel->PointerUp({ui::kMousePointerId, centre});
    }
};

}  // namespace hudtest
