#include "hud/SpecialToggleButton.h"

#include "hud/ActionButtonKit.h"
#include "hud/LocalShip.h"
#include "hud/WhileAlive.h"
#include "scene/MapEntity.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {
// Until the first refresh the count reads "no figure yet".
constexpr const char* kUnknownCount = "\u221e";
}  // namespace

void SpecialToggleButton::Awake() {
    auto box = std::make_shared<ui::Element>();
    auto& s = box->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetTop(ui::Length::Percent(50));
    s.SetTranslate(ui::Translate{ui::Length::Px(0), ui::Length::Percent(-50)});
    if (family.side == Side::Left)
        s.SetLeft(ui::Length::Px(family.sideOffset));
    else
        s.SetRight(ui::Length::Px(family.sideOffset));

    auto icon = UIFactory::CreateImage(ActionButtonKit::Icon(family.iconSprite));
    icon->Style().SetSize(ui::Length::Px(64), ui::Length::Px(64));
    auto count = UIFactory::CreateText(kUnknownCount, 18, ui::FontStyle::Normal, true);
    count->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    count->Style().SetTop(ui::Length::Px(4));
    count->Style().SetOpacity(0.75f);
    box->Add(icon);
    box->Add(count);
    *family.box = box;

    state = std::make_unique<ButtonState>(ButtonState{this, icon, count});
    // the icon may outlive the unit
    icon->RegisterCallback<ui::ClickEvent>(
        [clicked = WhileAlive(this, &SpecialToggleButton::OnClicked)](ui::ClickEvent&) { clicked(); });
    family.changed->Add(this, [this] { Refresh(); });
}

void SpecialToggleButton::OnClicked() {
    const scene::MapEntity* ship = LocalShip::Through(actionsNetwork);
    if (!ship) return;
    const bool onNow = (ship->enabledSpecials & family.bit) != 0;
    state->icon->Style().SetOpacity(onNow ? kOffOpacity : kOnOpacity);
    if (world::ActionsNetwork* actions = actionsNetwork.Get()) (actions->*family.toggle)();
}

void SpecialToggleButton::Refresh() {
    const scene::MapEntity* found = LocalShip::Through(actionsNetwork);
    if (!found) return;
    const scene::MapEntity& ship = *found;
    const std::int64_t* owned = ship.items.Find(family.itemKey);
    UIFactory::SetText(state->countText.get(), uikit::TextUtils::FormatNumber(owned ? *owned : std::int64_t{0}));
    state->icon->Style().SetOpacity((ship.enabledSpecials & family.bit) != 0 ? kOnOpacity : kOffOpacity);
}

}  // namespace hud
