#pragma once
#include <string>

#include "engine/Component.h"

namespace hud {

// Stub until the alert dialog is built: keeps what it was asked to show.
class UICriticalAlert : public engine::Component {
public:
    std::string shownTitle;
    std::string shownMessage;
    int shownCount = 0;

    void Show(const std::string& title, const std::string& message) {
        shownTitle = title;
        shownMessage = message;
        ++shownCount;
    }
};

}  // namespace hud
