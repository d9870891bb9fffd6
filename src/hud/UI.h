#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hud {

// Starts the login screen: it lives under the interface root, which wakes only once the translations are in,
// so the screen is built with translated texts. Nothing else starts the login screen at launch.
class UI : public engine::Component {
public:
    engine::SceneObject* uiLogin = nullptr;  // set in the scene

    void Awake() override {
        if (uiLogin) uiLogin->SetActive(true);
    }
};

}  // namespace hud
