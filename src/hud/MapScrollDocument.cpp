#include "hud/MapScrollDocument.h"

#include <memory>
#include <optional>

#include "engine/Resources.h"
#include "ui/Element.h"
#include "ui/InlineStyle.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/UIFactory.h"

namespace hud {

namespace {

constexpr float kColumnRulerHeight = 30;
constexpr float kRowRulerWidth = 40;
constexpr float kButtonSize = 44;
constexpr float kEdgeGap = 4;

struct ButtonPlace {
    const char* name;
    std::optional<ui::Length> top, bottom, left, right;
    ui::Translate translate;
};

std::shared_ptr<ui::Element> Ruler(const char* name) {
    auto ruler = std::make_shared<ui::Element>();
    ruler->SetName(name);
    ruler->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = ruler->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Px(0));
    return ruler;
}

}  // namespace

void MapScrollDocument::Build(ui::Element& root) {
    // column labels are placed by their left offset, so the ruler starts at the screen's left edge
    auto columns = Ruler("map_scroll_x");
    columns->Style().SetTop(ui::Length::Px(0));
    columns->Style().SetWidth(ui::Length::Percent(100));
    columns->Style().SetHeight(ui::Length::Px(kColumnRulerHeight));
    // row labels are placed by their bottom offset, so the ruler ends at the screen's bottom edge
    auto rows = Ruler("map_scroll_y");
    rows->Style().SetBottom(ui::Length::Px(0));
    rows->Style().SetWidth(ui::Length::Px(kRowRulerWidth));
    rows->Style().SetHeight(ui::Length::Percent(100));
    root.Add(columns);
    root.Add(rows);

    const ui::Length top = kColumnRulerHeight + kEdgeGap, left = kRowRulerWidth + kEdgeGap, edge = kEdgeGap;
    const ui::Length half = ui::Length::Percent(50), back = ui::Length::Percent(-50), none = 0;
    const ButtonPlace places[] = {
        {"map_scroll_up_button", top, {}, half, {}, {back, none}},
        {"map_scroll_down_button", {}, edge, half, {}, {back, none}},
        {"map_scroll_left_button", half, {}, left, {}, {none, back}},
        {"map_scroll_right_button", half, {}, {}, edge, {none, back}},
        {"map_scroll_up_left_button", top, {}, left, {}, {}},
        {"map_scroll_up_right_button", top, {}, {}, edge, {}},
        {"map_scroll_down_left_button", {}, edge, left, {}, {}},
        {"map_scroll_down_right_button", {}, edge, {}, edge, {}},
    };
    engine::Resources* resources = uikit::UIFactory::GetResources();
    for (const ButtonPlace& place : places) {
        auto button = std::make_shared<ui::Element>();
        button->SetName(place.name);
        auto& s = button->Style();
        s.SetPosition(ui::Position::Absolute);
        s.SetTop(place.top);
        s.SetBottom(place.bottom);
        s.SetLeft(place.left);
        s.SetRight(place.right);
        s.SetTranslate(place.translate);
        s.SetWidth(ui::Length::Px(kButtonSize));
        s.SetHeight(ui::Length::Px(kButtonSize));
        s.SetOpacity(0.6f);
        if (resources) {
            if (auto sprite = resources->GetAtlasSprite(kAtlasPath, place.name))
                s.SetBackgroundImage(ui::Background(uikit::SpriteImageSource::For(sprite)));
        }
        root.Add(button);
    }
}

}  // namespace hud
