#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace hud {

// The confirm dialog. Only a recording of what it was asked to show exists so far, with the confirmation as
// the dialog's OK would run it; the dialog comes with its unit.
class UIConfirmAlert : public engine::Component {
public:
    std::string shownMessage;
    std::string shownTitle;
    std::function<void()> shownConfirm;
    int shownCount = 0;

    void Show(std::function<void()> onConfirm, const std::string& message, const std::string& title) {
        shownConfirm = std::move(onConfirm);
        shownMessage = message;
        shownTitle = title;
        ++shownCount;
    }
};

}  // namespace hud
