#include "KitTestSupport.h"

#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

using namespace uikit;

namespace {

using kittest::BackgroundSprite;
using kittest::Enter;
using kittest::Leave;

class UIFactoryButtonsTest : public kittest::KitTest {};

TEST_F(UIFactoryButtonsTest, EachButtonSwapsItsOwnSpritesOnHover) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ui::Button>()> build;
        std::string normal, hover;
    };
    const Case cases[] = {
        {"base", [] { return UIFactory::CreateButton("A", 20, true).button; }, "gui_input_button",
         "gui_input_button_hover"},
        {"small v2", [] { return UIFactory::CreateSmallButtonV2("A", 18, true); }, "gui_v2_small_button",
         "gui_v2_small_button_hover"},
        {"small", [] { return UIFactory::CreateSmallButton("A", true); }, "gui_button_small",
         "gui_button_small_hover"},
        {"action", [] { return UIFactory::CreateActionButton(nullptr).button; }, "gui_v2_action_button",
         "gui_v2_action_button_hover"},
        {"circle", [] { return UIFactory::CreateCircleButton().button; }, "gui_circle", "gui_circle_hover"},
        {"action text", [] { return UIFactory::CreateActionTextButton("A", 20).button; }, "gui_v2_action_button",
         "gui_v2_action_button_hover"},
        {"long", [] { return UIFactory::CreateLongButton("A", 24).button; }, "gui_v2_long_button",
         "gui_v2_long_button_hover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = c.build();
        EXPECT_EQ(BackgroundSprite(*button), c.normal);
        Enter(*button);
        EXPECT_EQ(BackgroundSprite(*button), c.hover) << "the wrapper's hover wins over the base button's";
        Leave(*button);
        EXPECT_EQ(BackgroundSprite(*button), c.normal);

        // disabled: enter keeps the normal sprite; a button disabled while hovered restores it on leave
        button->SetEnabled(false);
        Enter(*button);
        EXPECT_EQ(BackgroundSprite(*button), c.normal);
        button->SetEnabled(true);
        Enter(*button);
        button->SetEnabled(false);
        Leave(*button);
        EXPECT_EQ(BackgroundSprite(*button), c.normal);
    }
}

TEST_F(UIFactoryButtonsTest, DisabledParentKeepsTheNormalSprite) {
    auto parent = std::make_shared<ui::Element>();
    auto [button, icon] = UIFactory::CreateButton("A", 20, true);
    parent->Add(button);
    parent->SetEnabled(false);
    Enter(*button);
    EXPECT_EQ(BackgroundSprite(*button), "gui_input_button");
}

TEST_F(UIFactoryButtonsTest, BaseButtonStructureAndSizes) {
    auto [button, icon] = UIFactory::CreateButton("Sail", 21, true);
    const auto& s = button->Style();
    EXPECT_FALSE(button->Focusable());
    EXPECT_EQ(s.GetHeight(), ui::Length::Px(55));
    EXPECT_EQ(s.GetFlexGrow(), 1.0f);
    EXPECT_EQ(s.GetFontSize(), 21.0f);
    EXPECT_EQ(s.GetFontStyle(), ui::FontStyle::Bold);
    EXPECT_EQ(s.GetColor(), (ui::Color{240, 240, 240, 1}));
    EXPECT_EQ(s.GetBackgroundColor(), (ui::Color{0, 0, 0, 0}));
    EXPECT_EQ(s.GetMarginLeft(), ui::Length::Px(0));
    EXPECT_EQ(s.GetBorderTopWidth(), 0.0f);
    ASSERT_EQ(button->ChildCount(), 1);
    EXPECT_EQ(button->ChildAt(0), icon.get());
    EXPECT_EQ(icon->GetPickingMode(), ui::PickingMode::Ignore);
    EXPECT_EQ(icon->GetScaleMode(), ui::ScaleMode::ScaleToFit);
    EXPECT_EQ(icon->Style().GetWidth(), ui::Length::Percent(92));
    EXPECT_EQ(icon->Style().GetTranslate(), (ui::Translate{ui::Length::Percent(-50), ui::Length::Percent(-50)}));
    EXPECT_EQ(icon->GetImage(), nullptr);

    auto small = UIFactory::CreateSmallButton("Ok", true);
    EXPECT_EQ(small->Style().GetHeight(), ui::Length::Px(36));
    EXPECT_EQ(small->Style().GetWidth(), ui::Length::Auto());
    EXPECT_EQ(small->Style().GetFontSize(), 19.0f);
    EXPECT_EQ(small->Style().GetPaddingLeft(), ui::Length::Px(12));
    EXPECT_EQ(small->Style().GetPaddingTop(), ui::Length::Px(0));
    EXPECT_EQ(small->ChildCount(), 0);

    auto [circle, circleIcon] = UIFactory::CreateCircleButton();
    EXPECT_EQ(circleIcon->Style().GetWidth(), ui::Length::Percent(80));
    EXPECT_EQ(circleIcon->Style().GetHeight(), ui::Length::Percent(80));
}

TEST_F(UIFactoryButtonsTest, TextsPassTheHookAndChangesAreTranslatedOnce) {
    // before any hook: the base button is empty, a small button keeps its text
    EXPECT_EQ(UIFactory::CreateButton("REPAIR", 20, false).button->Text(), "");
    EXPECT_EQ(UIFactory::CreateSmallButton("REPAIR", false)->Text(), "REPAIR");

    InstallTable({{"REPAIR", "OPRAVIT"}, {"A", "B"}, {"B", "A"}});
    struct Case {
        const char* name;
        std::shared_ptr<ui::Button> button;
        bool noTranslate;
    };
    const Case cases[] = {
        {"base", UIFactory::CreateButton("REPAIR", 20, false).button, false},
        {"base no-translate", UIFactory::CreateButton("REPAIR", 20, true).button, true},
        {"small", UIFactory::CreateSmallButton("REPAIR", false), false},
        {"small v2 no-translate", UIFactory::CreateSmallButtonV2("REPAIR", 18, true), true},
        {"long", UIFactory::CreateLongButton("REPAIR", 24).button, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.button->Text(), c.noTranslate ? "REPAIR" : "OPRAVIT");
        c.button->SetText("ok");
        c.button->SetText("REPAIR");
        EXPECT_EQ(c.button->Text(), c.noTranslate ? "REPAIR" : "OPRAVIT") << "set later, still translated";
        // a table whose translation is itself translatable: set once, no endless chain
        c.button->SetText("A");
        EXPECT_EQ(c.button->Text(), c.noTranslate ? "A" : "B");
    }
}

TEST_F(UIFactoryButtonsTest, ActionButtonOverlaysStartHidden) {
    auto parts = UIFactory::CreateActionButton(nullptr);
    ASSERT_EQ(parts.button->ChildCount(), 4);
    EXPECT_EQ(parts.button->ChildAt(0), parts.icon.get());
    EXPECT_EQ(parts.button->ChildAt(1), parts.selectedMark.get());
    EXPECT_EQ(parts.button->ChildAt(2), parts.disabledMark.get());
    EXPECT_EQ(parts.button->ChildAt(3), parts.counter.get());
    EXPECT_FALSE(parts.icon->Style().GetBackgroundImage().has_value()) << "a null icon stays empty";
    EXPECT_EQ(parts.disabledMark->Style().GetVisibility(), ui::Visibility::Hidden);
    EXPECT_EQ(parts.selectedMark->Style().GetVisibility(), ui::Visibility::Hidden);
    EXPECT_EQ(kittest::BackgroundSprite(*parts.disabledMark), "gui_cancel");
    EXPECT_EQ(parts.selectedMark->Style().GetOpacity(), 0.33f);
    EXPECT_EQ(parts.counter->Text(), "");
    EXPECT_TRUE(parts.counter->HasClass("no-translate"));
    EXPECT_TRUE(parts.button->HasClass("no-translate"));

    auto icon = resources->GetAtlasSprite(UIFactory::kIconsAtlasPath, "gui_icons_gold");
    ASSERT_NE(icon, nullptr);
    auto withIcon = UIFactory::CreateActionButton(icon);
    EXPECT_EQ(kittest::BackgroundSprite(*withIcon.icon), "gui_icons_gold");
}

TEST_F(UIFactoryButtonsTest, HighlightedTabIsGoldAndOffIsPureWhite) {
    auto button = UIFactory::CreateSmallButton("Tab", true);
    UIFactory::SetButtonHighlighted(button.get(), true);
    EXPECT_EQ(button->Style().GetColor(), UIFactory::kGold);
    UIFactory::SetButtonHighlighted(button.get(), false);
    EXPECT_EQ(button->Style().GetColor(), (ui::Color{1, 1, 1, 1}));
    const ui::TextShadow shadow = UIFactory::GetTextShadow();
    EXPECT_EQ(shadow, (ui::TextShadow{{2, 2}, 12, {0, 0, 0, 0.66f}}));
}

}  // namespace
