#pragma once
#include <memory>

namespace ui {
class Element;
}

namespace uikit {

// A modal window and its backdrop: the close action, and the geometry rule that keeps the backdrop directly
// under the window in the same parent, shown exactly while the window is.
class ModalWindowState : public std::enable_shared_from_this<ModalWindowState> {
public:
    ModalWindowState(ui::Element* window, std::shared_ptr<ui::Element> backdrop);

    ui::Element* window;  // the state lives in the window's callbacks
    std::shared_ptr<ui::Element> backdrop;

    // Registers the geometry rule, and the removal of the backdrop when the window leaves the panel.
    void Register();
    void Close();
    void OnGeometryChanged();
    // A removed window takes its backdrop along, so no input-blocking backdrop stays behind.
    void OnWindowDetached();
    // A move to another parent of the same panel keeps the window's own rectangle and so raises no geometry
    // change; checked once per frame.
    void FollowParent();
};

}  // namespace uikit
