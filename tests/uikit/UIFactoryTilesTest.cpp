#include "KitTestSupport.h"
#include "support/HeadlessPanel.h"
#include "support/TempDir.h"

#include <SDL_image.h>
#include <filesystem>
#include <fstream>

#include "uikit/CooldownOverlayState.h"

#include "ui/ContentCache.h"
#include "ui/Panel.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

#include <SDL.h>

using namespace uikit;

namespace {

class UIFactoryTilesTest : public kittest::KitTest {};

TEST_F(UIFactoryTilesTest, SweepCoversTheRemainingFractionClockwiseToNoon) {
    const ui::Rect square{0, 0, 100, 100};
    // on a wide button the top-right corner lies at atan2(100, 50) = 63.4 degrees from noon, not 45
    const ui::Rect wide{0, 0, 200, 100};
    struct Case {
        const char* name;
        ui::Rect rect;
        float p;
        std::vector<ui::Vec2> points;
    };
    const Case cases[] = {
        {"nothing", square, 0, {}},
        {"half: the left half", square, 0.5f, {{50, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"three quarters from 3 o'clock", square, 0.75f, {{100, 50}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"full", square, 1, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"one eighth: top-left corner to noon", square, 0.125f, {{0, 0}, {50, 0}}},
        {"wide, edge at 45 degrees: still before the top-right corner", wide, 0.875f,
         {{150, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 0}, {100, 0}}},
        {"wide, edge at 120 degrees: already past the bottom-right corner", wide, 2.0f / 3,
         {{186.6f, 100}, {0, 100}, {0, 0}, {100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto points = CooldownOverlayState::SweepPoints(c.rect, c.p);
        ASSERT_EQ(points.size(), c.points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.points[i].x, 0.01f) << i;
            EXPECT_NEAR(points[i].y, c.points[i].y, 0.01f) << i;
        }
    }
    EXPECT_TRUE(CooldownOverlayState::SweepPoints({0, 0, 0, 50}, 1).empty()) << "an empty rectangle draws nothing";
}

TEST_F(UIFactoryTilesTest, SetCooldownClampsAndRepaintsOnlyOnChange) {
    struct Case {
        int remaining;
        std::int64_t total;
        float progress;
    };
    const Case cases[] = {{0, 5000, 0}, {5000, 0, 0}, {2500, 5000, 0.5f}, {6000, 5000, 1}, {-10, 5000, 0}};
    for (const Case& c : cases) {
        CooldownOverlayState state;
        state.SetCooldown(c.remaining, c.total);
        EXPECT_EQ(state.progress, c.progress) << c.remaining << "/" << c.total;
    }

    testsupport::HeadlessPanel view(200, 200, false);
    ASSERT_TRUE(view.Ready());
    {
        ui::Panel panel;
        panel.SetSize(200, 200);
        auto button = std::make_shared<ui::Element>();
        button->Style().SetSize(80, 80);
        auto [overlay, setCooldown] = UIFactory::CreateCooldownOverlay();
        button->Add(overlay);
        panel.Root().Add(button);
        ui::Element* sweep = overlay->ChildAt(0);
        auto draw = [&] { view.Render(panel, 1); };
        draw();
        setCooldown(2500, 5000);
        ASSERT_NE(sweep->GetContentCache(), nullptr);
        EXPECT_FALSE(sweep->GetContentCache()->valid) << "a new fraction repaints";
        draw();
        EXPECT_TRUE(sweep->GetContentCache()->valid);
        EXPECT_EQ(sweep->GetContentCache()->mesh.vertices.size(), 5u);
        EXPECT_EQ(sweep->GetContentCache()->mesh.indices.size(), 9u);
        setCooldown(2500, 5000);
        setCooldown(5000, 10000);
        EXPECT_TRUE(sweep->GetContentCache()->valid) << "the same fraction does not repaint";
        setCooldown(6000, 5000);
        draw();
        EXPECT_EQ(sweep->GetContentCache()->mesh.vertices.size(), 7u);
        EXPECT_EQ(sweep->GetContentCache()->mesh.indices.size(), 15u);
        EXPECT_EQ(sweep->GetContentCache()->mesh.vertices[1].tint, (ui::Color{1, 1, 1, 0.22f}));
    }
}

TEST_F(UIFactoryTilesTest, FillGridRowCompletesTheLastRow) {
    struct Case {
        int count, columns, cells;
    };
    const Case cases[] = {{7, 3, 2}, {4, 2, 2}, {6, 3, 3}, {1, 4, 3}, {5, 0, 1}, {5, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " in " << c.columns);
        auto row = std::make_shared<ui::Element>();
        UIFactory::FillGridRow(c.count, c.columns, ui::Length::Percent(30), row.get());
        ASSERT_EQ(row->ChildCount(), c.cells);
        for (int i = 0; i < c.cells; ++i) {
            EXPECT_EQ(row->ChildAt(i)->Style().GetVisibility(), ui::Visibility::Hidden);
            EXPECT_EQ(row->ChildAt(i)->Style().GetWidth(), ui::Length::Percent(30));
            EXPECT_EQ(row->ChildAt(i)->Style().GetMarginLeft(), ui::Length::Px(4));
        }
    }
}

TEST_F(UIFactoryTilesTest, SelectedTileKeepsItsHighlight) {
    ui::Element* selected = nullptr;
    auto getSelected = [&selected] { return selected; };
    auto a = UIFactory::CreateSelectableTile(nullptr, nullptr, "Sloop", getSelected, true);
    auto b = UIFactory::CreateSelectableTile(nullptr, nullptr, "Brig", getSelected, true);
    selected = a.tile.get();
    for (auto* parts : {&a, &b}) {
        kittest::Enter(*parts->tile);
        EXPECT_EQ(parts->highlight->Style().GetOpacity(), 1.0f);
    }
    kittest::Leave(*a.tile);
    kittest::Leave(*b.tile);
    EXPECT_EQ(a.highlight->Style().GetOpacity(), 1.0f) << "the selected tile keeps it";
    EXPECT_EQ(b.highlight->Style().GetOpacity(), 0.0f);
    ui::FocusEvent focus;
    b.tile->SendEvent(focus);
    EXPECT_EQ(b.highlight->Style().GetOpacity(), 1.0f);
    ui::BlurEvent blur;
    b.tile->SendEvent(blur);
    EXPECT_EQ(b.highlight->Style().GetOpacity(), 0.0f);
    EXPECT_EQ(a.caption->Style().GetFontSize(), 17.0f);
    EXPECT_TRUE(a.caption->HasClass("no-translate"));
}

TEST_F(UIFactoryTilesTest, ProductTileCaptionTurnsGoldAndFollowsTheTileWidth) {
    InstallTable({});
    auto parts = UIFactory::CreateProductTile(nullptr, nullptr, "Pearls", false);
    kittest::Enter(*parts.tile);
    EXPECT_EQ(parts.caption->Style().GetColor(), UIFactory::kGold);
    kittest::Leave(*parts.tile);
    EXPECT_EQ(parts.caption->Style().GetColor(), (ui::Color{1, 1, 1, 1}));

    ui::Panel panel;
    panel.SetSize(400, 400);
    parts.tile->Style().SetWidth(180);
    panel.Root().Add(parts.tile);
    panel.Update();
    panel.Update();
    ui::Element* captionBox = parts.caption->Parent();
    EXPECT_EQ(captionBox->Style().GetWidth(), ui::Length::Px(175));
}

TEST_F(UIFactoryTilesTest, SelectableTileCaptionFollowsTheTileWidth) {
    auto parts = UIFactory::CreateSelectableTile(nullptr, nullptr, "Sloop", [] { return nullptr; }, true);
    ui::Panel panel;
    panel.SetSize(400, 400);
    parts.tile->Style().SetWidth(150);
    panel.Root().Add(parts.tile);
    panel.Update();
    panel.Update();
    EXPECT_EQ(parts.caption->Parent()->Style().GetWidth(), ui::Length::Px(145));
    parts.tile->Style().SetWidth(210);
    panel.Update();
    panel.Update();
    EXPECT_EQ(parts.caption->Parent()->Style().GetWidth(), ui::Length::Px(205));
}

// Without a preview picture a design shows the second view of its moving sheet; a sheet of one view is no
// preview, and the empty picture shows.
TEST_F(UIFactoryTilesTest, DesignPreviewTakesTheSecondViewOfAMovingSheet) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Textures/Designs/moving");
    std::filesystem::create_directories(dir.Path() / "Textures/Previews");
    std::filesystem::copy_file(kittest::AssetsDir() + "/Textures/Previews/pd_empty.png",
                               dir.Path() / "Textures/Previews/pd_empty.png");
    auto sheet = [&](const std::string& name, int views) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8 * views, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(IMG_SavePNG(surface, (dir.Path() / ("Textures/Designs/moving/" + name + ".png")).c_str()), 0);
        SDL_FreeSurface(surface);
        std::string json = R"({"pixelsPerUnit": 100, "sprites": [)";
        for (int i = 0; i < views; ++i)
            json += (i ? "," : "") + std::string(R"({"name": ")") + name + "_" + std::to_string(i) +
                    R"(", "x": )" + std::to_string(8 * i) + R"(, "y": 0, "w": 8, "h": 8})";
        std::ofstream(dir.Path() / ("Textures/Designs/moving/" + name + ".json")) << json << "]}";
    };
    sheet("brig", 4);
    sheet("skiff", 1);
    engine::Resources own(dir.Path().string());
    UIFactory::SetResources(&own);
    auto brig = UIFactory::LoadDesignPreview("brig");
    ASSERT_NE(brig, nullptr);
    EXPECT_EQ(brig->name, "brig_1");
    auto skiff = UIFactory::LoadDesignPreview("skiff");
    EXPECT_EQ(skiff, own.LoadSprite("Textures/Previews/pd_empty"));
    UIFactory::SetResources(resources.get());
}

TEST_F(UIFactoryTilesTest, DesignPreviewFallsBackToTheEmptyPicture) {
    auto empty = UIFactory::LoadDesignPreview("no_such_design");
    ASSERT_NE(empty, nullptr);
    auto expected = resources->LoadSprite("Textures/Previews/pd_empty");
    EXPECT_EQ(empty, expected);
    // a server id that climbs out of the folder loads nothing from outside it
    EXPECT_EQ(UIFactory::LoadDesignPreview("/../../../etc/passwd"), expected);
}

TEST_F(UIFactoryTilesTest, IconLabelNumbersAreNeverTranslated) {
    InstallTable({{"100", "wrong"}});
    auto parts = UIFactory::CreateIconLabel(nullptr, "100", 20);
    EXPECT_EQ(parts.text->Text(), "100");
    EXPECT_EQ(parts.icon->Style().GetWidth(), ui::Length::Px(30));
    EXPECT_EQ(parts.icon->Style().GetMarginRight(), ui::Length::Px(4));
    EXPECT_EQ(parts.row->GetPickingMode(), ui::PickingMode::Ignore);
}

}  // namespace
