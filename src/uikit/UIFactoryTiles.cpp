// Grid tiles, the grid filler, design previews, icon labels and the cooldown overlay.
#include "uikit/UIFactory.h"

#include "uikit/CooldownOverlayState.h"
#include "uikit/ProductTileState.h"
#include "uikit/SelectableTileState.h"
#include "uikit/SpriteImageSource.h"

#include "engine/Log.h"
#include "engine/ResourcePath.h"
#include "engine/Resources.h"
#include "ui/InlineStyle.h"
#include "ui/MeshGenerationContext.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace uikit {

namespace {

constexpr ui::Color kShade{0, 0, 0, 0.33f};

struct TileTree {
    std::shared_ptr<ui::Element> tile, highlight, captionBox;
    std::shared_ptr<ui::Image> preview;
};

std::shared_ptr<ui::Image> FillImage(std::shared_ptr<engine::Sprite> sprite) {
    auto image = UIFactory::CreateImage(std::move(sprite));
    image->SetPickingMode(ui::PickingMode::Ignore);
    image->SetScaleMode(ui::ScaleMode::StretchToFill);
    UIFactory::SetAbsoluteInset(image.get(), 0);
    return image;
}

// tile > background, [highlight], inner column > preview, caption box > caption
TileTree BuildTile(std::shared_ptr<engine::Sprite> background, std::shared_ptr<engine::Sprite> preview,
                   std::shared_ptr<ui::Label> caption, bool withHighlight) {
    TileTree t;
    t.tile = std::make_shared<ui::Element>();
    t.tile->SetFocusable(true);
    auto& ts = t.tile->Style();
    ts.SetPosition(ui::Position::Relative);
    ts.SetFlexDirection(ui::FlexDirection::Column);
    ts.SetJustifyContent(ui::Justify::Center);
    ts.SetAlignItems(ui::Align::Center);
    UIFactory::SetMargin(t.tile.get(), 4);
    t.tile->Add(FillImage(std::move(background)));

    if (withHighlight) {
        t.highlight = std::make_shared<ui::Element>();
        t.highlight->SetPickingMode(ui::PickingMode::Ignore);
        auto& hs = t.highlight->Style();
        hs.SetBackgroundColor(kShade);
        UIFactory::SetAbsoluteInset(t.highlight.get(), 0);
        UIFactory::SetBorderWidth(t.highlight.get(), 2);
        UIFactory::SetBorderColor(t.highlight.get(), ui::Color{0.45f, 0.3f, 0.1f, 0.8f});
        UIFactory::SetBorderRadius(t.highlight.get(), 4.0f);
        hs.SetOpacity(0);
        t.tile->Add(t.highlight);
    }

    auto inner = std::make_shared<ui::Element>();
    inner->Style().SetJustifyContent(ui::Justify::Center);
    inner->Style().SetAlignItems(ui::Align::Center);
    inner->Style().SetWidth(ui::Length::Percent(100));
    inner->Style().SetHeight(ui::Length::Percent(100));

    t.preview = UIFactory::CreateImage(std::move(preview));
    UIFactory::SetPadding(t.preview.get(), 22);
    t.preview->Style().SetWidth(ui::Length::Percent(100));
    t.preview->Style().SetHeight(ui::Length::Px(200));

    t.captionBox = std::make_shared<ui::Element>();
    auto& cs = t.captionBox->Style();
    cs.SetPosition(ui::Position::Absolute);
    cs.SetBottom(ui::Length::Px(4));
    cs.SetTextAlign(ui::TextAnchor::MiddleCenter);
    cs.SetBackgroundColor(kShade);
    UIFactory::SetBorderRadius(t.captionBox.get(), 4.0f);
    UIFactory::SetPadding(t.captionBox.get(), 1);
    cs.SetBorderTopWidth(1);
    cs.SetBorderTopColor(ui::Color{0, 0, 0, 1});
    t.captionBox->Add(std::move(caption));

    inner->Add(t.preview);
    inner->Add(t.captionBox);
    t.tile->Add(inner);
    return t;
}

}  // namespace

UIFactory::SelectableTileParts UIFactory::CreateSelectableTile(std::shared_ptr<engine::Sprite> background,
                                                               std::shared_ptr<engine::Sprite> preview,
                                                               const std::string& caption,
                                                               std::function<ui::Element*()> getSelected,
                                                               bool noTranslate) {
    auto text = CreateText(caption, 17, ui::FontStyle::Normal, noTranslate);
    TileTree t = BuildTile(std::move(background), std::move(preview), text, true);
    SelectableTileState state;
    state.highlight = t.highlight.get();
    state.getSelected = std::move(getSelected);
    state.tile = t.tile.get();
    state.captionBox = t.captionBox.get();
    state.Register();
    return {t.tile, t.highlight, t.preview, text};
}

UIFactory::ProductTileParts UIFactory::CreateProductTile(std::shared_ptr<engine::Sprite> background,
                                                         std::shared_ptr<engine::Sprite> preview,
                                                         const std::string& caption, bool noTranslate) {
    auto text = CreateText(caption, 18, ui::FontStyle::Bold, noTranslate);
    TileTree t = BuildTile(std::move(background), std::move(preview), text, false);
    ProductTileState state;
    state.captionBox = t.captionBox.get();
    state.tile = t.tile.get();
    state.caption = text.get();
    state.Register();
    return {t.tile, t.preview, text};
}

void UIFactory::FillGridRow(int count, int columns, ui::Length cellWidth, ui::Element* row) {
    if (!row) {
        engine::Log::Error("UIFactory::FillGridRow without a row");
        return;
    }
    if (columns < 0) return;
    // no columns: one cell, and no division by zero
    int cells = 1;
    if (columns > 0) cells = columns - ((count % columns) + columns) % columns;
    for (int i = 0; i < cells; ++i) {
        auto cell = std::make_shared<ui::Element>();
        auto& s = cell->Style();
        s.SetWidth(cellWidth);
        s.SetHeight(ui::Length::Percent(100));
        s.SetVisibility(ui::Visibility::Hidden);
        SetMargin(cell.get(), 4);
        row->Add(cell);
    }
}

std::shared_ptr<engine::Sprite> UIFactory::LoadDesignPreview(const std::string& designId) {
    engine::Resources* resources = GetResources();
    if (!resources) {
        engine::Log::Error("UI kit has no resources to load a design preview");
        return nullptr;
    }
    const std::string previewPath = "Textures/Previews/p" + designId;
    const std::string movingPath = "Textures/Designs/moving/" + designId;
    if (engine::ResourcePath::IsSafe(previewPath) && engine::ResourcePath::IsSafe(movingPath)) {
        if (auto sprite = resources->LoadSprite(previewPath)) return sprite;
        auto moving = resources->LoadAllSprites(movingPath);
        if (moving.size() > 1 && moving[1]) return moving[1];
    } else {
        engine::Log::Warning("Unsafe design id for a preview: " + designId);
    }
    return resources->LoadSprite("Textures/Previews/pd_empty");
}

UIFactory::IconLabelParts UIFactory::CreateIconLabel(std::shared_ptr<engine::Sprite> icon, const std::string& text,
                                                     int fontSize) {
    auto row = std::make_shared<ui::Element>();
    row->SetPickingMode(ui::PickingMode::Ignore);
    row->Style().SetFlexDirection(ui::FlexDirection::Row);
    row->Style().SetJustifyContent(ui::Justify::Center);
    row->Style().SetAlignItems(ui::Align::Center);

    auto image = CreateImage(std::move(icon));
    image->SetPickingMode(ui::PickingMode::Ignore);
    auto& is = image->Style();
    is.SetMarginRight(ui::Length::Px(4));
    const float side = static_cast<float>(fontSize) * 1.5f;
    is.SetWidth(ui::Length::Px(side));
    is.SetHeight(ui::Length::Px(side));
    is.SetFlexGrow(0);
    is.SetFlexShrink(0);

    auto label = CreateText(text, static_cast<float>(fontSize), ui::FontStyle::Normal, true);
    row->Add(image);
    row->Add(label);
    return {row, image, label};
}

UIFactory::CooldownOverlayParts UIFactory::CreateCooldownOverlay() {
    auto overlay = std::make_shared<ui::Element>();
    overlay->SetPickingMode(ui::PickingMode::Ignore);
    auto& os = overlay->Style();
    os.SetPosition(ui::Position::Absolute);
    os.SetTop(ui::Length::Px(0));
    os.SetLeft(ui::Length::Px(0));
    os.SetWidth(ui::Length::Percent(100));
    os.SetHeight(ui::Length::Percent(100));
    os.SetOverflow(ui::Overflow::Hidden);
    SetBorderRadius(overlay.get(), 6.0f);

    auto sweep = std::make_shared<ui::Element>();
    sweep->SetPickingMode(ui::PickingMode::Ignore);
    auto& ss = sweep->Style();
    ss.SetPosition(ui::Position::Absolute);
    ss.SetTop(ui::Length::Px(0));
    ss.SetLeft(ui::Length::Px(0));
    ss.SetWidth(ui::Length::Percent(100));
    ss.SetHeight(ui::Length::Percent(100));
    overlay->Add(sweep);

    auto state = std::make_shared<CooldownOverlayState>();
    state->sweepElement = sweep;
    sweep->SetGenerateVisualContent([state](ui::MeshGenerationContext& c) { state->DrawSweep(c); });
    return {overlay, [state](int remaining, std::int64_t total) { state->SetCooldown(remaining, total); }};
}

}  // namespace uikit
