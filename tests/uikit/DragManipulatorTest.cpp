#include "uikit/DragManipulator.h"

#include <gtest/gtest.h>

#include "ui/InlineStyle.h"
#include "ui/Panel.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

using namespace uikit;

namespace {

// A slot button at (100, 100), 50 x 50, holding an icon with a caption, inside a row with a sibling.
class DragManipulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.SetSize(800, 600);
        row = std::make_shared<ui::Element>();
        row->Style().SetFlexDirection(ui::FlexDirection::Row);
        row->Style().SetMarginTop(100);
        row->Style().SetPaddingLeft(50);
        panel.Root().Add(row);
        sibling = Box(50);
        row->Add(sibling);
        button = Box(50);
        button->Style().SetBackgroundColor(ui::Color{0.2f, 0.2f, 0.3f, 1});
        row->Add(button);
        row->Add(Box(50));
        icon = std::make_shared<ui::Image>();
        icon->SetPickingMode(ui::PickingMode::Ignore);
        icon->Style().SetSize(40, 40);
        icon->Style().SetBackgroundColor(ui::Color{0.9f, 0.1f, 0.1f, 1});
        caption = std::make_shared<ui::Label>("12");
        caption->Style().SetColor(ui::Color{1, 0.8431373f, 0, 1});
        caption->Style().SetFontSize(16);
        caption->Style().SetTextAlign(ui::TextAnchor::LowerRight);
        icon->Add(caption);
        button->Add(icon);
        // something under the slot that must not see presses the manipulator took
        row->RegisterCallback<ui::PointerDownEvent>([this](ui::PointerDownEvent&) { ++rowDowns; });
        panel.Update();
    }

    static std::shared_ptr<ui::Element> Box(float side) {
        auto e = std::make_shared<ui::Element>();
        e->Style().SetSize(side, side);
        return e;
    }

    std::shared_ptr<DragManipulator> Attach(bool useGhost) {
        auto m = std::make_shared<DragManipulator>(
            [this] { ++taps; }, useGhost, icon, "slot-3",
            [this](const std::string& id, ui::Vec2 at) {
                ++drops;
                dropId = id;
                dropAt = at;
            });
        button->AddManipulator(m);
        return m;
    }

    ui::PointerInput At(float x, float y, int pointer = 0, ui::MouseButton b = ui::MouseButton::Left) {
        ui::PointerInput in;
        in.pointerId = pointer;
        in.position = {x, y};
        in.button = static_cast<int>(b);
        return in;
    }
    void Press(float x, float y, int pointer = 0) { panel.PointerDown(At(x, y, pointer)); }
    void MoveTo(float x, float y, int pointer = 0) {
        auto in = At(x, y, pointer);
        in.button = -1;
        panel.PointerMove(in);
        panel.Update();
    }
    void Release(float x, float y, int pointer = 0) { panel.PointerUp(At(x, y, pointer)); }
    int RootChildren() { return static_cast<int>(panel.Root().HierarchyChildren().size()); }

    ui::Panel panel;
    std::shared_ptr<ui::Element> row, sibling, button;
    std::shared_ptr<ui::Image> icon;
    std::shared_ptr<ui::Label> caption;
    int taps = 0, drops = 0, rowDowns = 0;
    std::string dropId;
    ui::Vec2 dropAt{};
};

TEST_F(DragManipulatorTest, ShortMovesAreTapsLongerOnesDrop) {
    struct Case {
        float dx, dy;
        bool drop;
    };
    const Case cases[] = {{0, 0, false}, {6, 0, false}, {0, -6, false}, {5, 4, true}, {-30, 80, true}};
    Attach(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        taps = drops = 0;
        Press(120, 120);
        EXPECT_EQ(RootChildren(), 2) << "the ghost is on the root while pressed";
        MoveTo(120 + c.dx, 120 + c.dy);
        Release(120 + c.dx, 120 + c.dy);
        EXPECT_EQ(taps, c.drop ? 0 : 1);
        EXPECT_EQ(drops, c.drop ? 1 : 0);
        EXPECT_EQ(RootChildren(), 1) << "the ghost is gone";
        if (c.drop) {
            EXPECT_EQ(dropId, "slot-3");
            EXPECT_EQ(dropAt.x, 120 + c.dx);
            EXPECT_EQ(dropAt.y, 120 + c.dy);
        }
    }
    EXPECT_EQ(rowDowns, 0) << "the manipulator stops the presses it takes";
}

TEST_F(DragManipulatorTest, GhostFollowsThePointerAndTheIconStays) {
    auto m = Attach(true);
    const ui::Rect iconBound = icon->WorldBound();
    Press(120, 120);
    MoveTo(200, 300);
    ASSERT_NE(m->Ghost(), nullptr);
    EXPECT_EQ(m->Ghost()->Parent(), &panel.Root());
    EXPECT_EQ(m->Ghost()->Style().GetLeft(), ui::Length::Px(iconBound.x + 80));
    EXPECT_EQ(m->Ghost()->Style().GetTop(), ui::Length::Px(iconBound.y + 180));
    EXPECT_EQ(m->Ghost()->GetPickingMode(), ui::PickingMode::Ignore);
    EXPECT_EQ(icon->Parent(), button.get());
    EXPECT_EQ(icon->WorldBound().x, iconBound.x) << "the dragged element itself never moves";
    Release(200, 300);
}

TEST_F(DragManipulatorTest, SecondPointerAndRightButtonDoNotRestartThePress) {
    Attach(true);
    Press(120, 120);
    Press(130, 130, 1);
    EXPECT_EQ(rowDowns, 0) << "the second pointer's down is stopped";
    EXPECT_EQ(RootChildren(), 2) << "still one ghost";
    Release(131, 131, 1);
    EXPECT_EQ(RootChildren(), 2) << "another finger lifting does not end the press";
    MoveTo(160, 120);
    Release(160, 120);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(dropAt.x, 160);
    EXPECT_EQ(RootChildren(), 1);

    panel.PointerDown(At(120, 120, 0, ui::MouseButton::Right));
    EXPECT_EQ(rowDowns, 1) << "a right press starts nothing and goes on";
    EXPECT_EQ(RootChildren(), 1);
    panel.PointerUp(At(120, 120, 0, ui::MouseButton::Right));
    EXPECT_EQ(taps, 0);
}

TEST_F(DragManipulatorTest, LostCaptureOrALeavingTargetEndsThePressCleanly) {
    Attach(true);
    Press(120, 120);
    MoveTo(200, 200);
    panel.PointerCancel(0);
    EXPECT_EQ(RootChildren(), 1) << "the ghost goes with the lost capture";
    EXPECT_EQ(taps + drops, 0);

    Press(120, 120);
    Release(120, 120);
    EXPECT_EQ(taps, 1) << "the next press works";

    Press(120, 120);
    MoveTo(200, 200);
    button->RemoveFromHierarchy();
    EXPECT_EQ(RootChildren(), 1) << "the slot left the panel mid-press: no ghost left behind";
    Release(200, 200);
    EXPECT_EQ(drops, 0);
    row->Insert(1, button);
    panel.Update();
    Press(120, 120);
    Release(120, 120);
    EXPECT_EQ(taps, 2);
}

TEST_F(DragManipulatorTest, UnregisteringMidPressLeavesTheGhost) {
    auto m = Attach(true);
    Press(120, 120);
    MoveTo(200, 200);
    button->RemoveManipulator(m);
    Release(200, 200);
    EXPECT_EQ(RootChildren(), 2);
    EXPECT_EQ(taps + drops, 0);
}

TEST_F(DragManipulatorTest, InPlaceDragLiftsTheElementAndPutsItBack) {
    // the button itself is dragged, from index 1 of the row
    auto m = std::make_shared<DragManipulator>([this] { ++taps; }, false, nullptr, "x",
                                               [this](const std::string&, ui::Vec2) { ++drops; });
    button->AddManipulator(m);
    const ui::Rect bound = button->WorldBound();
    Press(120, 120);
    EXPECT_EQ(button->Parent(), &panel.Root());
    EXPECT_EQ(button->Style().GetWidth(), ui::Length::Px(50));
    MoveTo(150, 170);
    EXPECT_EQ(button->WorldBound().x, bound.x + 30);
    EXPECT_EQ(button->WorldBound().y, bound.y + 50);
    Release(150, 170);
    EXPECT_EQ(drops, 1);
    ASSERT_EQ(button->Parent(), row.get());
    EXPECT_EQ(row->HierarchyIndexOf(button.get()), 1);
    EXPECT_FALSE(button->Style().GetWidth().has_value()) << "its own styling applies again";
    EXPECT_FALSE(button->Style().GetPosition().has_value());
    EXPECT_FALSE(button->Style().GetLeft().has_value());
}

TEST_F(DragManipulatorTest, CloneCopiesTheIconAndItsCaption) {
    auto copy = DragManipulator::CloneElement(*icon);
    auto* image = dynamic_cast<ui::Image*>(copy.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(copy->Style().GetWidth(), ui::Length::Px(40));
    EXPECT_EQ(copy->Style().GetBackgroundColor(), (ui::Color{0.9f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(copy->GetPickingMode(), ui::PickingMode::Ignore);
    ASSERT_EQ(copy->HierarchyChildren().size(), 1u);
    auto* text = dynamic_cast<ui::Label*>(copy->HierarchyChildren()[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "12");
    EXPECT_EQ(text->Style().GetColor(), (ui::Color{1, 0.8431373f, 0, 1}));
    EXPECT_EQ(text->Style().GetFontSize(), 16.0f);
    EXPECT_EQ(text->Style().GetTextAlign(), ui::TextAnchor::LowerRight);
    EXPECT_FALSE(text->Style().GetMarginLeft().has_value());
}

}  // namespace
