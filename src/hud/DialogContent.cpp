#include "hud/DialogContent.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace hud {

using uikit::UIFactory;

namespace {

ui::Element* DocumentRoot(const engine::Component& owner) {
    auto* document = owner.GetComponent<ui::UIDocument>();
    if (!document) {
        engine::Log::Error(owner.Name() + ": a dialog without its document");
        return nullptr;
    }
    return &document->RootVisualElement();
}

std::shared_ptr<ui::Label> CentredText(const std::string& text, float fontSize) {
    auto label = UIFactory::CreateText("", 22, ui::FontStyle::Normal, false);
    UIFactory::SetText(label.get(), text);
    label->Style().SetFontSize(fontSize);
    label->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    return label;
}

}  // namespace

UIFactory::DialogLayoutParts DialogContent::Show(const engine::Component& owner, const Look& look,
                                                 const std::string& message, const std::string& title) {
    ui::Element* root = DocumentRoot(owner);
    if (!root) return {};
    // the previous dialog goes with its handlers: a replaced dialog can no longer be answered
    root->Clear();
    auto parts = UIFactory::CreateDialogLayout();

    auto titleText = CentredText(title, 20);
    titleText->Style().SetFontStyle(ui::FontStyle::Bold);
    titleText->Style().SetColor(look.titleColor);
    parts.header->Add(titleText);

    auto backdrop = UIFactory::CreateBackdrop();
    backdrop->Style().SetDisplay(ui::DisplayStyle::Flex);
    parts.dialog->Style().SetMaxWidth(ui::Length::Px(look.maxWidth));
    parts.dialog->Style().SetVisibility(ui::Visibility::Visible);

    UIFactory::SetPadding(parts.body.get(), 16);
    parts.body->Add(CentredText(message, 22));

    root->Add(backdrop);
    root->Add(parts.dialog);
    return parts;
}

void DialogContent::Clear(const engine::Component& owner) {
    if (ui::Element* root = DocumentRoot(owner)) root->Clear();
}

}  // namespace hud
