#pragma once
#include <string>

#include "engine/Component.h"
#include "world/SessionViews.h"

namespace hud {

// The modal alert (title, message, OK) through which server and request errors reach the player. It lives on
// its own object with its own document and owns all of that document: showing replaces what it showed, and
// closing empties it. There is no queue: the last Show wins.
class UICriticalAlert : public engine::Component, public world::AlertView {
public:
    // Both texts pass the translate hook.
    void Show(const std::string& message, const std::string& title) override;
    void Close();
};

}  // namespace hud
