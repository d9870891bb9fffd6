// Lists and readouts of the kit: the restyled scroll view, the progress bar, the notice, the dark and glass
// panels, table cells and tables.
#include "uikit/UIFactory.h"

#include "uikit/TableState.h"

#include "engine/Log.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/Slider.h"

namespace uikit {

namespace {

constexpr ui::Color kNearBlack{0.05f, 0.05f, 0.05f, 1};
constexpr ui::Color kNoticeYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr ui::Color kBarTint{0.08627451f, 0.08627451f, 0.08627451f, 0.78431374f};
constexpr ui::Color kFillGreen{0.019607844f, 0.6745098f, 0.050980393f, 1};

void StyleArrowButton(ui::Button& button) {
    auto& s = button.Style();
    s.SetBorderColor(kNearBlack);
    s.SetBackgroundImageTint(UIFactory::kGold);
    s.SetBackgroundColor(ui::Color{0.06f, 0.06f, 0.06f, 0.9f});
    s.SetWidth(ui::Length::Percent(100));
}

}  // namespace

std::shared_ptr<ui::ScrollView> UIFactory::CreateScrollView(float maxHeight) {
    auto view = std::make_shared<ui::ScrollView>(ui::ScrollViewMode::Vertical);
    view->SetHorizontalScrollerVisibility(ui::ScrollerVisibility::Hidden);
    view->Style().SetMaxHeight(ui::Length::Px(maxHeight));
    view->ContentContainerElement().Style().SetPaddingRight(ui::Length::Px(6));

    ui::Scroller& scroller = view->VerticalScroller();
    scroller.Style().SetWidth(ui::Length::Px(30));
    ui::Slider& slider = scroller.GetSlider();
    slider.Style().SetWidth(ui::Length::Percent(100));

    auto& ds = slider.Dragger().Style();
    ds.SetBackgroundImage(GuiBackground("gui_v2_scroll_dragger_bg"));
    ds.SetBackgroundColor(ui::Color{0, 0, 0, 0});
    ds.SetWidth(ui::Length::Percent(100));
    ds.SetLeft(ui::Length::Px(0));
    ds.SetBorderColor(ui::Color{0, 0, 0, 1});
    ds.SetBorderRadius(ui::Length::Px(8));

    auto& ts = slider.Tracker().Style();
    ts.SetBackgroundImage(ui::Background::None());
    ts.SetBackgroundColor(ui::Color{0, 0, 0, 0.66f});
    ts.SetWidth(ui::Length::Percent(100));
    // the toolkit insets its thin track; the kit's track spans the whole scroller
    ts.SetLeft(ui::Length::Px(0));
    ts.SetBorderColor(kNearBlack);

    StyleArrowButton(scroller.LowButton());
    StyleArrowButton(scroller.HighButton());
    scroller.LowButton().Style().SetBorderTopLeftRadius(ui::Length::Px(8));
    scroller.LowButton().Style().SetBorderTopRightRadius(ui::Length::Px(8));
    scroller.HighButton().Style().SetBorderBottomLeftRadius(ui::Length::Px(8));
    scroller.HighButton().Style().SetBorderBottomRightRadius(ui::Length::Px(8));
    return view;
}

UIFactory::ProgressBarParts UIFactory::CreateProgressBar(bool noTranslate) {
    auto bar = std::make_shared<ui::Element>();
    bar->SetPickingMode(ui::PickingMode::Ignore);
    bar->Style().SetWidth(ui::Length::Percent(100));
    bar->Style().SetHeight(ui::Length::Px(26));
    bar->Style().SetBackgroundImage(GuiBackground("gui_progress_bar_background"));
    bar->Style().SetBackgroundImageTint(kBarTint);

    auto fill = std::make_shared<ui::Element>();
    fill->SetPickingMode(ui::PickingMode::Ignore);
    auto& fs = fill->Style();
    fs.SetColor(kTextWhite);
    fs.SetWidth(ui::Length::Percent(50));
    fs.SetHeight(ui::Length::Percent(100));
    fs.SetBackgroundImage(GuiBackground("gui_progress_bar_background"));
    fs.SetBackgroundImageTint(kFillGreen);

    auto row = std::make_shared<ui::Element>();
    row->SetPickingMode(ui::PickingMode::Ignore);
    auto& rs = row->Style();
    rs.SetPosition(ui::Position::Absolute);
    rs.SetFlexDirection(ui::FlexDirection::Row);
    rs.SetFlexShrink(1);
    rs.SetFlexGrow(1);
    rs.SetFlexBasis(ui::Length::Px(1));
    rs.SetWidth(ui::Length::Percent(100));
    rs.SetHeight(ui::Length::Percent(100));
    rs.SetJustifyContent(ui::Justify::SpaceBetween);
    rs.SetAlignItems(ui::Align::Center);
    rs.SetPaddingLeft(ui::Length::Px(8));
    rs.SetPaddingRight(ui::Length::Px(8));

    auto left = CreateText("", 17, ui::FontStyle::Bold, noTranslate);
    left->Style().SetTextAlign(ui::TextAnchor::MiddleLeft);
    left->Style().SetTextShadow(GetTextShadow());
    auto right = CreateText("", 17, ui::FontStyle::Bold, true);
    right->Style().SetTextAlign(ui::TextAnchor::MiddleRight);
    right->Style().SetWhiteSpace(ui::WhiteSpace::NoWrap);
    right->Style().SetTextShadow(GetTextShadow());

    row->Add(left);
    row->Add(right);
    bar->Add(fill);
    bar->Add(row);
    return {bar, fill, left, right};
}

std::shared_ptr<ui::Element> UIFactory::CreateNotice(const std::string& text) {
    auto row = std::make_shared<ui::Element>();
    row->Style().SetFlexDirection(ui::FlexDirection::Row);
    row->Style().SetJustifyContent(ui::Justify::Center);
    row->Style().SetAlignItems(ui::Align::Center);
    SetPadding(row.get(), 16);
    auto label = CreateText(text, 20, ui::FontStyle::Italic, false);
    label->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    label->Style().SetColor(kNoticeYellow);
    label->Style().SetWidth(ui::Length::Auto());
    row->Add(label);
    return row;
}

std::shared_ptr<ui::Element> UIFactory::CreateDarkPanel() {
    auto panel = CreatePanel();
    panel->Style().SetBackgroundImage(GuiBackground("gui_v2_window_darker"));
    return panel;
}

std::shared_ptr<ui::Element> UIFactory::CreateGlassPanel() {
    auto panel = CreatePanel();
    panel->Style().SetBackgroundImage(GuiBackground("gui_v2_window_glass"));
    return panel;
}

std::shared_ptr<ui::Element> UIFactory::CreateTableCell(int columns) {
    auto cell = std::make_shared<ui::Element>();
    if (columns < 1) {
        engine::Log::Warning("UIFactory::CreateTableCell with " + std::to_string(columns) + " columns");
        columns = 1;
    }
    cell->Style().SetWidth(ui::Length::Percent(100.0f / static_cast<float>(columns)));
    cell->Style().SetHeight(ui::Length::Percent(100));
    cell->Style().SetJustifyContent(ui::Justify::Center);
    SetPadding(cell.get(), 4);
    return cell;
}

std::shared_ptr<ui::Element> UIFactory::BuildTable(const std::vector<std::string>& headers,
                                                   const TableSource& source, int rowHeight) {
    const int n = static_cast<int>(headers.size());
    auto root = std::make_shared<ui::Element>();
    root->Style().SetFlexDirection(ui::FlexDirection::Column);
    root->Style().SetWidth(ui::Length::Percent(100));

    auto headerRow = std::make_shared<ui::Element>();
    headerRow->Style().SetFlexDirection(ui::FlexDirection::Row);
    headerRow->Style().SetHeight(ui::Length::Px(36));
    headerRow->Style().SetBackgroundColor(ui::Color{0, 0, 0, 0.4f});
    for (const std::string& header : headers) {
        auto cell = CreateTableCell(n);
        auto text = CreateText(header, 21, ui::FontStyle::Bold, false);
        text->Style().SetColor(ui::Color::Grey());
        cell->Add(text);
        headerRow->Add(cell);
    }
    root->Add(headerRow);

    auto scrollView = CreateScrollView(550);
    scrollView->Style().SetFlexGrow(1);
    scrollView->Style().SetHeight(ui::Length::Px(400));
    scrollView->SetHorizontalScrollerVisibility(ui::ScrollerVisibility::Hidden);
    auto state = std::make_shared<TableState>();
    state->headerRow = headerRow.get();
    state->scrollView = scrollView.get();
    scrollView->VerticalScroller().RegisterCallback<ui::GeometryChangedEvent>(
        [state](ui::GeometryChangedEvent&) { state->OnScrollerGeometryChanged(); });

    auto body = std::make_shared<ui::Element>();
    body->Style().SetFlexDirection(ui::FlexDirection::Column);
    body->Style().SetWidth(ui::Length::Percent(100));
    for (std::size_t i = 0; i < source.rowCount; ++i) {
        auto row = std::make_shared<ui::Element>();
        row->Style().SetFlexDirection(ui::FlexDirection::Row);
        row->Style().SetHeight(ui::Length::Px(static_cast<float>(rowHeight)));
        row->Style().SetBackgroundColor(ui::Color{0, 0, 0, i % 2 == 0 ? 0.2f : 0.4f});
        for (int c = 0; c < n; ++c) {
            auto cell = CreateTableCell(n);
            std::shared_ptr<ui::Element> content;
            if (source.cellElement) content = source.cellElement(i, c);
            if (!content) {
                auto text = CreateText("", 22, ui::FontStyle::Normal, true);
                text->SetText(source.cellText ? source.cellText(i, c) : std::string());
                text->Style().SetTextAlign(ui::TextAnchor::MiddleLeft);
                // one line, cut at the cell: a long name must neither run into the next column nor wrap over
                // the next row
                text->Style().SetWhiteSpace(ui::WhiteSpace::NoWrap);
                text->Style().SetOverflow(ui::Overflow::Hidden);
                text->Style().SetTextOverflow(ui::TextOverflow::Clip);
                text->Style().SetMinWidth(ui::Length::Px(0));
                cell->Style().SetMinWidth(ui::Length::Px(0));
                content = text;
            }
            content->Style().SetWidth(ui::Length::Percent(100));
            content->Style().SetHeight(ui::Length::Percent(100));
            content->Style().SetAlignItems(ui::Align::Center);
            cell->Add(content);
            row->Add(cell);
        }
        body->Add(row);
    }
    scrollView->Add(body);
    root->Add(scrollView);
    return root;
}

}  // namespace uikit
