#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace ui {
class Element;
}

namespace hud {

// The modal confirm dialog (title, message, OK, Cancel) that guards irreversible actions. Like the alert it
// owns its own document: showing replaces what it showed, so a replaced dialog never runs its action; and it
// only ever replaces itself, so an alert and a confirm dialog can be up at once.
class UIConfirmAlert : public engine::Component {
public:
    // One shown dialog: its action and its dialog, captured by the two button handlers.
    class DialogState {
    public:
        std::function<void()> onConfirm;
        engine::Handle<UIConfirmAlert> owner;
        std::weak_ptr<ui::Element> dialog;

        // Runs the action, then closes the dialog unless the action put a new one in its place.
        void OnOk();
        void OnCancel();

    private:
        bool StillShown() const;
    };

    // onConfirm must be set: without it nothing is shown and the call is logged.
    void Show(std::function<void()> onConfirm, const std::string& message, const std::string& title);
    void Close();
};

}  // namespace hud
