#include "hud/Combats.h"

#include <algorithm>

#include "hud/LocalShip.h"
#include "hud/WhileAlive.h"
#include "scene/EightDirectionalAnimator.h"
#include "scene/MapEntity.h"
#include "ui/ElementScheduler.h"
#include "ui/UIDocument.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/UIFactory.h"
#include "world/PlayersNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr float kRowMargin = 4;
constexpr float kTargetRowMargin = 24;

// The view a design shows facing down-right, the list's picture of a ship.
std::shared_ptr<engine::Sprite> ListPicture(const scene::MapEntity& ship) {
    const scene::EightDirectionalAnimator* animator = ship.animator.Get();
    if (!animator || animator->sprites.size() < 2) return nullptr;
    return animator->sprites[1];
}

}  // namespace

engine::Event<>::Id Combats::AddListChangedListener(std::function<void()> listener) {
    return listChanged.Add(std::move(listener));
}

void Combats::RemoveListChangedListener(engine::Event<>::Id id) { listChanged.Remove(id); }

float Combats::HpPercent(std::uint32_t hp, std::uint32_t maxHp) {
    if (maxHp == 0) return 0;
    return 100.0f * static_cast<float>(hp) / static_cast<float>(maxHp);
}

void Combats::Awake() {
    if (auto atlas = UIFactory::GetGuiAtlas()) rowBackground = atlas->GetSprite("gui_v2_window_glass");
    listScroll = UIFactory::CreateScrollView(550);
    listScroll->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = listScroll->Style();
    s.SetWidth(ui::Length::Px(325));
    s.SetMaxHeight(ui::Length::Px(700));
    s.SetPosition(ui::Position::Absolute);
    s.SetTop(ui::Length::Px(70));
    s.SetLeft(ui::Length::Px(70));
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(listScroll);

    listScroll->Schedule().Execute(WhileAlive(this, &Combats::OnRefreshTick))->Every(kRefreshMs);
    listChanged.Add(this, [this] { Rebuild(); });
}

void Combats::OnEnable() {
    if (listScroll) listScroll->Clear();
}

void Combats::OnRefreshTick() {
    if (LocalShip::Through(playersNetwork)) Rebuild();
}

void Combats::Rebuild() {
    if (!listScroll) return;
    listScroll->Clear();
    const scene::MapEntity* me = LocalShip::Through(playersNetwork);
    if (!me) return;
    if (const scene::MapEntity* target = me->target.Get())
        BuildShipRow(*target)->Style().SetMarginBottom(ui::Length::Px(kTargetRowMargin));
    // an enemy that is not on the map has no ship and no row; the target may be listed again as an enemy
    for (const auto& [id, enemy] : me->enemies)
        if (const scene::MapEntity* ship = enemy.Get()) BuildShipRow(*ship);
}

std::shared_ptr<ui::Element> Combats::BuildShipRow(const scene::MapEntity& ship) {
    return BuildRow(ship.username, HpPercent(ship.hp, ship.maxHp), ship.hp, ship.maxHp, ListPicture(ship));
}

std::shared_ptr<ui::Element> Combats::BuildRow(const std::string& name, float percent, std::uint32_t hp,
                                               std::uint32_t maxHp, std::shared_ptr<engine::Sprite> sprite) {
    auto row = std::make_shared<ui::Element>();
    row->SetPickingMode(ui::PickingMode::Ignore);
    auto& rs = row->Style();
    rs.SetBackgroundImage(ui::Background(uikit::SpriteImageSource::For(rowBackground)));
    rs.SetFlexDirection(ui::FlexDirection::Row);
    rs.SetAlignItems(ui::Align::Center);
    rs.SetJustifyContent(ui::Justify::Center);
    rs.SetMarginBottom(ui::Length::Px(kRowMargin));
    rs.SetHeight(ui::Length::Px(72));
    UIFactory::SetPadding(row.get(), 12);

    auto pictureHolder = std::make_shared<ui::Element>();
    auto& ps = pictureHolder->Style();
    ps.SetFlexDirection(ui::FlexDirection::Row);
    ps.SetAlignItems(ui::Align::Center);
    ps.SetJustifyContent(ui::Justify::Center);
    ps.SetWidth(ui::Length::Px(60));
    ps.SetMaxWidth(ui::Length::Px(60));
    ps.SetHeight(ui::Length::Percent(100));
    ps.SetOverflow(ui::Overflow::Hidden);
    auto picture = UIFactory::CreateImage(std::move(sprite));
    picture->SetScaleMode(ui::ScaleMode::ScaleToFit);
    picture->Style().SetWidth(ui::Length::Px(72));
    picture->Style().SetHeight(ui::Length::Px(58));
    picture->Style().SetFlexShrink(0);
    pictureHolder->Add(picture);

    auto info = std::make_shared<ui::Element>();
    info->Style().SetMarginLeft(ui::Length::Px(12));
    info->Style().SetWidth(ui::Length::Percent(100));
    info->Style().SetFlexDirection(ui::FlexDirection::Column);
    auto nameText = UIFactory::CreateText("", 22, ui::FontStyle::Normal, true);
    // a player's own name: shown as typed, never read as markup
    nameText->SetEnableRichText(false);
    nameText->SetText(name);
    auto bar = UIFactory::CreateProgressBar(true);
    bar.bar->Style().SetWidth(ui::Length::Percent(100));
    bar.fill->Style().SetWidth(ui::Length::Percent(std::clamp(percent, 0.0f, 100.0f)));
    bar.rightText->SetText(UIFactory::FormatThousands(static_cast<std::int64_t>(hp)) + " / " +
                           UIFactory::FormatThousands(static_cast<std::int64_t>(maxHp)));
    info->Add(nameText);
    info->Add(bar.bar);

    row->Add(pictureHolder);
    row->Add(info);
    listScroll->Add(row);
    return row;
}

}  // namespace hud
