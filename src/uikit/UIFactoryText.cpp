#include "uikit/UIFactory.h"

#include "uikit/SpriteImageSource.h"

#include "engine/Log.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace uikit {

std::shared_ptr<ui::Label> UIFactory::CreateText(const std::string& text, float fontSize, ui::FontStyle fontStyle,
                                                 bool noTranslate) {
    auto label = std::make_shared<ui::Label>();
    label->SetPickingMode(ui::PickingMode::Ignore);
    auto& style = label->Style();
    style.SetColor(kTextWhite);
    style.SetFont(GetDefaultFont());
    style.SetFontSize(fontSize);
    style.SetFontStyle(fontStyle);
    style.SetWidth(ui::Length::Percent(100));
    // the class must be there before the text, or the text would be translated
    if (noTranslate) label->AddClass(kNoTranslateClass);
    SetText(label.get(), text);
    return label;
}

void UIFactory::SetText(ui::Label* textElement, const std::string& text) {
    if (!textElement) {
        engine::Log::Error("UIFactory::SetText without an element");
        return;
    }
    if (textElement->HasClass(kNoTranslateClass)) {
        textElement->SetText(text);
    } else if (translateText) {
        textElement->SetText(translateText(text));
    } else {
        textElement->SetText(std::string());
    }
}

std::shared_ptr<ui::Image> UIFactory::CreateImage(std::shared_ptr<engine::Sprite> sprite) {
    auto image = std::make_shared<ui::Image>();
    image->SetImage(SpriteImageSource::For(std::move(sprite)));
    return image;
}

}  // namespace uikit
