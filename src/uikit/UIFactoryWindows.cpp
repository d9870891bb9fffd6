// Framing builders of the kit: backdrop, panel, modal window, dialog layout, close and long buttons, label and
// value row, tooltip, blinking text and the pop-up column over a HUD button.
#include "uikit/UIFactory.h"

#include "uikit/BlinkingTextState.h"
#include "uikit/ButtonHoverState.h"
#include "uikit/ModalWindowState.h"
#include "uikit/SpriteImageSource.h"

#include "engine/Log.h"
#include "ui/ElementScheduler.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace uikit {

namespace {

constexpr ui::Color kBackdropColor{0.1f, 0.1f, 0.15f, 0.5f};
constexpr ui::Color kBlinkGold{1, 0.84313726f, 0, 1};
constexpr ui::Color kBlinkGoldDim{1, 0.84313726f, 0, 0.49803922f};

}  // namespace

std::shared_ptr<ui::Element> UIFactory::CreateBackdrop() {
    auto backdrop = std::make_shared<ui::Element>();
    backdrop->SetFocusable(false);
    auto& style = backdrop->Style();
    style.SetDisplay(ui::DisplayStyle::None);
    style.SetFlexDirection(ui::FlexDirection::Column);
    style.SetJustifyContent(ui::Justify::Center);
    style.SetAlignItems(ui::Align::Center);
    style.SetBackgroundColor(kBackdropColor);
    style.SetWidth(ui::Length::Percent(100));
    style.SetHeight(ui::Length::Percent(100));
    SetAbsoluteInset(backdrop.get(), 0);
    return backdrop;
}

std::shared_ptr<ui::Element> UIFactory::CreatePanel() {
    auto panel = std::make_shared<ui::Element>();
    auto& style = panel->Style();
    style.SetFlexDirection(ui::FlexDirection::Row);
    style.SetFlexShrink(1);
    style.SetWidth(ui::Length::Percent(100));
    style.SetBackgroundImage(GuiBackground("gui_v2_window"));
    SetPadding(panel.get(), 16);
    return panel;
}

UIFactory::ModalWindowParts UIFactory::CreateModalWindow(const std::string& name, int maxWidth) {
    auto window = CreatePanel();
    auto state = std::make_shared<ModalWindowState>(window.get(), CreateBackdrop());
    SetPadding(window.get(), 0);
    window->SetName(name);
    auto& style = window->Style();
    style.SetFlexDirection(ui::FlexDirection::Column);
    style.SetDisplay(ui::DisplayStyle::None);
    style.SetMaxWidth(ui::Length::Px(static_cast<float>(maxWidth)));
    style.SetWidth(ui::Length::Percent(100));
    style.SetPosition(ui::Position::Absolute);
    style.SetTop(ui::Length::Percent(5));
    style.SetLeft(ui::Length::Percent(50));
    style.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});

    auto header = CreatePanel();
    auto& headerStyle = header->Style();
    headerStyle.SetPaddingTop(ui::Length::Px(6));
    headerStyle.SetPaddingBottom(ui::Length::Px(6));
    headerStyle.SetPaddingLeft(ui::Length::Px(18));
    headerStyle.SetPaddingRight(ui::Length::Px(6));
    headerStyle.SetAlignItems(ui::Align::Center);
    auto title = CreateText("", 22, ui::FontStyle::Bold, false);
    header->Add(title);
    header->Add(CreateCloseButton([state] { state->Close(); }));

    auto content = std::make_shared<ui::Element>();
    window->Add(header);
    window->Add(content);
    state->Register();
    return {window, title, content};
}

std::shared_ptr<ui::Button> UIFactory::CreateCloseButton(std::function<void()> onClick) {
    auto [button, icon] = CreateCircleButton();
    icon->Style().SetBackgroundImage(GuiBackground("gui_cancel"));
    button->Style().SetWidth(ui::Length::Px(55));
    button->Style().SetHeight(ui::Length::Px(55));
    if (onClick) button->AddClickHandler(std::move(onClick));
    return button;
}

UIFactory::DialogLayoutParts UIFactory::CreateDialogLayout() {
    auto dialog = std::make_shared<ui::Element>();
    auto& style = dialog->Style();
    style.SetVisibility(ui::Visibility::Hidden);
    style.SetJustifyContent(ui::Justify::Center);
    style.SetAlignItems(ui::Align::Stretch);
    style.SetPosition(ui::Position::Absolute);
    style.SetTop(ui::Length::Percent(5));
    style.SetLeft(ui::Length::Percent(50));
    style.SetWidth(ui::Length::Percent(100));
    style.SetMaxWidth(ui::Length::Px(700));
    style.SetBackgroundImage(GuiBackground("gui_v2_window_darker"));
    style.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});

    auto confirm = CreateLongButton("", 24).button;
    auto cancel = CreateLongButton("", 24).button;
    confirm->Style().SetMarginRight(ui::Length::Px(12));

    auto header = CreatePanel();
    header->Style().SetHeight(ui::Length::Px(50));
    auto buttonRow = CreatePanel();
    buttonRow->Add(confirm);
    buttonRow->Add(cancel);
    auto body = std::make_shared<ui::Element>();

    dialog->Add(header);
    dialog->Add(body);
    dialog->Add(buttonRow);
    return {dialog, body, header, buttonRow, confirm, cancel};
}

UIFactory::ButtonParts UIFactory::CreateLongButton(const std::string& text, float fontSize) {
    auto parts = CreateButton(text, fontSize, false);
    auto state = std::make_shared<ButtonHoverState>(parts.button.get(), GuiBackground("gui_v2_long_button_hover"),
                                                    GuiBackground("gui_v2_long_button"));
    parts.button->Style().SetBackgroundImage(state->normalBackground);
    state->RegisterHover();
    return parts;
}

UIFactory::LabelValueRowParts UIFactory::CreateLabelValueRow(const std::string& label, const std::string& value,
                                                             std::optional<ui::Color> color, bool noTranslateValue) {
    auto row = std::make_shared<ui::Element>();
    auto& style = row->Style();
    style.SetFlexDirection(ui::FlexDirection::Row);
    style.SetWidth(ui::Length::Auto());
    style.SetFlexShrink(1);
    style.SetFlexWrap(ui::Wrap::Wrap);

    auto labelText = CreateText(label, 20, ui::FontStyle::Normal, false);
    labelText->Style().SetWidth(ui::Length::Auto());
    labelText->Style().SetFlexShrink(1);
    auto valueText = CreateText(value, 20, ui::FontStyle::Bold, noTranslateValue);
    valueText->Style().SetFlexShrink(1);
    valueText->Style().SetWidth(ui::Length::Auto());
    if (color) valueText->Style().SetColor(*color);

    row->Add(labelText);
    row->Add(valueText);
    return {row, labelText, valueText};
}

std::shared_ptr<ui::Element> UIFactory::CreateTooltip(std::shared_ptr<ui::Element> content,
                                                      const ui::PointerOverEvent& mouseOver) {
    auto box = std::make_shared<ui::Element>();
    box->SetPickingMode(ui::PickingMode::Ignore);
    SetBorderColor(box.get(), ui::Color{0, 0, 0, 1});
    SetBorderWidth(box.get(), 1);
    SetBorderRadius(box.get(), 6.0f);
    SetPadding(box.get(), 8);
    auto& style = box->Style();
    style.SetBackgroundColor(ui::Color{0, 0, 0, 0.66f});
    style.SetPosition(ui::Position::Absolute);
    style.SetTop(ui::Length::Px(mouseOver.position.y));
    style.SetLeft(ui::Length::Px(mouseOver.position.x));
    if (content) box->Add(std::move(content));
    return box;
}

std::shared_ptr<ui::Label> UIFactory::CreateBlinkingText(std::optional<ui::Color> colorA,
                                                         std::optional<ui::Color> colorB) {
    auto text = CreateText("", 22, ui::FontStyle::Normal, false);
    auto state = std::make_shared<BlinkingTextState>(text.get(), colorA.value_or(kBlinkGold),
                                                     colorB.value_or(kBlinkGoldDim));
    text->Style().SetColor(state->colorA);
    text->Schedule().Execute([state] { state->Blink(); })->Every(BlinkingTextState::kIntervalMs);
    return text;
}

std::shared_ptr<ui::Element> UIFactory::CreatePopupColumn(float width, float rowHeight, int rows) {
    auto column = std::make_shared<ui::Element>();
    auto& style = column->Style();
    style.SetFlexDirection(ui::FlexDirection::Column);
    SetPadding(column.get(), 2);
    style.SetWidth(ui::Length::Px(width));
    style.SetHeight(ui::Length::Px(static_cast<float>(rows) * rowHeight + 3));
    style.SetPosition(ui::Position::Absolute);
    style.SetBottom(ui::Length::Px(rowHeight));
    return column;
}

}  // namespace uikit
