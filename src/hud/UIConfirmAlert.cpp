#include "hud/UIConfirmAlert.h"

#include "engine/Log.h"
#include "hud/DialogContent.h"
#include "ui/controls/Button.h"

namespace hud {

namespace {
constexpr ui::Color kOrange{1, 0.6471f, 0, 1};
constexpr float kMaxWidth = 450;
}  // namespace

bool UIConfirmAlert::DialogState::StillShown() const {
    auto shown = dialog.lock();
    return owner && shown && shown->Parent();
}

void UIConfirmAlert::DialogState::OnOk() {
    if (!StillShown()) return;
    // keep the action alive while it runs: it may replace this very dialog
    auto action = onConfirm;
    action();
    if (StillShown()) owner->Close();
}

void UIConfirmAlert::DialogState::OnCancel() {
    if (StillShown()) owner->Close();
}

void UIConfirmAlert::Show(std::function<void()> onConfirm, const std::string& message, const std::string& title) {
    if (!onConfirm) {
        engine::Log::Error("UIConfirmAlert::Show without an action: \"" + title + "\" not shown");
        return;
    }
    auto parts = DialogContent::Show(*this, {kOrange, kMaxWidth}, message, title);
    if (!parts.dialog) return;
    parts.confirm->SetText("OK");
    parts.confirm->Style().SetColor(kOrange);
    parts.cancel->SetText("Cancel");

    auto state = std::make_shared<DialogState>();
    state->onConfirm = std::move(onConfirm);
    state->owner = engine::Handle<UIConfirmAlert>(this);
    state->dialog = parts.dialog;
    parts.confirm->AddClickHandler([state] { state->OnOk(); });
    parts.cancel->AddClickHandler([state] { state->OnCancel(); });
}

void UIConfirmAlert::Close() { DialogContent::Clear(*this); }

}  // namespace hud
