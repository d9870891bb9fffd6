#include "KitTestSupport.h"
#include "support/HeadlessPanel.h"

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
    struct Case {
        const char* name;
        float p;
        std::vector<ui::Vec2> points;
    };
    const Case cases[] = {
        {"nothing", 0, {}},
        {"half: the left half", 0.5f, {{50, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"three quarters from 3 o'clock", 0.75f, {{100, 50}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"full", 1, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"one eighth: top-left corner to noon", 0.125f, {{0, 0}, {50, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto points = CooldownOverlayState::SweepPoints(square, c.p);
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
