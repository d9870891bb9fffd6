// Input builders of the kit: text field, toggle with a drawn check box, radio row with a painted indicator,
// dropdown and slider with its value bubble. Each restyles a toolkit control in code.
#include "uikit/UIFactory.h"

#include "uikit/RadioRowState.h"
#include "uikit/SliderState.h"
#include "uikit/TextFieldState.h"
#include "uikit/ToggleState.h"

#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/MeshGenerationContext.h"
#include "ui/Painter2D.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextField.h"
#include "ui/controls/Toggle.h"

#include <algorithm>

namespace uikit {

namespace {

constexpr ui::Color kKnobBorder{0.2627451f, 0.2627451f, 0.2627451f, 1};
constexpr ui::Color kClear{0, 0, 0, 0};

void NoSpacing(ui::Element& e) {
    UIFactory::SetMargin(&e, 0);
    UIFactory::SetPadding(&e, 0);
}

std::shared_ptr<ui::Element> CheckBar(float left, float top, float width, float degrees) {
    auto bar = std::make_shared<ui::Element>();
    bar->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = bar->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetHeight(ui::Length::Px(3));
    s.SetBackgroundColor(UIFactory::kGold);
    s.SetLeft(ui::Length::Px(left));
    s.SetTop(ui::Length::Px(top));
    s.SetWidth(ui::Length::Px(width));
    s.SetRotate(degrees);
    return bar;
}

void StyleKnob(ui::Element& knob, bool vertical, ui::Color background, float borderWidth, ui::Color borderColor) {
    auto& s = knob.Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Px(vertical ? 6.0f : 0.0f));
    s.SetTop(ui::Length::Px(vertical ? 0.0f : 6.0f));
    s.SetBottom(ui::Length::Auto());
    NoSpacing(knob);
    s.SetWidth(ui::Length::Px(30));
    s.SetHeight(ui::Length::Px(30));
    s.SetBackgroundImage(ui::Background::None());
    s.SetBackgroundColor(background);
    s.SetBorderWidth(borderWidth);
    if (borderWidth > 0) s.SetBorderColor(borderColor);
    s.SetBorderRadius(ui::Length::Px(15));
}

void StyleTrack(ui::Element& track, bool vertical) {
    auto& s = track.Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Px(15));
    s.SetTop(ui::Length::Px(15));
    if (vertical) {
        s.SetRight(ui::Length::Auto());
        s.SetBottom(ui::Length::Px(15));
        s.SetWidth(ui::Length::Px(12));
        s.SetHeight(ui::Length::Auto());
    } else {
        s.SetRight(ui::Length::Px(15));
        s.SetBottom(ui::Length::Auto());
        s.SetHeight(ui::Length::Px(12));
    }
    NoSpacing(track);
    s.SetBorderWidth(0);
    s.SetBackgroundImage(ui::Background::None());
    s.SetBackgroundColor(UIFactory::kDarkFill);
    s.SetBorderRadius(ui::Length::Px(6));
}

}  // namespace

std::shared_ptr<ui::TextField> UIFactory::CreateTextField(const std::string& label, const std::string& value,
                                                          const std::string& placeholder) {
    auto field = std::make_shared<ui::TextField>();
    auto& s = field->Style();
    s.SetColor(kTextWhite);
    s.SetFontSize(20);
    s.SetFont(GetDefaultFont());
    s.SetAlignItems(ui::Align::Center);
    s.SetWidth(ui::Length::Percent(100));
    s.SetHeight(ui::Length::Px(60));
    s.SetPaddingTop(ui::Length::Px(4));
    s.SetPaddingBottom(ui::Length::Px(4));
    s.SetPaddingLeft(ui::Length::Px(8));
    s.SetPaddingRight(ui::Length::Px(8));
    s.SetBackgroundColor(kClear);
    s.SetBackgroundImage(GuiBackground("gui_v2_input"));

    field->SetLabel(TranslateOrKeep(label));
    auto state = std::make_shared<TextFieldState>(field.get());
    state->Register();
    if (!label.empty()) s.SetPaddingLeft(ui::Length::Px(16));
    field->SetValue(value);
    field->SetPlaceholder(TranslateOrKeep(placeholder));
    return field;
}

std::shared_ptr<ui::Toggle> UIFactory::CreateToggle(const std::string& label, bool value) {
    auto toggle = std::make_shared<ui::Toggle>(label, value);
    auto& s = toggle->Style();
    s.SetWidth(ui::Length::Percent(100));
    s.SetMinHeight(ui::Length::Px(42));
    s.SetAlignItems(ui::Align::Center);
    NoSpacing(*toggle);

    ui::Label& text = toggle->LabelElement();
    SetText(&text, label);
    NoSpacing(text);
    auto& ts = text.Style();
    ts.SetColor(kTextWhite);
    ts.SetWidth(ui::Length::Percent(40));
    ts.SetFlexShrink(0);
    ts.SetMinHeight(ui::Length::Px(42));
    ts.SetWhiteSpace(ui::WhiteSpace::Normal);
    ts.SetOverflow(ui::Overflow::Hidden);
    ts.SetTextAlign(ui::TextAnchor::MiddleLeft);
    ts.SetFontSize(22);
    ts.SetFont(GetDefaultFont());
    ts.SetFontStyle(ui::FontStyle::Bold);

    // the toolkit's check part keeps the click area; the kit draws its own box over it
    ui::Element& input = toggle->Input();
    input.Style().SetWidth(ui::Length::Percent(60));
    input.Style().SetHeight(ui::Length::Px(42));
    input.Style().SetOpacity(0);
    NoSpacing(input);

    auto box = std::make_shared<ui::Element>();
    box->SetPickingMode(ui::PickingMode::Ignore);
    auto& bs = box->Style();
    bs.SetPosition(ui::Position::Absolute);
    bs.SetRight(ui::Length::Px(18));
    bs.SetTop(ui::Length::Percent(50));
    bs.SetTranslate(ui::Translate{ui::Length::Px(0), ui::Length::Percent(-50)});
    bs.SetWidth(ui::Length::Px(28));
    bs.SetHeight(ui::Length::Px(28));
    bs.SetJustifyContent(ui::Justify::Center);
    bs.SetAlignItems(ui::Align::Center);
    bs.SetBackgroundColor(kDarkFill);
    bs.SetBorderWidth(2);
    bs.SetBorderColor(kBrown);
    bs.SetBorderRadius(ui::Length::Px(4));

    auto checkMark = std::make_shared<ui::Element>();
    checkMark->SetPickingMode(ui::PickingMode::Ignore);
    checkMark->Style().SetWidth(ui::Length::Px(24));
    checkMark->Style().SetHeight(ui::Length::Px(24));
    checkMark->Style().SetDisplay(value ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
    checkMark->HierarchyAdd(CheckBar(3.5f, 13, 8, 45));
    checkMark->HierarchyAdd(CheckBar(7.5f, 10.5f, 14, -48));
    box->HierarchyAdd(checkMark);
    toggle->HierarchyAdd(box);

    auto state = std::make_shared<ToggleState>(checkMark.get());
    ui::Toggle* self = toggle.get();
    toggle->RegisterCallback<ui::ChangeEvent<bool>>([state, self](ui::ChangeEvent<bool>& e) {
        if (e.Target() == self) state->OnValueChanged(e.newValue);
    });
    return toggle;
}

UIFactory::RadioRowParts UIFactory::CreateRadioRow(const std::string& label) {
    auto radio = std::make_shared<ui::RadioButton>();
    radio->Style().SetDisplay(ui::DisplayStyle::None);

    auto row = std::make_shared<ui::Element>();
    auto& rs = row->Style();
    rs.SetPosition(ui::Position::Relative);
    rs.SetWidth(ui::Length::Percent(100));
    rs.SetHeight(ui::Length::Px(44));
    rs.SetFlexShrink(0);
    rs.SetMarginBottom(ui::Length::Px(6));
    rs.SetBackgroundImage(GuiBackground("gui_v2_input"));

    auto text = CreateText(label, 20, ui::FontStyle::Normal, true);
    auto& ts = text->Style();
    ts.SetPosition(ui::Position::Absolute);
    ts.SetTop(ui::Length::Percent(50));
    ts.SetLeft(ui::Length::Px(12));
    ts.SetRight(ui::Length::Px(52));
    ts.SetWidth(ui::Length::Auto());
    ts.SetHeight(ui::Length::Px(28));
    ts.SetTranslate(ui::Translate{ui::Length::Px(0), ui::Length::Percent(-50)});
    ts.SetTextAlign(ui::TextAnchor::MiddleLeft);

    auto indicator = std::make_shared<ui::Element>();
    indicator->SetPickingMode(ui::PickingMode::Ignore);
    auto& is = indicator->Style();
    is.SetPosition(ui::Position::Absolute);
    is.SetTop(ui::Length::Px(9));
    is.SetRight(ui::Length::Px(12));
    is.SetWidth(ui::Length::Px(26));
    is.SetHeight(ui::Length::Px(26));
    auto state = std::make_shared<RadioRowState>(indicator.get(), radio.get());
    indicator->SetGenerateVisualContent([state](ui::MeshGenerationContext& c) { state->DrawIndicator(c); });

    row->Add(text);
    row->Add(indicator);
    row->Add(radio);
    row->RegisterCallback<ui::ClickEvent>([state](ui::ClickEvent&) { state->OnRowClicked(); });
    ui::RadioButton* radioPtr = radio.get();
    radio->RegisterCallback<ui::ChangeEvent<bool>>([state, radioPtr](ui::ChangeEvent<bool>& e) {
        if (e.Target() == radioPtr) state->OnValueChanged(e.newValue);
    });
    return {row, radio};
}

std::shared_ptr<ui::Dropdown> UIFactory::CreateDropdown(std::vector<std::string> choices, int index,
                                                        const std::string& label) {
    auto dropdown = std::make_shared<ui::Dropdown>(label, std::move(choices), index);
    dropdown->Style().SetHeight(ui::Length::Px(45));
    dropdown->Style().SetFontSize(22);
    if (!label.empty()) {
        auto& ls = dropdown->LabelElement().Style();
        ls.SetColor(kTextWhite);
        ls.SetFontSize(20);
        ls.SetFontStyle(ui::FontStyle::Bold);
    }
    auto& is = dropdown->Input().Style();
    is.SetBackgroundColor(kClear);
    is.SetBackgroundImage(GuiBackground("gui_square"));
    is.SetColor(kTextWhite);
    is.SetFontSize(22);
    is.SetBorderWidth(0);
    return dropdown;
}

UIFactory::SliderParts UIFactory::CreateSlider(const SliderOptions& o) {
    auto state = std::make_shared<SliderState>();
    state->vertical = o.vertical;
    state->inlineValue = o.inlineValue && !o.vertical;
    state->low = o.low;
    state->high = o.high;
    state->formatter = o.formatter;
    state->accentColor = kBrown;
    const bool vertical = state->vertical, inlineValue = state->inlineValue;

    auto row = std::make_shared<ui::Element>();
    auto& rs = row->Style();
    rs.SetFlexDirection(ui::FlexDirection::Row);
    rs.SetAlignItems(ui::Align::Center);
    rs.SetWidth(vertical ? ui::Length::Px(64) : ui::Length::Percent(100));
    rs.SetPaddingTop(ui::Length::Px(vertical ? 42.0f : 28.0f));
    if (vertical) rs.SetJustifyContent(ui::Justify::Center);

    if (!o.label.empty()) {
        auto label = CreateText(o.label, 22, ui::FontStyle::Normal, false);
        label->Style().SetWidth(ui::Length::Percent(40));
        label->Style().SetHeight(ui::Length::Px(42));
        label->Style().SetTextAlign(ui::TextAnchor::MiddleLeft);
        label->Style().SetFontStyle(ui::FontStyle::Bold);
        row->Add(label);
    }

    auto trackBox = std::make_shared<ui::Element>();
    auto& tb = trackBox->Style();
    tb.SetPosition(ui::Position::Relative);
    if (inlineValue) {
        tb.SetWidth(ui::Length::Auto());
        tb.SetFlexGrow(1);
        tb.SetMinWidth(ui::Length::Px(0));
    } else {
        tb.SetWidth(vertical ? ui::Length::Px(42) : o.label.empty() ? ui::Length::Percent(100) : ui::Length::Percent(60));
    }
    tb.SetHeight(ui::Length::Px(vertical ? 150.0f : 42.0f));

    auto slider = std::make_shared<ui::Slider>(
        std::string(), o.low, o.high, vertical ? ui::SliderDirection::Vertical : ui::SliderDirection::Horizontal);
    slider->SetFocusable(false);
    slider->SetShowFill(true);
    slider->SetValueWithoutNotify(std::clamp(o.value, std::min(o.low, o.high), std::max(o.low, o.high)));
    auto& ss = slider->Style();
    ss.SetPosition(ui::Position::Absolute);
    ss.SetLeft(ui::Length::Px(0));
    ss.SetRight(ui::Length::Px(0));
    ss.SetBottom(ui::Length::Px(0));
    ss.SetHeight(vertical ? ui::Length::Percent(100) : ui::Length::Px(42));
    NoSpacing(*slider);

    for (ui::Element* part : {&slider->Input(), &slider->DragContainer()}) {
        auto& ps = part->Style();
        ps.SetHeight(vertical ? ui::Length::Percent(100) : ui::Length::Px(42));
        if (vertical) ps.SetWidth(ui::Length::Px(42));
        ps.SetFlexGrow(1);
        NoSpacing(*part);
    }
    slider->DragContainer().Style().SetPosition(ui::Position::Relative);
    StyleKnob(slider->Dragger(), vertical, kBrown, 2, kKnobBorder);
    StyleKnob(slider->DraggerBorder(), vertical, kClear, 0, kClear);
    StyleTrack(slider->Tracker(), vertical);

    auto bubble = CreatePanel();
    auto& bs = bubble->Style();
    bs.SetPosition(inlineValue ? ui::Position::Relative : ui::Position::Absolute);
    bs.SetBottom(inlineValue ? ui::Length::Auto() : ui::Length::Px(40));
    bs.SetWidth(ui::Length::Px(64));
    bs.SetHeight(ui::Length::Px(34));
    if (inlineValue) {
        bs.SetMarginLeft(ui::Length::Px(8));
        bs.SetFlexShrink(0);
    }
    bs.SetJustifyContent(ui::Justify::Center);
    bs.SetAlignItems(ui::Align::Center);
    SetPadding(bubble.get(), 4);
    bubble->SetPickingMode(ui::PickingMode::Ignore);

    auto valueText = CreateText("", 22, ui::FontStyle::Normal, false);
    valueText->Style().SetWidth(ui::Length::Percent(100));
    valueText->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    valueText->Style().SetFontSize(18);
    SetPadding(valueText.get(), 0);
    bubble->Add(valueText);

    state->valueText = valueText.get();
    state->tracker = &slider->Tracker();
    state->trackBox = trackBox.get();
    state->valueBubble = bubble.get();
    state->slider = slider.get();

    ui::Slider* sliderPtr = slider.get();
    slider->RegisterCallback<ui::ChangeEvent<float>>([state, sliderPtr](ui::ChangeEvent<float>& e) {
        if (e.Target() == sliderPtr) state->OnValueChanged(e.newValue);
    });
    auto follow = [state](ui::GeometryChangedEvent&) { state->UpdateValueLabel(state->slider->Value()); };
    slider->RegisterCallback<ui::GeometryChangedEvent>(follow);
    trackBox->RegisterCallback<ui::GeometryChangedEvent>(follow);
    slider->Tracker().RegisterCallback<ui::GeometryChangedEvent>(follow);
    slider->RegisterCallback<ui::AttachToPanelEvent>([state](ui::AttachToPanelEvent&) { state->ApplyFillStyle(); });
    slider->RegisterCallback<ui::GeometryChangedEvent>([state](ui::GeometryChangedEvent&) { state->ApplyFillStyle(); });

    trackBox->Add(slider);
    if (!inlineValue) trackBox->Add(bubble);
    row->Add(trackBox);
    if (inlineValue) row->Add(bubble);

    state->ApplyFillStyle();
    state->UpdateValueLabel(slider->Value());
    return {row, slider};
}

void UIFactory::FillCircle(float radius, ui::Color color, ui::Painter2D& painter, ui::Vec2 centre) {
    painter.fillColor = color;
    painter.BeginPath();
    painter.Arc(centre, radius, 0, 180, ui::ArcDirection::Clockwise);
    painter.Arc(centre, radius, 180, 360, ui::ArcDirection::Clockwise);
    painter.ClosePath();
    painter.Fill(ui::FillRule::NonZero);
}

}  // namespace uikit
