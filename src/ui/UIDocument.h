#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/SceneSystem.h"
#include "ui/PanelOverlay.h"

namespace engine {
class Engine;
class Clock;
}

namespace ui {

// A document on a scene object: its panel is drawn over the world, in sort order, while the object is
// active and the component enabled. The app names the engine (and the clock of the schedulers) once; without
// one the scene's clock drives them. The panel fills the application's screen and is updated (style, layout,
// geometry events, schedulers) once per frame after the late updates, drawn or not, and laid out before
// components start, so a start that reads layout sees real sizes.
class UIDocument : public engine::Component, public engine::SceneSystem {
public:
    UIDocument();
    ~UIDocument() override;

    static void SetHost(engine::Engine* engine, const engine::Clock* clock);

    Element& RootVisualElement() { return panel->Root(); }
    Panel& GetPanel() { return *panel; }
    int SortingOrder() const { return panel->SortOrder(); }
    void SetSortingOrder(int order) { panel->SetSortOrder(order); }

    void OnEnable() override;
    void OnDisable() override;
    void BeforeStart() override;
    void AfterLateUpdate() override;

private:
    void FitToScreen();
    std::shared_ptr<Panel> panel;
    PanelOverlay overlay;
    bool registered = false;
};

}  // namespace ui
