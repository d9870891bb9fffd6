#include "hud/TextNotification.h"

#include <algorithm>
#include <vector>

#include "hud/LocalShip.h"
#include "scene/MapEntity.h"
#include "ui/UIDocument.h"
#include "ui/controls/Label.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::UIFactory;

engine::Event<>::Id TextNotification::AddShowListener(std::function<void()> listener) {
    return showRequested.Add(std::move(listener));
}
void TextNotification::RemoveShowListener(engine::Event<>::Id id) { showRequested.Remove(id); }
engine::Event<>::Id TextNotification::AddHideListener(std::function<void()> listener) {
    return hideRequested.Add(std::move(listener));
}
void TextNotification::RemoveHideListener(engine::Event<>::Id id) { hideRequested.Remove(id); }
engine::Event<>::Id TextNotification::AddRefreshListener(std::function<void()> listener) {
    return refreshRequested.Add(std::move(listener));
}
void TextNotification::RemoveRefreshListener(engine::Event<>::Id id) { refreshRequested.Remove(id); }

void TextNotification::ResetState() {
    showRequested.Clear();
    hideRequested.Clear();
}

void TextNotification::Awake() {
    notificationList = std::make_shared<ui::Element>();
    notificationList->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = notificationList->Style();
    s.SetFlexDirection(ui::FlexDirection::Column);
    s.SetVisibility(ui::Visibility::Hidden);
    s.SetPosition(ui::Position::Absolute);
    s.SetWidth(ui::Length::Percent(100));
    s.SetTop(ui::Length::Px(110));
    s.SetAlignItems(ui::Align::Center);
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(notificationList);

    showRequested.Add(this, [this] { OnShow(); });
    hideRequested.Add(this, [this] { OnHide(); });
    refreshRequested.Add(this, [this] { RebuildList(); });
}

void TextNotification::OnShow() { notificationList->Style().SetVisibility(ui::Visibility::Visible); }

void TextNotification::OnHide() { notificationList->Style().SetVisibility(ui::Visibility::Hidden); }

void TextNotification::RebuildList() {
    const scene::MapEntity* me = LocalShip::Through(actionsNetwork);
    if (!me) return;
    std::vector<const network::MapNotificationSchema*> newestFirst;
    for (const auto& [id, notification] : me->notifications) newestFirst.push_back(&notification);
    std::reverse(newestFirst.begin(), newestFirst.end());

    notificationList->Clear();
    for (const network::MapNotificationSchema* notification : newestFirst) {
        // the server's own words: never translated
        auto line = UIFactory::CreateText(notification->text.value_or(""), 24, ui::FontStyle::Normal, true);
        line->Style().SetTextShadow(UIFactory::GetTextShadow());
        line->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
        line->Style().SetMarginBottom(ui::Length::Px(4));
        notificationList->Add(line);
    }
    if (me->notifications.empty())
        Hide();
    else
        Show();
}

}  // namespace hud
