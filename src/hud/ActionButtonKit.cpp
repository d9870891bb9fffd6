#include "hud/ActionButtonKit.h"

#include "hud/PlayerControlPanel.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "uikit/SpriteAtlas.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr float kReducedIconPercent = 78;
// The panel's size of a button, for a pop-up opened before the first layout.
constexpr float kFallbackButtonSize = 88;

float ResolvedOr(float laidOut) { return laidOut > 0 ? laidOut : kFallbackButtonSize; }

}  // namespace

std::shared_ptr<engine::Sprite> ActionButtonKit::Icon(std::string_view name) {
    auto atlas = UIFactory::GetIconsAtlas();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

UIFactory::ActionButtonParts ActionButtonKit::Create(std::shared_ptr<engine::Sprite> icon, const std::string& caption,
                                                     IconSize iconSize) {
    UIFactory::ActionButtonParts parts = UIFactory::CreateActionButton(std::move(icon));
    if (iconSize == IconSize::Reduced) {
        parts.icon->Style().SetWidth(ui::Length::Percent(kReducedIconPercent));
        parts.icon->Style().SetHeight(ui::Length::Percent(kReducedIconPercent));
    }
    parts.button->Add(PlayerControlPanel::CreateButtonCaption(caption));
    return parts;
}

void ActionButtonKit::SetVisible(ui::Element* element, bool visible) {
    if (element) element->Style().SetVisibility(visible ? ui::Visibility::Visible : ui::Visibility::Hidden);
}

void ActionButtonKit::SetDisplayed(ui::Element* element, bool displayed) {
    if (element) element->Style().SetDisplay(displayed ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
}

bool ActionButtonKit::IsDisplayed(const ui::Element* element) {
    return element && element->Style().GetDisplay().value_or(ui::DisplayStyle::Flex) != ui::DisplayStyle::None;
}

std::shared_ptr<ui::Element> ActionButtonKit::CreatePopup(const ui::Element& button, int rows) {
    auto popup = UIFactory::CreatePopupColumn(ResolvedOr(button.Layout().width), ResolvedOr(button.Layout().height), rows);
    popup->RegisterCallback<ui::PointerDownEvent>([](ui::PointerDownEvent& e) { e.StopPropagation(); });
    popup->RegisterCallback<ui::PointerUpEvent>([](ui::PointerUpEvent& e) { e.StopPropagation(); });
    popup->RegisterCallback<ui::ClickEvent>([](ui::ClickEvent& e) { e.StopPropagation(); });
    return popup;
}

void ActionButtonKit::SizePopup(ui::Element& popup, const ui::Element& button, int rows) {
    const float rowHeight = ResolvedOr(button.Layout().height);
    popup.Style().SetHeight(ui::Length::Px(static_cast<float>(rows) * rowHeight + 3));
    popup.Style().SetBottom(ui::Length::Px(rowHeight));
}

}  // namespace hud
