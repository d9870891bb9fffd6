#pragma once
#include <string>

namespace world {

// The alert dialog as the session sees it; the HUD's alert implements it and its assembly sets it. The message
// comes first, as every caller of the alert passes it.
class AlertView {
public:
    virtual ~AlertView() = default;
    virtual void Show(const std::string& message, const std::string& title) = 0;
};

// The interface's current selection, which the session clears on every open; the HUD's assembly sets it.
class SelectionView {
public:
    virtual ~SelectionView() = default;
    virtual void ClearSelection() = 0;
};

}  // namespace world
