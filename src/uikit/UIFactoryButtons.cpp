// Buttons of the kit: the base button with its icon, the small text buttons, the HUD action button, the
// circle and action-text buttons, the HUD text shadow and the selected-tab mark.
#include "uikit/UIFactory.h"

#include "uikit/ButtonHoverState.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/SpriteImageSource.h"

#include "engine/Log.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace uikit {

namespace {

// Stored above 1 on purpose; the toolkit clamps them to white.
constexpr ui::Color kButtonTextColor{240, 240, 240, 1};
constexpr ui::Color kOverlayWhite{255, 255, 255, 255};

std::shared_ptr<ButtonHoverState> MakeHoverState(ui::Button* button, const char* normal, const char* hover) {
    return std::make_shared<ButtonHoverState>(button, UIFactory::GuiBackground(hover),
                                              UIFactory::GuiBackground(normal));
}

// A wrapper's own sprites: its hover callbacks run after the wrapped builder's, so they win.
void RestyleHover(ui::Button* button, const char* normal, const char* hover) {
    auto state = MakeHoverState(button, normal, hover);
    button->Style().SetBackgroundImage(state->normalBackground);
    state->RegisterHover();
}

std::shared_ptr<ui::Button> SmallButton(const std::string& text, float fontSize, bool noTranslate,
                                        const char* normal, const char* hover) {
    auto button = std::make_shared<ui::Button>();
    auto state = MakeHoverState(button.get(), normal, hover);
    if (noTranslate) {
        button->SetText(text);
        button->AddClass(UIFactory::kNoTranslateClass);
    } else {
        button->SetText(UIFactory::TranslateOrKeep(text));
    }
    button->SetFocusable(false);
    auto& style = button->Style();
    style.SetColor(kButtonTextColor);
    style.SetFlexGrow(0);
    style.SetFontSize(fontSize);
    style.SetWidth(ui::Length::Auto());
    style.SetHeight(ui::Length::Px(36));
    style.SetFont(UIFactory::GetDefaultFont());
    style.SetFontStyle(ui::FontStyle::Bold);
    style.SetBackgroundColor(ui::Color{0, 0, 0, 0});
    style.SetBackgroundImage(state->normalBackground);
    UIFactory::SetBorderWidth(button.get(), 0);
    UIFactory::SetPadding(button.get(), 0);
    UIFactory::SetMargin(button.get(), 0);
    style.SetPaddingLeft(ui::Length::Px(12));
    style.SetPaddingRight(ui::Length::Px(12));
    state->RegisterHover();
    state->RegisterTextChanged();
    return button;
}

}  // namespace

ui::Background UIFactory::GuiBackground(std::string_view spriteName) {
    auto atlas = GetGuiAtlas();
    if (!atlas) return {};
    return ui::Background(SpriteImageSource::For(atlas->GetSprite(spriteName)));
}

std::string UIFactory::TranslateOrKeep(const std::string& text) {
    if (!translateText) return text;
    std::string translated = translateText(text);
    return translated.empty() ? text : translated;
}

UIFactory::ButtonParts UIFactory::CreateButton(const std::string& text, float fontSize, bool noTranslate) {
    auto button = std::make_shared<ui::Button>();
    auto state = MakeHoverState(button.get(), "gui_input_button", "gui_input_button_hover");
    button->SetFocusable(false);
    auto& style = button->Style();
    style.SetColor(kButtonTextColor);
    style.SetFlexGrow(1);
    style.SetFontSize(fontSize);
    style.SetHeight(ui::Length::Px(55));
    style.SetFont(GetDefaultFont());
    style.SetFontStyle(ui::FontStyle::Bold);
    style.SetBackgroundColor(ui::Color{0, 0, 0, 0});
    style.SetBackgroundImage(state->normalBackground);
    if (noTranslate) button->AddClass(kNoTranslateClass);
    SetText(button.get(), text);
    SetBorderWidth(button.get(), 0);
    SetPadding(button.get(), 0);
    SetMargin(button.get(), 0);
    state->RegisterTextChanged();

    auto icon = std::make_shared<ui::Image>();
    icon->SetPickingMode(ui::PickingMode::Ignore);
    icon->SetScaleMode(ui::ScaleMode::ScaleToFit);
    auto& iconStyle = icon->Style();
    iconStyle.SetPosition(ui::Position::Absolute);
    iconStyle.SetTop(ui::Length::Percent(50));
    iconStyle.SetLeft(ui::Length::Percent(50));
    iconStyle.SetWidth(ui::Length::Percent(92));
    iconStyle.SetHeight(ui::Length::Percent(92));
    iconStyle.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Percent(-50)});

    state->RegisterHover();
    button->Add(icon);
    return {button, icon};
}

std::shared_ptr<ui::Button> UIFactory::CreateSmallButtonV2(const std::string& text, float fontSize,
                                                           bool noTranslate) {
    return SmallButton(text, fontSize, noTranslate, "gui_v2_small_button", "gui_v2_small_button_hover");
}

std::shared_ptr<ui::Button> UIFactory::CreateSmallButton(const std::string& text, bool noTranslate) {
    return SmallButton(text, 19, noTranslate, "gui_button_small", "gui_button_small_hover");
}

UIFactory::ActionButtonParts UIFactory::CreateActionButton(std::shared_ptr<engine::Sprite> iconSprite) {
    auto [button, icon] = CreateButton("", 24, true);
    RestyleHover(button.get(), "gui_v2_action_button", "gui_v2_action_button_hover");
    if (iconSprite) icon->Style().SetBackgroundImage(ui::Background(SpriteImageSource::For(std::move(iconSprite))));

    auto cross = std::make_shared<ui::Element>();
    cross->SetPickingMode(ui::PickingMode::Ignore);
    auto& crossStyle = cross->Style();
    crossStyle.SetVisibility(ui::Visibility::Hidden);
    crossStyle.SetPosition(ui::Position::Absolute);
    crossStyle.SetTop(ui::Length::Percent(8));
    crossStyle.SetLeft(ui::Length::Percent(8));
    crossStyle.SetWidth(ui::Length::Percent(84));
    crossStyle.SetHeight(ui::Length::Percent(84));
    crossStyle.SetBackgroundImage(GuiBackground("gui_cancel"));

    auto counter = CreateText("", 16, ui::FontStyle::Normal, true);
    auto& counterStyle = counter->Style();
    counterStyle.SetPosition(ui::Position::Absolute);
    counterStyle.SetBottom(ui::Length::Px(6));
    counterStyle.SetLeft(ui::Length::Percent(50));
    counterStyle.SetWidth(ui::Length::Percent(100));
    counterStyle.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});
    counterStyle.SetAlignSelf(ui::Align::Center);

    auto highlight = std::make_shared<ui::Element>();
    highlight->SetPickingMode(ui::PickingMode::Ignore);
    auto& highlightStyle = highlight->Style();
    highlightStyle.SetVisibility(ui::Visibility::Hidden);
    highlightStyle.SetPosition(ui::Position::Absolute);
    highlightStyle.SetTop(ui::Length::Percent(7));
    highlightStyle.SetLeft(ui::Length::Percent(7));
    highlightStyle.SetWidth(ui::Length::Percent(86));
    highlightStyle.SetHeight(ui::Length::Percent(86));
    highlightStyle.SetBackgroundColor(kOverlayWhite);
    highlightStyle.SetOpacity(0.33f);

    // the icon is already the first child
    button->Add(highlight);
    button->Add(cross);
    button->Add(counter);
    return {button, icon, cross, highlight, counter};
}

UIFactory::ButtonParts UIFactory::CreateCircleButton() {
    auto parts = CreateButton("", 24, false);
    RestyleHover(parts.button.get(), "gui_circle", "gui_circle_hover");
    parts.icon->Style().SetWidth(ui::Length::Percent(80));
    parts.icon->Style().SetHeight(ui::Length::Percent(80));
    return parts;
}

UIFactory::ButtonParts UIFactory::CreateActionTextButton(const std::string& text, float fontSize) {
    auto parts = CreateButton(text, fontSize, false);
    RestyleHover(parts.button.get(), "gui_v2_action_button", "gui_v2_action_button_hover");
    return parts;
}

ui::TextShadow UIFactory::GetTextShadow() {
    return ui::TextShadow{{2, 2}, 12, ui::Color{0, 0, 0, 0.66f}};
}

void UIFactory::SetButtonHighlighted(ui::Button* button, bool on) {
    if (!button) {
        engine::Log::Error("UIFactory::SetButtonHighlighted without a button");
        return;
    }
    button->Style().SetColor(on ? kGold : kTextWhite);
}

}  // namespace uikit
