#pragma once
#include <string>

#include "engine/Component.h"
#include "world/SessionViews.h"

namespace hud {

// The alert dialog. Only a recording of what it was asked to show exists so far; the dialog comes with its unit.
class UICriticalAlert : public engine::Component, public world::AlertView {
public:
    std::string shownTitle;
    std::string shownMessage;
    int shownCount = 0;

    void Show(const std::string& message, const std::string& title) override {
        shownTitle = title;
        shownMessage = message;
        ++shownCount;
    }
};

}  // namespace hud
