#include "KitTestSupport.h"

#include "uikit/SliderState.h"

#include "engine/Clock.h"
#include "ui/MeshGenerationContext.h"
#include "ui/Panel.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextField.h"
#include "ui/controls/Toggle.h"

#include <algorithm>

using namespace uikit;

namespace {

UIFactory::SliderOptions Range(float low, float high, float value) {
    UIFactory::SliderOptions o;
    o.low = low;
    o.high = high;
    o.value = value;
    return o;
}

UIFactory::SliderOptions With(UIFactory::SliderOptions o, const std::function<void(UIFactory::SliderOptions&)>& edit) {
    edit(o);
    return o;
}

class UIFactoryInputsTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        panel.SetSize(800, 600);
        panel.SetClock(&clock);
    }
    // Layout, then the geometry callbacks that place the bubble, then layout again.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            clock.Advance(0.016);
            panel.Update();
        }
    }
    static ui::Element* TrackBox(ui::Slider& slider) { return slider.Parent(); }
    static ui::Element* Bubble(UIFactory::SliderParts& parts) {
        // the bubble is the panel holding the value text: after the slider, in the track box or the row
        ui::Element* box = TrackBox(*parts.slider);
        if (box->ChildCount() == 2) return box->ChildAt(1);
        return parts.row->ChildAt(parts.row->ChildCount() - 1);
    }
    static std::string BubbleText(UIFactory::SliderParts& parts) {
        return static_cast<ui::Label*>(Bubble(parts)->ChildAt(0))->Text();
    }

    engine::FakeClock clock;
    ui::Panel panel;
};

TEST_F(UIFactoryInputsTest, SliderValueRoundsHalfToEven) {
    struct Case {
        float value;
        const char* shown;
    };
    const Case cases[] = {{25.4f, "25"}, {25.5f, "26"}, {26.5f, "26"}, {26.6f, "27"},
                          {2.5f, "2"},   {3.5f, "4"},   {-2.5f, "-2"}, {-0.4f, "0"}};
    InstallTable({});
    auto parts = UIFactory::CreateSlider(Range(-10, 100, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        parts.slider->SetValue(c.value);
        EXPECT_EQ(BubbleText(parts), c.shown);
        EXPECT_EQ(SliderState::FormatRounded(c.value), c.shown);
    }
    auto formatted = UIFactory::CreateSlider(With(Range(0, 1, 0.5f), [](UIFactory::SliderOptions& o) {
        o.formatter = [](float v) { return std::to_string(int(v * 100)) + " %"; };
    }));
    EXPECT_EQ(BubbleText(formatted), "50 %");
}

TEST_F(UIFactoryInputsTest, SliderStartsClampedToItsRange) {
    InstallTable({});
    EXPECT_EQ(UIFactory::CreateSlider(Range(0, 10, 42)).slider->Value(), 10.0f);
    EXPECT_EQ(UIFactory::CreateSlider(Range(0, 10, -3)).slider->Value(), 0.0f);
}

TEST_F(UIFactoryInputsTest, BubbleFollowsTheKnobAndStaysInsideTheTrackBox) {
    InstallTable({});
    auto parts = UIFactory::CreateSlider(With(Range(0, 100, 0), [](auto& o) { o.label = "Volume"; }));
    panel.Root().Add(parts.row);
    Settle();
    ui::Element* box = TrackBox(*parts.slider);
    ui::Element* bubble = Bubble(parts);
    const float boxWidth = box->Layout().width;
    ASSERT_GT(boxWidth, 100.0f);
    EXPECT_FLOAT_EQ(boxWidth, 480) << "60 % beside a label";
    EXPECT_EQ(bubble->Layout().width, 64.0f);
    EXPECT_EQ(bubble->Layout().height, 34.0f);
    EXPECT_EQ(bubble->Style().GetLeft(), ui::Length::Px(0)) << "low end: clamped to the left edge";
    EXPECT_EQ(bubble->Layout().y + bubble->Layout().height, box->Layout().height - 40);

    parts.slider->SetValue(100);
    Settle();
    EXPECT_EQ(bubble->Style().GetLeft(), ui::Length::Px(boxWidth - 64)) << "high end: never beyond the box";

    parts.slider->SetValue(50);
    Settle();
    ui::Element& tracker = parts.slider->Tracker();
    ui::Vec2 knob = tracker.ChangeCoordinatesTo(*box, {tracker.Layout().width * 0.5f, 0});
    EXPECT_NEAR(bubble->Layout().x + 32, knob.x, 0.5f) << "centred over the knob";
    EXPECT_EQ(tracker.Layout().height, 12.0f);
    EXPECT_EQ(parts.slider->Dragger().Layout().width, 30.0f);
    ASSERT_NE(parts.slider->Fill(), nullptr);
    EXPECT_EQ(parts.slider->Fill()->Style().GetBackgroundColor(), UIFactory::kBrown);
}

TEST_F(UIFactoryInputsTest, EqualBoundsPlaceTheBubbleAsAtTheLowEnd) {
    InstallTable({});
    auto parts = UIFactory::CreateSlider(Range(5, 5, 5));
    panel.Root().Add(parts.row);
    Settle();
    EXPECT_EQ(Bubble(parts)->Style().GetLeft(), ui::Length::Px(0));
}

TEST_F(UIFactoryInputsTest, InlineValueSitsRightOfTheTrackAndVerticalIgnoresIt) {
    InstallTable({});
    auto parts = UIFactory::CreateSlider(With(Range(0, 10, 3), [](auto& o) {
        o.label = "Zoom";
        o.inlineValue = true;
    }));
    panel.Root().Add(parts.row);
    Settle();
    ui::Element* box = TrackBox(*parts.slider);
    ASSERT_EQ(box->ChildCount(), 1);
    ui::Element* bubble = parts.row->ChildAt(parts.row->ChildCount() - 1);
    EXPECT_EQ(bubble->Layout().x, box->Layout().x + box->Layout().width + 8);
    const float x = bubble->Layout().x;
    parts.slider->SetValue(9);
    Settle();
    EXPECT_EQ(bubble->Layout().x, x) << "the inline box never moves";

    auto vertical = UIFactory::CreateSlider(With(Range(0, 10, 10), [](auto& o) {
        o.vertical = true;
        o.inlineValue = true;
    }));
    panel.Root().Add(vertical.row);
    Settle();
    ui::Element* vbox = TrackBox(*vertical.slider);
    ASSERT_EQ(vbox->ChildCount(), 2) << "a vertical slider keeps its bubble over the track";
    EXPECT_EQ(vbox->Layout().height, 150.0f);
    EXPECT_EQ(vbox->Layout().width, 42.0f);
    // at the high end the bubble's lower edge stands 19 above the top of the track
    ui::Element& tracker = vertical.slider->Tracker();
    ui::Vec2 top = tracker.ChangeCoordinatesTo(*vbox, {6, 0});
    EXPECT_EQ(vertical.row->ChildAt(0), vbox);
    EXPECT_EQ(vbox->ChildAt(1)->Style().GetBottom(), ui::Length::Px(vbox->Layout().height - top.y + 19));
}

TEST_F(UIFactoryInputsTest, ToggleShowsTheGoldCheckOnlyWhileOn) {
    InstallTable({{"Sound", "Zvuk"}});
    auto toggle = UIFactory::CreateToggle("Sound", false);
    EXPECT_EQ(toggle->LabelElement().Text(), "Zvuk");
    EXPECT_EQ(toggle->Input().Style().GetOpacity(), 0.0f);
    EXPECT_EQ(toggle->Input().Style().GetWidth(), ui::Length::Percent(60));
    auto* box = toggle->HierarchyChildren().back().get();
    EXPECT_EQ(box->Style().GetBorderTopColor(), UIFactory::kBrown);
    EXPECT_EQ(box->Style().GetBackgroundColor(), UIFactory::kDarkFill);
    ASSERT_EQ(box->HierarchyChildren().size(), 1u);
    ui::Element* mark = box->HierarchyChildren()[0].get();
    ASSERT_EQ(mark->HierarchyChildren().size(), 2u);
    for (auto& bar : mark->HierarchyChildren()) EXPECT_EQ(bar->Style().GetBackgroundColor(), UIFactory::kGold);
    EXPECT_EQ(mark->HierarchyChildren()[0]->Style().GetRotate(), 45.0f);
    EXPECT_EQ(mark->HierarchyChildren()[1]->Style().GetRotate(), -48.0f);

    EXPECT_EQ(mark->Style().GetDisplay(), ui::DisplayStyle::None);
    toggle->SetValue(true);
    EXPECT_EQ(mark->Style().GetDisplay(), ui::DisplayStyle::Flex);
    toggle->SetValue(false);
    EXPECT_EQ(mark->Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_EQ(UIFactory::CreateToggle("x", true)->HierarchyChildren().back()->HierarchyChildren()[0]->Style().GetDisplay(),
              ui::DisplayStyle::Flex);
}

// Whether the indicator's painting holds a gold vertex (the dot).
bool PaintsGold(ui::Element& indicator) {
    ui::Mesh mesh;
    ui::MeshGenerationContext context(indicator, mesh);
    indicator.GenerateVisualContent()(context);
    return std::any_of(mesh.vertices.begin(), mesh.vertices.end(), [](const ui::Vertex& v) {
        return v.tint.r == 1 && v.tint.g > 0.84f && v.tint.g < 0.85f && v.tint.b == 0 && v.tint.a > 0;
    });
}

TEST_F(UIFactoryInputsTest, RadioRowClickSetsTheDotAndTheLabelIsNeverTranslated) {
    InstallTable({{"Forum", "F\u00f3rum"}});
    auto [row, radio] = UIFactory::CreateRadioRow("Forum");
    panel.Root().Add(row);
    Settle();
    auto* label = dynamic_cast<ui::Label*>(row->ChildAt(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "Forum");
    ui::Element* indicator = row->ChildAt(1);
    EXPECT_EQ(indicator->Layout().width, 26.0f);
    EXPECT_FALSE(PaintsGold(*indicator));

    ui::ClickEvent click;
    row->SendEvent(click);
    EXPECT_TRUE(radio->Value());
    EXPECT_TRUE(PaintsGold(*indicator));
    radio->SetValue(false);
    EXPECT_FALSE(PaintsGold(*indicator));
}

TEST_F(UIFactoryInputsTest, TextFieldPaddingAndTranslatedLabel) {
    InstallTable({{"Name", "Jm\u00e9no"}, {"Your name", "Va\u0161e jm\u00e9no"}});
    auto unlabelled = UIFactory::CreateTextField("", "", "Your name");
    EXPECT_EQ(unlabelled->Style().GetPaddingLeft(), ui::Length::Px(8));
    EXPECT_EQ(unlabelled->Placeholder(), "Va\u0161e jm\u00e9no");
    auto labelled = UIFactory::CreateTextField("Name", "Jack", "");
    EXPECT_EQ(labelled->Style().GetPaddingLeft(), ui::Length::Px(16));
    EXPECT_EQ(labelled->LabelElement().Text(), "Jm\u00e9no");
    EXPECT_EQ(labelled->Value(), "Jack");
    EXPECT_EQ(kittest::BackgroundSprite(*labelled), "gui_v2_input");
    unlabelled->SetLabel("Name");
    EXPECT_EQ(unlabelled->LabelElement().Text(), "Jm\u00e9no") << "a label set later is translated";
    auto fixed = UIFactory::CreateTextField("", "", "");
    fixed->AddClass(UIFactory::kNoTranslateClass);
    fixed->SetLabel("Name");
    EXPECT_EQ(fixed->LabelElement().Text(), "Name") << "a field marked no-translate keeps its label";
}

TEST_F(UIFactoryInputsTest, DropdownStylesItsBoxAndOnlyANonEmptyLabel) {
    InstallTable({{"English", "wrong"}});
    auto plain = UIFactory::CreateDropdown({"English", "Czech"}, 1, "");
    EXPECT_FALSE(plain->LabelElement().Style().GetFontSize().has_value());
    EXPECT_EQ(plain->Value(), "Czech");
    EXPECT_EQ(plain->Style().GetHeight(), ui::Length::Px(45));
    EXPECT_EQ(kittest::BackgroundSprite(plain->Input()), "gui_square");
    EXPECT_EQ(plain->Input().Style().GetBorderLeftWidth(), 0.0f);
    auto labelled = UIFactory::CreateDropdown({"English"}, 0, "Language");
    EXPECT_EQ(labelled->LabelElement().Style().GetFontSize(), 20.0f);
    EXPECT_EQ(labelled->LabelElement().Style().GetFontStyle(), ui::FontStyle::Bold);
    EXPECT_EQ(labelled->Choices()[0], "English") << "choices are not translated";
}

}  // namespace
