// Selectable label text: pointer and keyboard selection over rich, wrapped text, copying, and a scroll view
// around it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "ui/Panel.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/TextField.h"

namespace ui {
namespace {

class SelectableTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Init(SDL_INIT_VIDEO);
        panel.SetSize(800, 600);
        label = std::make_shared<Label>("<b>Hello</b> world\nsecond <color=red>line</color>");
        label->Style().SetFontSize(20);
        label->Style().SetWidth(400);
        label->SetSelectable(true);
        panel.Root().Add(label);
        panel.Update();
    }
    // The panel point in the middle of a shown character's glyph.
    Vec2 At(int index) {
        const TextLayoutResult& r = label->ShownLayout();
        TextPainter::Options o = label->PaintOptions();
        for (const TextLine& line : r.lines)
            for (const PlacedGlyph& g : line.glyphs)
                if (g.index == index) {
                    Vec2 origin = TextPainter::LineOrigin(r, o, line);
                    return label->LocalToWorld({origin.x + g.x + g.advance * 0.25f, origin.y + line.height / 2});
                }
        ADD_FAILURE() << "no glyph " << index;
        return {};
    }
    void Drag(Vec2 from, Vec2 to, int clicks = 1) {
        panel.PointerDown({kMousePointerId, from, 0, kModifierNone, clicks});
        panel.PointerMove({kMousePointerId, to, -1});
        panel.PointerUp({kMousePointerId, to, 0, kModifierNone, clicks});
    }

    Panel panel;
    std::shared_ptr<Label> label;
};

TEST_F(SelectableTextTest, PositionsCountShownCharactersAcrossLinesAndTags) {
    EXPECT_EQ(label->ShownText(), U"Hello world\nsecond line");
    struct Case {
        int anchor, caret;
        std::string selected;
    };
    const Case cases[] = {
        {0, 5, "Hello"}, {6, 15, "world\nsec"}, {15, 6, "world\nsec"}, {19, 99, "line"}, {-4, 2, "He"}, {3, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        label->SelectRange(c.anchor, c.caret);
        EXPECT_EQ(label->SelectedText(), c.selected);
    }
    for (int i : {0, 4, 6, 12, 19, 22}) EXPECT_EQ(label->IndexAt(At(i)), i);
}

// Wrapped lines keep counting where the previous one stopped: a chat's long lines select like short ones.
TEST_F(SelectableTextTest, WrappedLinesKeepTheirPlaceInTheText) {
    label->SetText("sails <i>and</i> anchors and ropes and the open sea\nport");
    label->Style().SetWidth(90);
    panel.Update();
    const std::u32string shown = label->ShownText();
    const TextLayoutResult& r = label->ShownLayout();
    ASSERT_GE(r.lines.size(), 4u);
    int expectedStart = 0;
    for (const TextLine& line : r.lines) {
        EXPECT_EQ(line.start, expectedStart);
        for (const PlacedGlyph& g : line.glyphs) EXPECT_EQ(g.codepoint, shown.at(g.index));
        expectedStart = line.end + (line.end < static_cast<int>(shown.size()) && shown[line.end] == U'\n' ? 1 : 0);
    }
    EXPECT_EQ(r.lines.back().end, static_cast<int>(shown.size()));
    int last = static_cast<int>(shown.size()) - 1;
    EXPECT_EQ(label->IndexAt(At(last)), last);
}

TEST_F(SelectableTextTest, APressAndADragSelectAndCtrlCCopies) {
    Drag(At(6), At(15));
    EXPECT_EQ(label->SelectedText(), "world\nsec");
    EXPECT_TRUE(label->IsFocused());
    panel.KeyDown(SDLK_c, kModifierControl);
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "world\nsec");
    SDL_free(clip);

    Drag(At(2), At(2), 2);
    EXPECT_EQ(label->SelectedText(), "Hello world\nsecond line") << "a double press selects everything";
    label->SelectNone();
    panel.KeyDown(SDLK_a, kModifierControl);
    EXPECT_EQ(label->SelectedText(), "Hello world\nsecond line");

    label->SetText("new");
    EXPECT_EQ(label->SelectedText(), "new") << "a shorter text clamps the selection";
    label->Blur();
    EXPECT_FALSE(label->HasSelection());
}

TEST_F(SelectableTextTest, AnOrdinaryLabelSelectsNothing) {
    auto plain = std::make_shared<Label>("plain text");
    plain->Style().SetFontSize(20);
    panel.Root().Add(plain);
    panel.Update();
    Rect r = plain->WorldBound();
    Drag({r.x + 2, r.y + r.height / 2}, {r.x + r.width - 2, r.y + r.height / 2});
    EXPECT_FALSE(plain->HasSelection());
    EXPECT_EQ(plain->SelectedText(), "");
}

// A drag over selectable text in a scroll view selects; the wheel still scrolls.
TEST_F(SelectableTextTest, InAScrollViewADragSelectsInsteadOfScrolling) {
    panel.Root().Remove(label.get());
    auto scroll = std::make_shared<ScrollView>();
    scroll->Style().SetHeight(40);
    scroll->Style().SetWidth(400);
    scroll->Add(label);
    panel.Root().Add(scroll);
    label->SetText("one\ntwo\nthree\nfour\nfive");
    panel.Update();
    panel.Update();
    Drag(At(0), At(6));
    EXPECT_EQ(label->SelectedText(), "one\ntw");
    EXPECT_EQ(scroll->ScrollOffset().y, 0);
    Rect view = scroll->WorldBound();
    panel.Wheel({kMousePointerId, {view.x + 20, view.y + 20}}, {0, 1});
    EXPECT_GT(scroll->ScrollOffset().y, 0);
}

}  // namespace
}  // namespace ui
