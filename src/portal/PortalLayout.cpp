#include "portal/PortalLayout.h"

#include "portal/PortalAssets.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"

namespace portal {

using uikit::UIFactory;

namespace {

constexpr float kListHeight = 550;
constexpr ui::Color kBarFill{0.4f, 0.25f, 0.1f, 1};

}  // namespace

PortalLayout::ListAndDetails PortalLayout::BuildListAndDetails(std::shared_ptr<ui::Element> details) {
    ListAndDetails out;
    out.container = std::make_shared<ui::Element>();
    out.container->Style().SetFlexDirection(ui::FlexDirection::Row);

    auto left = UIFactory::CreatePanel();
    left->Style().SetWidth(ui::Length::Percent(60));
    left->Style().SetMarginRight(ui::Length::Px(12));
    out.list = UIFactory::CreateScrollView(kListHeight);
    auto& ls = out.list->Style();
    ls.SetFlexDirection(ui::FlexDirection::Row);
    ls.SetWidth(ui::Length::Percent(100));
    ls.SetMinHeight(ui::Length::Px(kListHeight));
    ls.SetHeight(ui::Length::Px(kListHeight));
    out.list->SetVerticalScrollerVisibility(ui::ScrollerVisibility::AlwaysVisible);
    left->Add(out.list);

    if (details) details->Style().SetWidth(ui::Length::Percent(40));
    out.container->Add(left);
    if (details) out.container->Add(std::move(details));
    return out;
}

std::shared_ptr<ui::Element> PortalLayout::CreateDetailsPanel() {
    auto panel = UIFactory::CreatePanel();
    panel->Style().SetFlexDirection(ui::FlexDirection::Column);
    panel->Style().SetAlignItems(ui::Align::Center);
    UIFactory::SetPadding(panel.get(), 32);
    return panel;
}

std::shared_ptr<ui::Label> PortalLayout::CreateDetailsTitle(bool noTranslate) {
    auto title = UIFactory::CreateText("", 32, ui::FontStyle::Bold, noTranslate);
    title->Style().SetMarginBottom(ui::Length::Px(24));
    return title;
}

std::shared_ptr<ui::Element> PortalLayout::CreateDarkColumn(ui::Align items) {
    auto panel = UIFactory::CreateDarkPanel();
    panel->Style().SetFlexDirection(ui::FlexDirection::Column);
    panel->Style().SetAlignItems(items);
    return panel;
}

UIFactory::IconLabelParts PortalLayout::CreatePriceRow(const char* icon, float marginBottom) {
    auto row = UIFactory::CreateIconLabel(PortalAssets::IconSprite(icon), "", 22);
    row.row->Style().SetMarginBottom(ui::Length::Px(marginBottom));
    return row;
}

std::shared_ptr<ui::Button> PortalLayout::CreateBuyButton() {
    auto buy = UIFactory::CreateSmallButton("BUY", false);
    buy->Style().SetPaddingLeft(ui::Length::Px(24));
    buy->Style().SetPaddingRight(ui::Length::Px(24));
    return buy;
}

UIFactory::ProgressBarParts PortalLayout::AddStatBar(ui::Element& panel, const std::string& label) {
    auto bar = UIFactory::CreateProgressBar(false);
    UIFactory::SetText(bar.leftText.get(), label);
    bar.fill->Style().SetBackgroundImageTint(kBarFill);
    panel.Add(bar.bar);
    return bar;
}

void PortalLayout::SetShown(ui::Element* element, bool shown) {
    if (element) element->Style().SetDisplay(shown ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
}

}  // namespace portal
