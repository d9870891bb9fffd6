// Rich-text parsing and text measurement in layout.
#include <gtest/gtest.h>

#include "engine/Utf8.h"
#include "ui/Panel.h"
#include "ui/controls/Label.h"
#include "ui/text/RichText.h"

namespace ui {
namespace {

std::string Plain(const std::vector<RichSpan>& spans) {
    std::u32string all;
    for (const auto& s : spans) all += s.text;
    return engine::utf8::Encode(all);
}

TEST(RichTextTest, TagsAndTheirText) {
    struct Case {
        const char* input;
        const char* shown;
    };
    const Case cases[] = {
        {"<b>bold</b> plain", "bold plain"},
        {"<color=#1ed51e>green</color>", "green"},
        {"<color=#11223344>alpha</color>", "alpha"},
        {"<color=red>named</color>", "named"},
        {"<size=32>big</size>", "big"},
        {"<align=center>mid</align>", "mid"},
        {"a<br>b", "a\nb"},
        {"<blink>kept</blink>", "<blink>kept</blink>"},
        {"<color=#zzzzzz>bad colour</color>", "<color=#zzzzzz>bad colour"},
        {"<size=-3>bad size", "<size=-3>bad size"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"unclosed <b", "unclosed <b"},
    };
    RunStyle base;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Plain(RichText::Parse(c.input, base, true)), c.shown);
    }
    EXPECT_EQ(Plain(RichText::Parse("<b>x</b>", base, false)), "<b>x</b>") << "tags off";
}

TEST(RichTextTest, StylesNestAndClose) {
    RunStyle base;
    base.color = {1, 1, 1, 1};
    base.size = 14;
    auto spans = RichText::Parse("<b>B<i>BI</i></b><u>U</u><color=#ff0000>R<size=20>R20</size></color>W", base, true);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_TRUE(spans[0].style.bold && !spans[0].style.italic);
    EXPECT_TRUE(spans[1].style.bold && spans[1].style.italic);
    EXPECT_TRUE(spans[2].style.underline && !spans[2].style.bold);
    EXPECT_EQ(spans[3].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(spans[4].style.size, 20);
    EXPECT_EQ(spans[5].style.color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(spans[5].style.size, 14);
}

// A player's text inside the kit's markup shows as typed and styles nothing; the markup around it still works.
TEST(RichTextTest, EscapedTextShowsAsWrittenInsideMarkup) {
    const char* hostile[] = {"<b>x",         "<size=99>",    "a<b",          "<color=red>", "<",
                             "</b>still bold", "</noparse><i>", "<noparse>", "<br>",         "<<b>>", "plain"};
    RunStyle base;
    base.size = 14;
    for (const char* text : hostile) {
        SCOPED_TRACE(text);
        auto spans = RichText::Parse("<u>" + RichText::Escape(text) + "</u>!", base, true);
        EXPECT_EQ(Plain(spans), std::string(text) + "!");
        for (const auto& span : spans) {
            EXPECT_FALSE(span.style.bold || span.style.italic);
            EXPECT_EQ(span.style.size, 14);
            EXPECT_EQ(span.style.color, base.color);
            EXPECT_EQ(span.style.underline, span.text != U"!");
        }
    }
    EXPECT_EQ(Plain(RichText::Parse("<noparse><b>x</NOPARSE><b>y</b>", base, true)), "<b>xy");
    EXPECT_EQ(Plain(RichText::Parse("<noparse><b>unclosed", base, true)), "<b>unclosed");
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { panel.SetSize(800, 600); }
    std::shared_ptr<Label> AddLabel(const std::string& text) {
        auto l = std::make_shared<Label>(text);
        l->Style().SetFontSize(20);
        container->Add(l);
        return l;
    }
    Panel panel;
    Element::Ptr container = [this] {
        auto c = std::make_shared<Element>();
        c->Style().SetAlignItems(Align::FlexStart);
        panel.Root().Add(c);
        return c;
    }();
};

TEST_F(TextLayoutTest, AutoSizeGrowsWithTheText) {
    auto shortText = AddLabel("Hi");
    auto longText = AddLabel("Hello sailors of the sea");
    panel.Update();
    EXPECT_GT(shortText->Layout().width, 5);
    EXPECT_GT(longText->Layout().width, shortText->Layout().width * 4);
    EXPECT_NEAR(shortText->Layout().height, longText->Layout().height, 0.5f);
    EXPECT_GT(shortText->Layout().height, 15);
}

TEST_F(TextLayoutTest, WrapsToTheAvailableWidthUnlessNoWrap) {
    auto one = AddLabel("word");
    auto wrapped = AddLabel("many words that will not fit on one line of this width");
    auto noWrap = AddLabel("many words that will not fit on one line of this width");
    noWrap->Style().SetWhiteSpace(WhiteSpace::NoWrap);
    wrapped->Style().SetMaxWidth(150);
    noWrap->Style().SetMaxWidth(150);
    panel.Update();
    float line = one->Layout().height;
    EXPECT_LE(wrapped->Layout().width, 150);
    EXPECT_GE(wrapped->Layout().height, line * 3 - 1);
    EXPECT_NEAR(noWrap->Layout().height, line, 0.5f) << "no-wrap stays on one line";
}

TEST_F(TextLayoutTest, TextChangeRelaysOutAndNotifies) {
    auto l = AddLabel("a");
    panel.Update();
    float before = l->Layout().width;
    std::string seen;
    l->RegisterCallback<ChangeEvent<std::string>>([&](ChangeEvent<std::string>& e) { seen = e.previousValue + ">" + e.newValue; });
    l->SetText("a much longer text");
    panel.Update();
    EXPECT_GT(l->Layout().width, before);
    EXPECT_EQ(seen, "a>a much longer text");
    l->SetText("a much longer text");
    EXPECT_EQ(seen, "a>a much longer text");
}

TEST_F(TextLayoutTest, FontSizeInheritsAndRemeasures) {
    auto l = std::make_shared<Label>("Inherited");
    container->Add(l);
    panel.Update();
    float small = l->Layout().height;
    container->Style().SetFontSize(40);
    panel.Update();
    EXPECT_GT(l->Layout().height, small * 1.8f);
}

}  // namespace
}  // namespace ui
