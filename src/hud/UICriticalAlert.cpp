#include "hud/UICriticalAlert.h"

#include "engine/Handle.h"
#include "hud/DialogContent.h"
#include "ui/controls/Button.h"

namespace hud {

namespace {
constexpr ui::Color kTitleRed{1, 0, 0, 1};
constexpr float kMaxWidth = 350;
}  // namespace

void UICriticalAlert::Show(const std::string& message, const std::string& title) {
    auto parts = DialogContent::Show(*this, {kTitleRed, kMaxWidth}, message, title);
    if (!parts.dialog) return;
    parts.buttonRow->Remove(parts.cancel.get());
    parts.confirm->SetText("OK");
    parts.confirm->Style().SetMarginRight(ui::Length::Px(0));
    engine::Handle<UICriticalAlert> self(this);
    parts.confirm->AddClickHandler([self] {
        if (self) self->Close();
    });
}

void UICriticalAlert::Close() { DialogContent::Clear(*this); }

}  // namespace hud
