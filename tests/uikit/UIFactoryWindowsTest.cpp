#include "KitTestSupport.h"

#include "engine/Clock.h"
#include "ui/Panel.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

using namespace uikit;

namespace {

class UIFactoryWindowsTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        panel.SetSize(800, 600);
        panel.SetClock(&clock);
    }
    engine::FakeClock clock;  // outlives the panel, which reads it while it tears down
    ui::Panel panel;
};

int IndexIn(ui::Element& parent, const ui::Element* child) { return parent.HierarchyIndexOf(child); }

TEST_F(UIFactoryWindowsTest, BackdropLiesUnderTheShownWindowAndFollowsItsDisplay) {
    auto [window, title, content] = UIFactory::CreateModalWindow("settings-window", 640);
    auto layer = std::make_shared<ui::Element>();
    layer->Style().SetAbsoluteInset(0);
    panel.Root().Add(layer);
    layer->Add(std::make_shared<ui::Element>());
    layer->Add(window);
    layer->Add(std::make_shared<ui::Element>());  // something added after the window
    panel.Update();

    ui::Element* backdrop = layer->ChildAt(IndexIn(*layer, window.get()) - 1);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->Style().GetDisplay(), ui::DisplayStyle::None) << "hidden while the window is";
    EXPECT_EQ(IndexIn(*layer, window.get()), layer->ChildCount() - 1) << "the window is brought to the front";

    window->Style().SetDisplay(ui::DisplayStyle::Flex);
    panel.Update();
    EXPECT_EQ(backdrop->Style().GetDisplay(), ui::DisplayStyle::Flex);
    EXPECT_EQ(IndexIn(*layer, backdrop) + 1, IndexIn(*layer, window.get()));
    EXPECT_EQ(panel.Pick({5, 590}), backdrop) << "the backdrop takes the pointer around the window";

    // the close button hides the window, and the backdrop at the next geometry change
    auto* close = window->Q<ui::Button>();
    ASSERT_NE(close, nullptr);
    close->Click();
    panel.Update();
    EXPECT_EQ(window->Resolved().box.display, ui::DisplayStyle::None);
    EXPECT_EQ(backdrop->Style().GetDisplay(), ui::DisplayStyle::None);
}

TEST_F(UIFactoryWindowsTest, BackdropMovesWithTheWindowAndLeavesWithIt) {
    auto parts = UIFactory::CreateModalWindow("w", 500);
    auto first = std::make_shared<ui::Element>();
    auto second = std::make_shared<ui::Element>();
    second->Style().SetMarginTop(40);
    panel.Root().Add(first);
    panel.Root().Add(second);
    first->Add(parts.window);
    parts.window->Style().SetDisplay(ui::DisplayStyle::Flex);
    panel.Update();
    ASSERT_EQ(first->ChildCount(), 2);
    std::shared_ptr<ui::Element> backdrop = first->ChildAt(0)->shared_from_this();

    second->Add(parts.window);
    clock.Advance(0.016);
    panel.Update();
    EXPECT_EQ(first->ChildCount(), 0);
    ASSERT_EQ(second->ChildCount(), 2);
    EXPECT_EQ(second->ChildAt(0), backdrop.get());
    EXPECT_EQ(second->ChildAt(1), parts.window.get());

    // removing the shown window takes its backdrop along: nothing is left to block input
    parts.window->RemoveFromHierarchy();
    panel.Update();
    EXPECT_EQ(second->ChildCount(), 0);
    EXPECT_EQ(backdrop->Parent(), nullptr);
    EXPECT_EQ(panel.Pick({400, 300}), nullptr);
}

TEST_F(UIFactoryWindowsTest, ModalWindowStructure) {
    auto [window, title, content] = UIFactory::CreateModalWindow("guild-window", 700);
    EXPECT_EQ(window->Name(), "guild-window");
    EXPECT_EQ(window->Style().GetMaxWidth(), ui::Length::Px(700));
    EXPECT_EQ(window->Style().GetTop(), ui::Length::Percent(5));
    EXPECT_EQ(window->Style().GetPaddingLeft(), ui::Length::Px(0));
    EXPECT_EQ(kittest::BackgroundSprite(*window), "gui_v2_window");
    ASSERT_EQ(window->ChildCount(), 2);
    ui::Element* header = window->ChildAt(0);
    EXPECT_EQ(window->ChildAt(1), content.get());
    EXPECT_EQ(header->Style().GetPaddingLeft(), ui::Length::Px(18));
    ASSERT_EQ(header->ChildCount(), 2);
    EXPECT_EQ(header->ChildAt(0), title.get());
    auto* close = dynamic_cast<ui::Button*>(header->ChildAt(1));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Style().GetWidth(), ui::Length::Px(55));
    EXPECT_EQ(kittest::BackgroundSprite(*close), "gui_circle");
    EXPECT_EQ(kittest::BackgroundSprite(*close->ChildAt(0)), "gui_cancel");
    EXPECT_EQ(title->Style().GetFontSize(), 22.0f);
}

TEST_F(UIFactoryWindowsTest, DialogLayoutStartsHiddenWithEmptyButtons) {
    InstallTable({});
    auto d = UIFactory::CreateDialogLayout();
    EXPECT_EQ(d.dialog->Style().GetVisibility(), ui::Visibility::Hidden);
    EXPECT_EQ(d.dialog->Style().GetMaxWidth(), ui::Length::Px(700));
    EXPECT_EQ(kittest::BackgroundSprite(*d.dialog), "gui_v2_window_darker");
    ASSERT_EQ(d.dialog->ChildCount(), 3);
    EXPECT_EQ(d.dialog->ChildAt(0), d.header.get());
    EXPECT_EQ(d.dialog->ChildAt(1), d.body.get());
    EXPECT_EQ(d.dialog->ChildAt(2), d.buttonRow.get());
    EXPECT_EQ(d.header->Style().GetHeight(), ui::Length::Px(50));
    EXPECT_EQ(d.confirm->Text(), "");
    EXPECT_EQ(d.cancel->Text(), "");
    EXPECT_EQ(d.confirm->Style().GetMarginRight(), ui::Length::Px(12));
    EXPECT_EQ(kittest::BackgroundSprite(*d.confirm), "gui_v2_long_button");
}

TEST_F(UIFactoryWindowsTest, LabelValueRowTranslatesTheLabelOnly) {
    InstallTable({{"Gold", "Zlato"}, {"1 200", "wrong"}});
    auto plain = UIFactory::CreateLabelValueRow("Gold", "1 200", std::nullopt, true);
    EXPECT_EQ(plain.label->Text(), "Zlato");
    EXPECT_EQ(plain.value->Text(), "1 200");
    EXPECT_EQ(plain.value->Style().GetColor(), (ui::Color{1, 1, 1, 1}));
    EXPECT_EQ(plain.value->Style().GetFontStyle(), ui::FontStyle::Bold);
    auto coloured = UIFactory::CreateLabelValueRow("Gold", "5", UIFactory::kGold, false);
    EXPECT_EQ(coloured.value->Style().GetColor(), UIFactory::kGold);
}

TEST_F(UIFactoryWindowsTest, BlinkAlternatesEvery500msAndWaitsWhileHidden) {
    auto text = UIFactory::CreateBlinkingText();
    const ui::Color a{1, 0.84313726f, 0, 1}, b{1, 0.84313726f, 0, 0.49803922f};
    panel.Root().Add(text);
    EXPECT_EQ(text->Style().GetColor(), a);
    panel.Update();
    EXPECT_EQ(text->Style().GetColor(), a) << "the first tick keeps colour A";
    clock.Advance(0.5);
    panel.Update();
    EXPECT_EQ(text->Style().GetColor(), b);
    clock.Advance(0.5);
    panel.Update();
    EXPECT_EQ(text->Style().GetColor(), a);

    text->Style().SetVisibility(ui::Visibility::Hidden);
    for (int i = 0; i < 3; ++i) {
        clock.Advance(0.5);
        panel.Update();
        EXPECT_EQ(text->Style().GetColor(), a) << "hidden: colour and phase kept";
    }
    text->Style().SetVisibility(ui::Visibility::Visible);
    clock.Advance(0.5);
    panel.Update();
    EXPECT_EQ(text->Style().GetColor(), b) << "resumes with the next phase";
}

TEST_F(UIFactoryWindowsTest, PopupColumnStandsOnTheButtonBelow) {
    auto holder = std::make_shared<ui::Element>();
    holder->Style().SetSize(100, 60);
    holder->Style().SetMarginTop(400);
    panel.Root().Add(holder);
    auto column = UIFactory::CreatePopupColumn(90, 60, 3);
    holder->Add(column);
    panel.Update();
    EXPECT_EQ(column->Layout().height, 183.0f);
    EXPECT_EQ(column->Layout().width, 90.0f);
    EXPECT_EQ(column->Layout().y + column->Layout().height, 0.0f) << "its bottom is 60 above the holder's";
}

TEST_F(UIFactoryWindowsTest, TooltipAtThePointerAndBackdropCovers) {
    ui::PointerOverEvent over;
    over.position = {120, 45};
    auto content = std::make_shared<ui::Element>();
    auto tip = UIFactory::CreateTooltip(content, over);
    EXPECT_EQ(tip->Style().GetLeft(), ui::Length::Px(120));
    EXPECT_EQ(tip->Style().GetTop(), ui::Length::Px(45));
    EXPECT_EQ(tip->GetPickingMode(), ui::PickingMode::Ignore);
    EXPECT_EQ(tip->ChildAt(0), content.get());

    auto backdrop = UIFactory::CreateBackdrop();
    EXPECT_EQ(backdrop->Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_EQ(backdrop->Style().GetBackgroundColor(), (ui::Color{0.1f, 0.1f, 0.15f, 0.5f}));
    EXPECT_EQ(backdrop->Style().GetPosition(), ui::Position::Absolute);
    EXPECT_EQ(backdrop->Style().GetRight(), ui::Length::Px(0));
}

}  // namespace
