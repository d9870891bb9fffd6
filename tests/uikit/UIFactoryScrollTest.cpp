#include "KitTestSupport.h"
#include "support/HeadlessPanel.h"

#include "ui/Panel.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/Slider.h"

using namespace uikit;

namespace {

class UIFactoryScrollTest : public kittest::KitTest {
protected:
    struct Ship {
        std::string name;
        int level;
    };
    static std::shared_ptr<ui::Element> Table(const std::vector<std::string>& headers, const std::vector<Ship>& rows,
                                              std::function<std::shared_ptr<ui::Element>(const Ship&, int)> element = {}) {
        return UIFactory::CreateTable<Ship>(
            headers, rows,
            [](const Ship& s, int c) { return c == 0 ? s.name : c == 1 ? std::to_string(s.level) : std::string("-"); },
            element, 40);
    }
    static ui::Element* Body(ui::Element& table) {
        auto* view = table.Q<ui::ScrollView>();
        return view->ContentContainerElement().ChildAt(0);
    }
};

TEST_F(UIFactoryScrollTest, CellWidthsFollowTheColumnCount) {
    struct Case {
        int columns;
        float percent;
    };
    for (const Case& c : {Case{1, 100}, Case{3, 100.0f / 3}, Case{4, 25}}) {
        EXPECT_EQ(UIFactory::CreateTableCell(c.columns)->Style().GetWidth(), ui::Length::Percent(c.percent));
    }
    auto table = Table({"Name", "Level", "Guild", "Rank"}, {{"Arabella", 3}});
    ui::Element* header = table->ChildAt(0);
    ASSERT_EQ(header->ChildCount(), 4);
    EXPECT_EQ(header->ChildAt(0)->Style().GetWidth(), ui::Length::Percent(25));
}

TEST_F(UIFactoryScrollTest, RowsAlternateShadingAndCellTextsStayUntranslated) {
    InstallTable({{"Name", "Jm\u00e9no"}, {"Arabella", "wrong"}});
    auto table = Table({"Name", "Level"}, {{"Arabella", 3}, {"Black Pearl", 12}, {"Sloop", 1}});
    ui::Element* header = table->ChildAt(0);
    EXPECT_EQ(header->Style().GetBackgroundColor(), (ui::Color{0, 0, 0, 0.4f}));
    auto* headerText = header->ChildAt(0)->Q<ui::Label>();
    EXPECT_EQ(headerText->Text(), "Jm\u00e9no");
    EXPECT_EQ(headerText->Style().GetColor(), (ui::Color{0.5f, 0.5f, 0.5f, 1}));
    ui::Element* body = Body(*table);
    ASSERT_EQ(body->ChildCount(), 3);
    const float shades[] = {0.2f, 0.4f, 0.2f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(body->ChildAt(i)->Style().GetBackgroundColor(), (ui::Color{0, 0, 0, shades[i]})) << i;
        EXPECT_EQ(body->ChildAt(i)->Style().GetHeight(), ui::Length::Px(40));
    }
    auto* first = body->ChildAt(0)->ChildAt(0)->Q<ui::Label>();
    EXPECT_EQ(first->Text(), "Arabella");
    EXPECT_EQ(body->ChildAt(1)->ChildAt(1)->Q<ui::Label>()->Text(), "12");
}

// A body text longer than its column stays on one line inside its cell: it neither runs into the next column
// ("Captain 1" + "1000" reading "Captain 11000") nor wraps out of its row over the next one.
TEST_F(UIFactoryScrollTest, LongCellTextsAreClippedToTheirCellOnOneLine) {
    testsupport::HeadlessPanel view(600, 400);
    ASSERT_TRUE(view.Ready());
    view.background = {0, 0, 0, 1};
    ui::Panel panel;
    panel.SetSize(600, 400);
    // the middle column is empty and the last row blank: any text drawn there has spilled
    const std::vector<Ship> rows = {{"Captain_Bartholomew_Longname_of_the_Seven_Seas", 1000},
                                    {"A name of many short words that would wrap onto lines below", 7},
                                    {"", 0}};
    auto table = UIFactory::CreateTable<Ship>(
        {"Name", "", "Level"}, rows,
        [](const Ship& s, int c) { return c == 0 ? s.name : c == 2 && !s.name.empty() ? std::to_string(s.level) : ""; },
        nullptr, 40);
    table->Style().SetWidth(ui::Length::Px(480));
    panel.Root().Add(table);
    view.Render(panel, 3);
    view.SavePng("uikit-table-long-texts");

    ui::Element* body = Body(*table);
    auto textPixels = [&](ui::Rect r) {
        int n = 0;
        for (float y = r.y + 1; y < r.y + r.height - 1; y += 1)
            for (float x = r.x + 1; x < r.x + r.width - 1; x += 1)
                if (view.Pixel(x, y).r > 0.6f) ++n;
        return n;
    };
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        ui::Element* first = body->ChildAt(row)->ChildAt(0);
        ui::Element* middle = body->ChildAt(row)->ChildAt(1);
        EXPECT_NEAR(first->WorldBound().width, body->ChildAt(row)->WorldBound().width / 3, 0.5f)
            << "the cell keeps its column's width";
        EXPECT_GT(textPixels(first->WorldBound()), 20) << "the text shows in its own cell";
        EXPECT_EQ(textPixels(middle->WorldBound()), 0) << "nothing runs into the next column";
        ui::Element* text = first->ChildAt(0);
        EXPECT_LE(text->Layout().height, 40) << "one line";
    }
    EXPECT_EQ(textPixels(body->ChildAt(2)->WorldBound()), 0) << "nothing wraps over the next row";
}

TEST_F(UIFactoryScrollTest, CellElementFallsBackToTextWhenItGivesNothing) {
    auto badge = std::make_shared<ui::Element>();
    auto table = Table({"Name", "Level"}, {{"Sloop", 1}},
                       [badge](const Ship&, int c) { return c == 1 ? badge : nullptr; });
    ui::Element* row = Body(*table)->ChildAt(0);
    EXPECT_EQ(row->ChildAt(1)->ChildAt(0), badge.get());
    EXPECT_EQ(badge->Style().GetWidth(), ui::Length::Percent(100));
    EXPECT_EQ(row->ChildAt(0)->Q<ui::Label>()->Text(), "Sloop");
}

TEST_F(UIFactoryScrollTest, EmptyTableShowsHeaderAndEmptyArea400High) {
    ui::Panel panel;
    panel.SetSize(800, 900);
    auto table = Table({"Name", "Level"}, {});
    panel.Root().Add(table);
    panel.Update();
    panel.Update();
    auto* view = table->Q<ui::ScrollView>();
    EXPECT_EQ(view->Layout().height, 400.0f);
    EXPECT_EQ(table->ChildAt(0)->Layout().height, 36.0f);
    EXPECT_EQ(Body(*table)->ChildCount(), 0);
    EXPECT_EQ(table->ChildAt(0)->Style().GetPaddingRight(), ui::Length::Px(0)) << "no scroller, no padding";
}

TEST_F(UIFactoryScrollTest, HeaderPaddingFollowsTheScroller) {
    ui::Panel panel;
    panel.SetSize(800, 900);
    std::vector<Ship> many(30, Ship{"Brig", 4});
    auto table = Table({"Name", "Level"}, many);
    panel.Root().Add(table);
    for (int i = 0; i < 4; ++i) panel.Update();
    auto* view = table->Q<ui::ScrollView>();
    ASSERT_EQ(view->VerticalScroller().Resolved().box.display, ui::DisplayStyle::Flex);
    EXPECT_EQ(view->VerticalScroller().Layout().width, 30.0f);
    EXPECT_EQ(table->ChildAt(0)->Style().GetPaddingRight(), ui::Length::Px(30));
    // header cells line up with the row cells
    ui::Element* firstRow = Body(*table)->ChildAt(0);
    EXPECT_NEAR(table->ChildAt(0)->ChildAt(1)->WorldBound().x, firstRow->ChildAt(1)->WorldBound().x, 6.5f);
}

TEST_F(UIFactoryScrollTest, ScrollViewRestyle) {
    auto view = UIFactory::CreateScrollView(300);
    EXPECT_EQ(view->Style().GetMaxHeight(), ui::Length::Px(300));
    EXPECT_EQ(view->ContentContainerElement().Style().GetPaddingRight(), ui::Length::Px(6));
    auto& scroller = view->VerticalScroller();
    EXPECT_EQ(scroller.Style().GetWidth(), ui::Length::Px(30));
    EXPECT_EQ(kittest::BackgroundSprite(scroller.GetSlider().Dragger()), "gui_v2_scroll_dragger_bg");
    EXPECT_EQ(scroller.GetSlider().Tracker().Style().GetBackgroundColor(), (ui::Color{0, 0, 0, 0.66f}));
    EXPECT_EQ(scroller.LowButton().Style().GetBackgroundImageTint(), UIFactory::kGold);
    EXPECT_EQ(scroller.LowButton().Style().GetBorderTopLeftRadius(), ui::Length::Px(8));
    EXPECT_FALSE(scroller.LowButton().Style().GetBorderBottomLeftRadius().has_value());
    EXPECT_EQ(scroller.HighButton().Style().GetBorderBottomRightRadius(), ui::Length::Px(8));
}

TEST_F(UIFactoryScrollTest, ProgressBarTextsAndNotice) {
    InstallTable({{"HP", "\u017divoty"}, {"100 / 200", "wrong"}, {"No items", "\u017d\u00e1dn\u00e9 p\u0159edm\u011bty"}});
    auto translated = UIFactory::CreateProgressBar(false);
    UIFactory::SetText(translated.leftText.get(), "HP");
    UIFactory::SetText(translated.rightText.get(), "100 / 200");
    EXPECT_EQ(translated.leftText->Text(), "\u017divoty");
    EXPECT_EQ(translated.rightText->Text(), "100 / 200");
    EXPECT_EQ(translated.bar->Style().GetHeight(), ui::Length::Px(26));
    EXPECT_EQ(kittest::BackgroundSprite(*translated.fill), "gui_progress_bar_background");
    EXPECT_EQ(translated.fill->Style().GetBackgroundImageTint(), (ui::Color{0.019607844f, 0.6745098f, 0.050980393f, 1}));
    EXPECT_EQ(translated.leftText->Style().GetTextShadow(), UIFactory::GetTextShadow());
    auto kept = UIFactory::CreateProgressBar(true);
    UIFactory::SetText(kept.leftText.get(), "HP");
    EXPECT_EQ(kept.leftText->Text(), "HP");

    auto notice = UIFactory::CreateNotice("No items");
    auto* text = notice->Q<ui::Label>();
    EXPECT_EQ(text->Text(), "\u017d\u00e1dn\u00e9 p\u0159edm\u011bty");
    EXPECT_EQ(text->Style().GetColor(), (ui::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(text->Style().GetFontStyle(), ui::FontStyle::Italic);
    EXPECT_EQ(kittest::BackgroundSprite(*UIFactory::CreateDarkPanel()), "gui_v2_window_darker");
    EXPECT_EQ(kittest::BackgroundSprite(*UIFactory::CreateGlassPanel()), "gui_v2_window_glass");
}

}  // namespace
