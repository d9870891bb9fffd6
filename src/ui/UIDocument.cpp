#include "ui/UIDocument.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace ui {

namespace {

engine::Engine* hostEngine = nullptr;
const engine::Clock* hostClock = nullptr;

}  // namespace

UIDocument::UIDocument() : panel(std::make_shared<Panel>()), overlay(panel) {
    panel->SetDisplayed(false);
    overlay.updateOnDraw = false;  // the frame's update is ours (AfterLateUpdate)
}

UIDocument::~UIDocument() {
    if (registered && hostEngine) hostEngine->RemoveOverlay(&overlay);
}

void UIDocument::SetHost(engine::Engine* engine, const engine::Clock* clock) {
    hostEngine = engine;
    hostClock = clock;
}

void UIDocument::OnEnable() {
    panel->SetClock(hostClock ? hostClock : GetScene().clock);
    panel->SetDisplayed(true);
    GetScene().AddSystem(this);
    if (hostEngine && !registered) {
        hostEngine->AddOverlay(&overlay);
        registered = true;
    }
}

void UIDocument::OnDisable() {
    panel->SetDisplayed(false);
    GetScene().RemoveSystem(this);
    if (hostEngine && registered) hostEngine->RemoveOverlay(&overlay);
    registered = false;
}

void UIDocument::FitToScreen() {
    const auto& app = GetScene().app;
    panel->SetSize(static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight));
}

void UIDocument::BeforeStart() {
    FitToScreen();
    panel->UpdateLayout();
}

void UIDocument::AfterLateUpdate() {
    FitToScreen();
    panel->Update();
}

}  // namespace ui
