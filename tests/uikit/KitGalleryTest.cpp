// A gallery of every kit widget in its states, drawn headless by the software renderer and saved as a PNG
// under the build folder for a person to look at; checked at a few key pixels.
#include "KitTestSupport.h"

#include "uikit/DragManipulator.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Clock.h"
#include "engine/Utf8.h"
#include "engine/Texture.h"
#include "ui/Panel.h"
#include "ui/SpriteImage.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadialFillImage.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextField.h"
#include "ui/controls/Toggle.h"
#include "support/HeadlessPanel.h"
#include "ui/text/RichText.h"

using namespace uikit;

namespace {

constexpr int kWidth = 1280, kHeight = 860;
const ui::Color kPage{0.10f, 0.12f, 0.16f, 1};

std::shared_ptr<ui::Element> Column(float width) {
    auto c = std::make_shared<ui::Element>();
    c->Style().SetWidth(width);
    c->Style().SetMarginRight(14);
    return c;
}

std::shared_ptr<ui::Element> Row(float height = -1) {
    auto r = std::make_shared<ui::Element>();
    r->Style().SetFlexDirection(ui::FlexDirection::Row);
    r->Style().SetAlignItems(ui::Align::Center);
    r->Style().SetMarginBottom(8);
    if (height > 0) r->Style().SetHeight(height);
    return r;
}

template <class T>
std::shared_ptr<T> Sized(std::shared_ptr<T> e, float w, float h) {
    e->Style().SetWidth(w);
    e->Style().SetHeight(h);
    e->Style().SetFlexGrow(0);
    e->Style().SetMarginRight(8);
    return e;
}

struct Gallery {
    ui::Panel panel;
    std::shared_ptr<ui::Button> hovered, normal, disabled;
    std::shared_ptr<ui::Element> cooldownButton, progress, modalBox, modalWindow;
    std::shared_ptr<ui::Toggle> toggleOn, toggleOff;
    UIFactory::RadioRowParts radioOn, radioOff;
    UIFactory::SliderParts slider;
    std::shared_ptr<DragManipulator> drag;
    std::shared_ptr<ui::Element> dragSlot;
    std::shared_ptr<ui::RadialFillImage> radial, radialTint;
    std::shared_ptr<engine::Texture> pieces;
    std::shared_ptr<ui::Image> piecesImage;
    std::shared_ptr<ui::Label> playerText, selectable;

    static constexpr const char* kHostileName = "<b>Anne</b> <size=99>a<b <color=red>x";
    static constexpr int kPiece = 8, kPieceGrid = 4;

    Gallery(engine::Resources& resources) {
        panel.SetSize(kWidth, kHeight);
        ui::Element& root = panel.Root();
        root.Style().SetFlexDirection(ui::FlexDirection::Row);
        root.Style().SetPadding(14);
        root.Style().SetBackgroundColor(kPage);
        auto icon = [&](const char* name) { return resources.GetAtlasSprite(UIFactory::kIconsAtlasPath, name); };

        // Buttons.
        auto buttons = Column(300);
        root.Add(buttons);
        auto r1 = Row();
        normal = Sized(UIFactory::CreateButton("Normal", 18, false).button, 96, 55);
        r1->Add(normal);
        hovered = UIFactory::CreateButton("Hover", 18, false).button;
        r1->Add(Sized(hovered, 96, 55));
        kittest::Enter(*hovered);
        disabled = UIFactory::CreateButton("Off", 18, false).button;
        disabled->SetEnabled(false);
        kittest::Enter(*disabled);
        r1->Add(Sized(disabled, 80, 55));
        buttons->Add(r1);

        auto r2 = Row();
        r2->Add(UIFactory::CreateSmallButtonV2("Small v2", 16, false));
        auto smallHover = UIFactory::CreateSmallButtonV2("Hover", 16, false);
        kittest::Enter(*smallHover);
        r2->Add(smallHover);
        r2->Add(UIFactory::CreateSmallButton("Small", false));
        auto smallHover2 = UIFactory::CreateSmallButton("Hover", false);
        kittest::Enter(*smallHover2);
        r2->Add(smallHover2);
        for (int i = 0; i < r2->ChildCount(); ++i) r2->ChildAt(i)->Style().SetMarginRight(6);
        buttons->Add(r2);

        auto r3 = Row(80);
        auto action = UIFactory::CreateActionButton(icon("gui_icons_cannonball"));
        action.counter->SetText("12");
        auto [overlay, setCooldown] = UIFactory::CreateCooldownOverlay();
        action.button->Add(overlay);
        setCooldown(3750, 5000);
        cooldownButton = Sized(action.button, 72, 72);
        r3->Add(cooldownButton);
        auto crossed = UIFactory::CreateActionButton(icon("gui_icons_repair"));
        crossed.disabledMark->Style().SetVisibility(ui::Visibility::Visible);
        r3->Add(Sized(crossed.button, 72, 72));
        auto lit = UIFactory::CreateActionButton(icon("gui_icons_gold"));
        lit.selectedMark->Style().SetVisibility(ui::Visibility::Visible);
        kittest::Enter(*lit.button);
        r3->Add(Sized(lit.button, 72, 72));
        auto circle = UIFactory::CreateCircleButton();
        circle.icon->Style().SetBackgroundImage(ui::Background(SpriteImageSource::For(icon("gui_icons_pearls"))));
        r3->Add(Sized(circle.button, 55, 55));
        buttons->Add(r3);

        auto r4 = Row();
        // the close button grows like every base button; its callers give it a fixed slot
        auto closeSlot = Sized(std::make_shared<ui::Element>(), 55, 55);
        closeSlot->Style().SetFlexDirection(ui::FlexDirection::Row);
        closeSlot->Add(UIFactory::CreateCloseButton(nullptr));
        r4->Add(closeSlot);
        r4->Add(Sized(UIFactory::CreateActionTextButton("GO", 20).button, 72, 55));
        auto tab = UIFactory::CreateSmallButtonV2("Tab", 16, false);
        UIFactory::SetButtonHighlighted(tab.get(), true);
        r4->Add(tab);
        buttons->Add(r4);

        auto r5 = Row();
        r5->Add(Sized(UIFactory::CreateLongButton("Long", 22).button, 130, 55));
        auto longHover = UIFactory::CreateLongButton("Hover", 22).button;
        kittest::Enter(*longHover);
        r5->Add(Sized(longHover, 130, 55));
        buttons->Add(r5);

        // Drag: a slot whose icon is being dragged, its ghost on the root.
        auto r6 = Row(64);
        dragSlot = Sized(UIFactory::CreateActionButton(icon("gui_icons_gold")).button, 60, 60);
        r6->Add(dragSlot);
        auto dragHint = UIFactory::CreateText("drag ghost", 16, ui::FontStyle::Normal, true);
        r6->Add(dragHint);
        buttons->Add(r6);

        auto dialog = UIFactory::CreateDialogLayout();
        dialog.confirm->SetText("OK");
        dialog.cancel->SetText("Cancel");
        dialog.body->Add(UIFactory::CreateNotice("Dialog body"));
        dialog.dialog->Style().SetPosition(ui::Position::Relative);
        dialog.dialog->Style().SetLeft(0);
        dialog.dialog->Style().SetTranslate(std::nullopt);
        dialog.dialog->Style().SetVisibility(ui::Visibility::Visible);
        buttons->Add(dialog.dialog);

        // Panels and readouts.
        auto panels = Column(290);
        root.Add(panels);
        auto plain = UIFactory::CreatePanel();
        plain->Add(UIFactory::CreateLabelValueRow("Gold:", "1 250 000", UIFactory::kGold, true).row);
        panels->Add(plain);
        auto dark = UIFactory::CreateDarkPanel();
        dark->Add(UIFactory::CreateText("Dark panel", 18, ui::FontStyle::Bold, false));
        panels->Add(dark);
        auto glass = UIFactory::CreateGlassPanel();
        auto blink = UIFactory::CreateBlinkingText();
        UIFactory::SetText(blink.get(), "Blinking text");
        glass->Add(blink);
        panels->Add(glass);
        auto bar = UIFactory::CreateProgressBar(false);
        bar.fill->Style().SetWidth(ui::Length::Percent(60));
        UIFactory::SetText(bar.leftText.get(), "HP");
        bar.rightText->SetText("600 / 1 000");
        bar.bar->Style().SetMarginTop(8);
        progress = bar.bar;
        panels->Add(bar.bar);
        panels->Add(UIFactory::CreateNotice("A notice line"));
        auto iconLabel = UIFactory::CreateIconLabel(icon("gui_icons_gold"), "9 999", 20);
        panels->Add(iconLabel.row);
        auto tipHolder = std::make_shared<ui::Element>();
        tipHolder->Style().SetHeight(50);
        ui::PointerOverEvent over;
        over.position = {10, 6};
        tipHolder->Add(UIFactory::CreateTooltip(UIFactory::CreateText("Tooltip", 16, ui::FontStyle::Normal, true), over));
        panels->Add(tipHolder);

        modalBox = std::make_shared<ui::Element>();
        modalBox->Style().SetHeight(260);
        modalBox->Style().SetBackgroundColor(ui::Color{0.3f, 0.5f, 0.3f, 1});
        auto modal = UIFactory::CreateModalWindow("gallery-window", 240);
        UIFactory::SetText(modal.title.get(), "Window");
        modal.content->Add(UIFactory::CreateText("content", 16, ui::FontStyle::Normal, true));
        modal.window->Style().SetDisplay(ui::DisplayStyle::Flex);
        modalWindow = modal.window;
        modalBox->Add(modal.window);
        panels->Add(modalBox);

        // Inputs.
        auto inputs = Column(300);
        root.Add(inputs);
        inputs->Add(UIFactory::CreateTextField("Name", "Captain", "Your name"));
        inputs->Add(UIFactory::CreateTextField("", "", "Placeholder"));
        toggleOn = UIFactory::CreateToggle("Sound", true);
        toggleOff = UIFactory::CreateToggle("Music", false);
        inputs->Add(toggleOn);
        inputs->Add(toggleOff);
        radioOn = UIFactory::CreateRadioRow("Checked radio");
        radioOn.radio->SetValue(true);
        radioOff = UIFactory::CreateRadioRow("Unchecked radio");
        inputs->Add(radioOn.row);
        inputs->Add(radioOff.row);
        inputs->Add(UIFactory::CreateDropdown({"English (original)", "Czech"}, 0, "Language"));
        UIFactory::SliderOptions volume;
        volume.label = "Volume";
        volume.low = 0;
        volume.high = 100;
        volume.value = 70;
        slider = UIFactory::CreateSlider(volume);
        inputs->Add(slider.row);
        UIFactory::SliderOptions zoom = volume;
        zoom.label = "Zoom";
        zoom.value = 30;
        zoom.inlineValue = true;
        inputs->Add(UIFactory::CreateSlider(zoom).row);
        UIFactory::SliderOptions upright = volume;
        upright.label.clear();
        upright.vertical = true;
        upright.value = 40;
        inputs->Add(UIFactory::CreateSlider(upright).row);

        // Tiles and tables.
        auto tiles = Column(320);
        root.Add(tiles);
        auto grid = Row();
        grid->Style().SetAlignItems(ui::Align::FlexStart);
        auto preview = UIFactory::LoadDesignPreview("unknown");
        auto background = resources.GetAtlasSprite(UIFactory::kGuiAtlasPath, "gui_v2_window_darker");
        ui::Element* selected = nullptr;
        auto a = UIFactory::CreateSelectableTile(background, preview, "Selected", [&selected] { return selected; }, true);
        UIFactory::SetOpacityShown(a.highlight.get(), true);
        grid->Add(Sized(a.tile, 100, 150));
        auto p = UIFactory::CreateProductTile(background, preview, "Product", true);
        kittest::Enter(*p.tile);
        grid->Add(Sized(p.tile, 100, 150));
        UIFactory::FillGridRow(2, 3, ui::Length::Px(100), grid.get());
        tiles->Add(grid);
        struct Rank {
            std::string name;
            int points;
        };
        std::vector<Rank> ranks;
        for (int i = 0; i < 14; ++i) ranks.push_back({"Captain " + std::to_string(i + 1), 1000 - i * 37});
        ranks.insert(ranks.begin() + 1, Rank{"Captain Bartholomew of the Seven Seas", 999});  // longer than its column
        auto table = UIFactory::CreateTable<Rank>(
            {"Name", "Points"}, ranks, [](const Rank& r, int c) { return c == 0 ? r.name : std::to_string(r.points); },
            nullptr, 34);
        table->Q<ui::ScrollView>()->Style().SetHeight(300);
        tiles->Add(table);

        // Pictures made at run time and text from players.
        auto pictures = Row(100);
        pictures->Style().SetMarginTop(12);
        radial = Sized(std::make_shared<ui::RadialFillImage>(), 90, 90);
        radial->SetImage(SpriteImageSource::For(icon("gui_icons_pearls")));
        radial->GetMaterial().SetFloat(ui::RadialFillImage::kRadius, 0.375f);
        pictures->Add(radial);
        radialTint = Sized(std::make_shared<ui::RadialFillImage>(), 60, 60);
        radialTint->SetTint(UIFactory::kGold);
        radialTint->GetMaterial().SetFloat(ui::RadialFillImage::kRadius, 0.15f);
        pictures->Add(radialTint);
        // a picture of pieces, the owned ones drawn in, one more added after it was first shown
        pieces = engine::Texture::Create(kPiece * kPieceGrid, kPiece * kPieceGrid, "gallery pieces");
        for (int i : {0, 3, 5, 6, 9, 12}) FillPiece(i, {static_cast<std::uint8_t>(60 + i * 15), 150, 220, 255});
        pieces->Apply();
        piecesImage = Sized(std::make_shared<ui::Image>(), 96, 96);
        piecesImage->SetImage(ui::TextureImage::Of(pieces));
        piecesImage->SetScaleMode(ui::ScaleMode::StretchToFill);
        piecesImage->Style().SetBackgroundColor(kShade);
        pictures->Add(piecesImage);
        tiles->Add(pictures);

        playerText = UIFactory::CreateText("<b>Player:</b> " + ui::RichText::Escape(kHostileName), 18,
                                           ui::FontStyle::Normal, true);
        tiles->Add(playerText);
        selectable = UIFactory::CreateText("Selectable <b>chat</b> line", 18, ui::FontStyle::Normal, true);
        selectable->SetSelectable(true);
        selectable->SelectRange(11, 15);
        tiles->Add(selectable);
    }

    static constexpr ui::Color kShade{0, 0, 0, 0.35f};

    // Piece i of the grid, counted left to right, top to bottom.
    void FillPiece(int i, engine::Color32 color) {
        std::vector<engine::Color32> block(kPiece * kPiece, color);
        pieces->SetPixels(i % kPieceGrid * kPiece, i / kPieceGrid * kPiece, kPiece, kPiece, block);
    }

    void StartDrag() {
        drag = std::make_shared<DragManipulator>(nullptr, true, dragSlot->ChildAt(0)->shared_from_this(), "gallery",
                                                 nullptr);
        dragSlot->AddManipulator(drag);
        ui::Rect slot = dragSlot->WorldBound();
        ui::PointerInput in;
        in.position = {slot.x + 30, slot.y + 30};
        panel.PointerDown(in);
        in.position = {slot.x + 150, slot.y - 10};
        in.button = -1;
        panel.PointerMove(in);
    }
};

class KitGalleryTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        InstallTable({});
        ASSERT_TRUE(view.Ready()) << SDL_GetError();
        view.background = {0, 0, 0, 1};
    }
    void Render(Gallery& g) { view.Render(g.panel, 4); }
    ui::Color Pixel(float x, float y) const { return view.Pixel(x, y); }
    static bool Near(ui::Color a, ui::Color b, float tol = 0.07f) { return testsupport::HeadlessPanel::Near(a, b, tol); }
    static ui::Color Hex(int rgb) { return testsupport::HeadlessPanel::Hex(rgb); }
    static std::string Show(ui::Color c) { return testsupport::HeadlessPanel::Show(c); }

    testsupport::HeadlessPanel view{kWidth, kHeight, false};
};

TEST_F(KitGalleryTest, EveryWidgetInItsStates) {
    Gallery g(*resources);
    Render(g);
    g.StartDrag();
    Render(g);
    ASSERT_TRUE(view.SavePng("uikit-gallery")) << IMG_GetError();

    // Button sprites: normal brown, hover lighter, disabled keeps normal but fades to half over the page.
    // Sampled left of the centred text.
    auto inner = [&](ui::Element& e) {
        ui::Rect r = e.WorldBound();
        return Pixel(r.x + 14, r.y + r.height / 2);
    };
    EXPECT_TRUE(Near(inner(*g.normal), Hex(0x6b4520))) << Show(inner(*g.normal));
    EXPECT_TRUE(Near(inner(*g.hovered), Hex(0xb07a38))) << Show(inner(*g.hovered));
    const ui::Color brown = Hex(0x6b4520);
    const ui::Color fadedBrown{(brown.r + kPage.r) / 2, (brown.g + kPage.g) / 2, (brown.b + kPage.b) / 2, 1};
    EXPECT_TRUE(Near(inner(*g.disabled), fadedBrown)) << Show(inner(*g.disabled));

    // Toggle: gold bars only when on; dark box otherwise.
    auto boxCentre = [&](ui::Toggle& t) {
        ui::Rect r = t.HierarchyChildren().back()->WorldBound();
        return std::pair<float, float>{r.x + r.width / 2, r.y + r.height / 2};
    };
    int goldOn = 0;
    auto [ox, oy] = boxCentre(*g.toggleOn);
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            if (Near(Pixel(ox + dx, oy + dy), UIFactory::kGold, 0.12f)) ++goldOn;
    EXPECT_GT(goldOn, 20);
    auto [fx, fy] = boxCentre(*g.toggleOff);
    EXPECT_TRUE(Near(Pixel(fx, fy), UIFactory::kDarkFill)) << Show(Pixel(fx, fy));

    // Radio: gold dot when checked, dark disc with a brown ring when not.
    auto dot = [&](UIFactory::RadioRowParts& r) {
        ui::Rect b = r.row->ChildAt(1)->WorldBound();
        return std::pair<float, float>{b.x + b.width / 2, b.y + b.height / 2};
    };
    auto [cx, cy] = dot(g.radioOn);
    EXPECT_TRUE(Near(Pixel(cx, cy), UIFactory::kGold)) << Show(Pixel(cx, cy));
    auto [ux, uy] = dot(g.radioOff);
    EXPECT_TRUE(Near(Pixel(ux, uy), UIFactory::kDarkFill)) << Show(Pixel(ux, uy));
    EXPECT_TRUE(Near(Pixel(ux + 12, uy), UIFactory::kBrown, 0.12f)) << Show(Pixel(ux + 12, uy));

    // Progress bar at 60 %: green fill, dark rest.
    ui::Rect bar = g.progress->WorldBound();
    ui::Color filled = Pixel(bar.x + bar.width * 0.3f, bar.y + 5);
    ui::Color rest = Pixel(bar.x + bar.width * 0.8f, bar.y + 5);
    EXPECT_GT(filled.g, 0.5f) << Show(filled);
    EXPECT_LT(rest.g, 0.25f) << Show(rest);

    // Slider knob: brown, 30 px round.
    ui::Rect knob = g.slider.slider->Dragger().WorldBound();
    EXPECT_EQ(knob.width, 30.0f);
    EXPECT_TRUE(Near(Pixel(knob.x + 15, knob.y + 15), UIFactory::kBrown)) << Show(Pixel(knob.x + 15, knob.y + 15));

    // Backdrop dims its parent around the shown window.
    ui::Rect box = g.modalBox->WorldBound();
    ui::Color dimmed = Pixel(box.x + 4, box.y + box.height - 4);
    ui::Color expected{0.3f * 0.5f + 0.1f * 0.5f, 0.5f * 0.5f + 0.1f * 0.5f, 0.3f * 0.5f + 0.15f * 0.5f, 1};
    EXPECT_TRUE(Near(dimmed, expected)) << Show(dimmed);

    // The drag ghost is drawn on the root, away from its slot.
    ASSERT_NE(g.drag->Ghost(), nullptr);
    EXPECT_EQ(g.drag->Ghost()->Parent(), &g.panel.Root());
}

// The radial fill, a runtime picture updated after its first draw and a player's name with tags in it, as the
// HUD shows them.
TEST_F(KitGalleryTest, RuntimePicturesAndPlayerText) {
    Gallery g(*resources);
    Render(g);
    g.FillPiece(15, {255, 60, 60, 255});
    g.pieces->Apply();
    Render(g);
    ASSERT_TRUE(view.SavePng("uikit-gallery-runtime")) << IMG_GetError();

    // three quarters of the disc, ending at 12 o'clock: the upper-right quarter is empty
    ui::Rect disc = g.radial->WorldBound();
    ui::Color lowerLeft = Pixel(disc.x + disc.width * 0.3f, disc.y + disc.height * 0.7f);
    ui::Color upperRight = Pixel(disc.x + disc.width * 0.75f, disc.y + disc.height * 0.25f);
    EXPECT_FALSE(Near(lowerLeft, kPage)) << Show(lowerLeft);
    EXPECT_TRUE(Near(upperRight, kPage)) << Show(upperRight);

    // the piece added after the first draw shows; a piece never owned shows the shade behind the picture
    ui::Rect pic = g.piecesImage->WorldBound();
    auto piece = [&](int i) {
        float cell = pic.width / Gallery::kPieceGrid;
        return Pixel(pic.x + (i % Gallery::kPieceGrid + 0.5f) * cell, pic.y + (i / Gallery::kPieceGrid + 0.5f) * cell);
    };
    EXPECT_TRUE(Near(piece(15), Hex(0xff3c3c))) << Show(piece(15));
    EXPECT_TRUE(Near(piece(0), Hex(0x3c96dc))) << Show(piece(0));
    EXPECT_FALSE(Near(piece(1), Hex(0x3c96dc)) || Near(piece(1), Hex(0xff3c3c))) << Show(piece(1));

    EXPECT_EQ(g.playerText->ShownText(), std::u32string(U"Player: ") + engine::utf8::Decode(Gallery::kHostileName));
    EXPECT_EQ(g.selectable->SelectedText(), "chat");
}

// The pie is drawn (see the mesh checks of the tile tests) but the toolkit's rounded-clip compositing
// multiplies semi-transparent content by its alpha twice, so the 0.22 white pie under the overlay's rounded
// corners comes out slightly darker instead of lighter. Enable once the toolkit composites premultiplied.
TEST_F(KitGalleryTest, CooldownPieLightensTheCoveredPart) {
    Gallery g(*resources);
    Render(g);
    ui::Rect cd = g.cooldownButton->WorldBound();
    // both points on the icon: lower-left is covered at 75 %, upper-right is free
    ui::Color covered = Pixel(cd.x + cd.width * 0.2f, cd.y + cd.height * 0.8f);
    ui::Color free = Pixel(cd.x + cd.width * 0.7f, cd.y + cd.height * 0.25f);
    EXPECT_GT(covered.r + covered.g + covered.b, free.r + free.g + free.b + 0.2f) << Show(covered) << " vs " << Show(free);
}

}  // namespace
