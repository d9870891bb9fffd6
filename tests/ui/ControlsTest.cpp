// Controls: value events, pointer and keyboard behaviour, and their named parts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "ui/Panel.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextField.h"
#include "ui/controls/Toggle.h"

namespace ui {
namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Init(SDL_INIT_VIDEO);
        panel.SetSize(600, 400);
    }
    void Add(const Element::Ptr& e) {
        panel.Root().Add(e);
        panel.Update();
    }
    void ClickAt(Vec2 p) {
        panel.PointerDown({kMousePointerId, p});
        panel.PointerUp({kMousePointerId, p});
        panel.Update();
    }
    static Vec2 Centre(const Element& e) {
        Rect r = e.WorldBound();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    Panel panel;
};

TEST_F(ControlsTest, CompositePartsAreFoundByClass) {
    auto scroll = std::make_shared<ScrollView>();
    auto slider = std::make_shared<Slider>("Volume", 0, 1);
    slider->SetShowFill(true);
    auto toggle = std::make_shared<Toggle>("On");
    auto dropdown = std::make_shared<Dropdown>("Pick", std::vector<std::string>{"a"}, 0);
    Add(scroll);
    Add(slider);
    Add(toggle);
    Add(dropdown);
    EXPECT_EQ(scroll->Q<Scroller>({}, "ui-scroll-view__vertical-scroller"), &scroll->VerticalScroller());
    EXPECT_EQ(scroll->Q({}, "ui-slider__dragger"), &scroll->VerticalScroller().GetSlider().Dragger())
        << "the first dragger is the vertical scroller's";
    for (const char* part : {"ui-slider__label", "ui-slider__input", "ui-slider__drag-container", "ui-slider__tracker",
                             "ui-slider__fill", "ui-slider__dragger", "ui-slider__dragger-border"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(slider->Q({}, part), nullptr);
    }
    EXPECT_EQ(toggle->Q({}, "ui-toggle__checkmark"), &toggle->Checkmark());
    EXPECT_EQ(dropdown->Q({}, "ui-dropdown__input"), &dropdown->Input());
    auto child = std::make_shared<Element>();
    scroll->Add(child);
    EXPECT_EQ(child->Parent(), &scroll->ContentContainerElement()) << "Add goes into the content container";
}

TEST_F(ControlsTest, ToggleAndRadioValues) {
    auto toggle = std::make_shared<Toggle>("Sound");
    toggle->Style().SetWidth(200);
    auto radio = std::make_shared<RadioButton>("One");
    Add(toggle);
    Add(radio);
    std::vector<bool> changes;
    toggle->RegisterCallback<ChangeEvent<bool>>([&](ChangeEvent<bool>& e) { changes.push_back(e.newValue); });
    ClickAt(Centre(*toggle));
    ClickAt(Centre(*toggle));
    toggle->SetValueWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->Value());
    ClickAt(Centre(*radio));
    ClickAt(Centre(*radio));
    EXPECT_TRUE(radio->Value()) << "a radio button does not switch itself off";
    toggle->SetEnabled(false);
    ClickAt(Centre(*toggle));
    EXPECT_TRUE(toggle->Value()) << "disabled";
}

TEST_F(ControlsTest, SliderClampsAndFollowsThePointer) {
    auto slider = std::make_shared<Slider>("", 0, 100);
    slider->Style().SetWidth(214);  // 200 of travel for a 14-wide knob
    Add(slider);
    std::vector<float> values;
    slider->RegisterCallback<ChangeEvent<float>>([&](ChangeEvent<float>& e) { values.push_back(e.newValue); });
    slider->SetValue(150);
    EXPECT_EQ(slider->Value(), 100);
    Rect track = slider->DragContainer().WorldBound();
    panel.PointerDown({kMousePointerId, {track.x + 7 + 50, track.y + 5}});
    EXPECT_NEAR(slider->Value(), 25, 0.5f);
    panel.PointerMove({kMousePointerId, {track.x + 500, track.y + 50}});
    EXPECT_EQ(slider->Value(), 100) << "dragging past the end clamps";
    panel.PointerUp({kMousePointerId, {track.x + 500, track.y + 50}});
    EXPECT_EQ(values.size(), 3u);
    panel.Update();
    Rect knob = slider->Dragger().WorldBound();
    EXPECT_NEAR(knob.x + knob.width, track.x + track.width, 0.5f) << "the knob sits at the high end";
}

TEST_F(ControlsTest, DropdownPicksFromItsPopup) {
    auto dd = std::make_shared<Dropdown>("", std::vector<std::string>{"English", "Czech", "Polish"}, 0);
    dd->Style().SetWidth(200);
    Add(dd);
    std::string value;
    int index = -1;
    dd->RegisterCallback<ChangeEvent<std::string>>([&](ChangeEvent<std::string>& e) {
        if (e.Target() == dd.get()) value = e.newValue;
    });
    dd->RegisterCallback<ChangeEvent<int>>([&](ChangeEvent<int>& e) { index = e.newValue; });
    ClickAt(Centre(dd->Input()));
    ASSERT_TRUE(dd->IsPopupOpen());
    auto items = panel.Root().QueryAll<Label>({}, "ui-dropdown__item");
    ASSERT_EQ(items.size(), 3u);
    ClickAt(Centre(*items[2]));
    EXPECT_FALSE(dd->IsPopupOpen());
    EXPECT_EQ(value, "Polish");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(dd->TextElement().Text(), "Polish");
    ClickAt(Centre(dd->Input()));
    ClickAt({590, 390});  // outside the list
    EXPECT_FALSE(dd->IsPopupOpen());
    EXPECT_EQ(dd->Index(), 2);
    dd->SetIndex(7);
    EXPECT_EQ(dd->Index(), 2) << "an index out of range is refused";
}

TEST_F(ControlsTest, TextFieldEditing) {
    auto field = std::make_shared<TextField>("", "");
    field->Style().SetWidth(300);
    field->Style().SetHeight(30);
    Add(field);
    std::vector<std::string> values;
    field->RegisterCallback<ChangeEvent<std::string>>([&](ChangeEvent<std::string>& e) {
        if (e.Target() == field.get()) values.push_back(e.newValue);
    });
    panel.PointerDown({kMousePointerId, Centre(*field)});
    panel.PointerUp({kMousePointerId, Centre(*field)});
    ASSERT_TRUE(field->IsFocused());
    panel.TextInput("ahoy");
    EXPECT_EQ(field->Value(), "ahoy");
    panel.KeyDown(SDLK_LEFT, kModifierNone);
    panel.KeyDown(SDLK_BACKSPACE, kModifierNone);
    EXPECT_EQ(field->Value(), "ahy");
    panel.KeyDown(SDLK_HOME, kModifierShift);  // select "ah"
    panel.TextInput("J");
    EXPECT_EQ(field->Value(), "Jy");
    panel.KeyDown(SDLK_a, kModifierControl);
    panel.KeyDown(SDLK_x, kModifierControl);
    EXPECT_EQ(field->Value(), "");
    panel.KeyDown(SDLK_v, kModifierControl);
    EXPECT_EQ(field->Value(), "Jy") << "cut and paste through the clipboard";
    panel.TextInput("\x01\n");
    EXPECT_EQ(field->Value(), "Jy") << "control characters are dropped";
    field->maxLength = 3;
    panel.TextInput("xyz");
    EXPECT_EQ(field->Value(), "Jyx");
    EXPECT_EQ(values.back(), "Jyx");
    field->SetValueWithoutNotify("quiet");
    EXPECT_EQ(values.back(), "Jyx");
}

TEST_F(ControlsTest, PasswordIsMaskedAndNotCopied) {
    auto field = std::make_shared<TextField>("", "secret");
    field->SetPassword(true);
    Add(field);
    SDL_SetClipboardText("before");
    field->Focus();
    panel.KeyDown(SDLK_a, kModifierControl);
    panel.KeyDown(SDLK_c, kModifierControl);
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "before");
    SDL_free(clip);
    EXPECT_EQ(field->Value(), "secret");
}

TEST_F(ControlsTest, ScrollViewScrollsByWheelWithinItsRange) {
    auto scroll = std::make_shared<ScrollView>();
    scroll->Style().SetHeight(100);
    for (int i = 0; i < 10; ++i) {
        auto row = std::make_shared<Element>();
        row->Style().SetHeight(30);
        scroll->Add(row);
    }
    Add(scroll);
    panel.Update();
    EXPECT_EQ(scroll->VerticalScroller().Resolved().box.display, DisplayStyle::Flex) << "shown when needed";
    EXPECT_EQ(scroll->HorizontalScroller().Resolved().box.display, DisplayStyle::None);
    panel.Wheel({kMousePointerId, Centre(*scroll)}, {0, 1});
    EXPECT_EQ(scroll->ScrollOffset().y, 40);
    panel.Wheel({kMousePointerId, Centre(*scroll)}, {0, 100});
    EXPECT_EQ(scroll->ScrollOffset().y, 200) << "300 of content in a 100 viewport";
    panel.Update();
    Rect firstRow = scroll->ContentContainerElement().ChildAt(0)->WorldBound();
    EXPECT_EQ(firstRow.y, scroll->WorldBound().y - 200);
    EXPECT_EQ(panel.Pick({10, 5}), scroll->ContentContainerElement().ChildAt(6)) << "rows move under the pointer";
}

// Whoever follows the offset (a chat that keeps to the bottom) hears every way it moves, once, and only then.
TEST_F(ControlsTest, ScrollViewAnnouncesEveryOffsetChangeOnItsScroller) {
    auto scroll = std::make_shared<ScrollView>();
    scroll->Style().SetHeight(100);
    scroll->Style().SetWidth(200);
    std::vector<std::shared_ptr<Element>> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back(std::make_shared<Element>());
        rows.back()->Style().SetHeight(30);
        scroll->Add(rows.back());
    }
    Add(scroll);
    panel.Update();
    std::vector<std::pair<float, float>> heard;
    scroll->VerticalScroller().RegisterCallback<ChangeEvent<float>>(
        [&](ChangeEvent<float>& e) { heard.emplace_back(e.previousValue, e.newValue); });
    int heardAbove = 0;
    panel.Root().RegisterCallback<ChangeEvent<float>>([&](ChangeEvent<float>&) { ++heardAbove; });
    Vec2 centre = Centre(scroll->ContentViewport());
    using Step = std::pair<const char*, std::function<void()>>;
    struct Case {
        Step step;
        std::vector<std::pair<float, float>> expected;
    };
    const Case cases[] = {
        {{"wheel", [&] { panel.Wheel({kMousePointerId, centre}, {0, 1}); }}, {{0, 40}}},
        {{"wheel past the end", [&] { panel.Wheel({kMousePointerId, centre}, {0, 100}); }}, {{40, 200}}},
        {{"wheel at the end", [&] { panel.Wheel({kMousePointerId, centre}, {0, 1}); }}, {}},
        {{"set", [&] { scroll->SetScrollOffset({0, 50}); }}, {{200, 50}}},
        {{"set the same", [&] { scroll->SetScrollOffset({0, 50}); }}, {}},
        {{"drag",
          [&] {
              panel.PointerDown({kMousePointerId, centre});
              PointerInput move{kMousePointerId, {centre.x, centre.y - 30}, -1};
              panel.PointerMove(move);
              panel.PointerUp({kMousePointerId, move.position});
          }},
         {{50, 80}}},
        {{"scroller button", [&] { ClickAt(Centre(scroll->VerticalScroller().HighButton())); }}, {{80, 100}}},
        {{"content shrinks", [&] {
              for (int i = 0; i < 6; ++i) scroll->Remove(rows[i].get());
              panel.Update();
          }},
         {{100, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step.first);
        heard.clear();
        c.step.second();
        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(scroll->VerticalScroller().Value(), scroll->ScrollOffset().y);
    }
    EXPECT_EQ(heardAbove, 0) << "the announcement stays with the scroller";
}

TEST_F(ControlsTest, ProgressBarFillFollowsTheValue) {
    auto bar = std::make_shared<ProgressBar>();
    bar->Style().SetWidth(200);
    Add(bar);
    bar->SetValue(25);
    panel.Update();
    EXPECT_NEAR(bar->Progress().Layout().width, 50, 0.01f);
    bar->SetValue(150);
    panel.Update();
    EXPECT_NEAR(bar->Progress().Layout().width, 200, 0.01f) << "clamped to the high end";
}

}  // namespace
}  // namespace ui
