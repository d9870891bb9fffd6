#include "ui/UIDocument.h"

#include "engine/Engine.h"

namespace ui {

namespace {

engine::Engine* hostEngine = nullptr;
const engine::Clock* hostClock = nullptr;

}  // namespace

UIDocument::UIDocument() : panel(std::make_shared<Panel>()), overlay(panel) {
    panel->SetDisplayed(false);
}

UIDocument::~UIDocument() {
    if (registered && hostEngine) hostEngine->RemoveOverlay(&overlay);
}

void UIDocument::SetHost(engine::Engine* engine, const engine::Clock* clock) {
    hostEngine = engine;
    hostClock = clock;
}

void UIDocument::OnEnable() {
    panel->SetClock(hostClock);
    panel->SetDisplayed(true);
    if (hostEngine && !registered) {
        hostEngine->AddOverlay(&overlay);
        registered = true;
    }
}

void UIDocument::OnDisable() {
    panel->SetDisplayed(false);
    if (hostEngine && registered) hostEngine->RemoveOverlay(&overlay);
    registered = false;
}

}  // namespace ui
