#pragma once
#include <string>

namespace world {

// The alert dialog as the session sees it; the HUD's alert implements it and its assembly sets it.
class AlertView {
public:
    virtual ~AlertView() = default;
    virtual void Show(const std::string& title, const std::string& message) = 0;
};

// The interface's current selection, which the session clears on every open; the HUD's assembly sets it.
class SelectionView {
public:
    virtual ~SelectionView() = default;
    virtual void ClearSelection() = 0;
};

}  // namespace world
