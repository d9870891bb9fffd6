// Flex layout against hand-computed rectangles (the browser's rectangles for many more trees are checked by
// FlexFixtureTest.cpp).
//
// Template of the toolkit defaults every case starts from:
//   display flex, flex-direction column, flex-grow 0, flex-shrink 1, flex-basis auto,
//   align-items stretch, align-content flex-start, justify-content flex-start, flex-wrap nowrap,
//   position relative, border-box sizing, minimum sizes 0, no maximum.
// Each case's top node is a child of a 1000 x 1000 panel root; rectangles are layout rectangles
// (border box in the parent's coordinates), listed in tree order below the top node.
#include <gtest/gtest.h>

#include <functional>

#include "ui/ContentSizedChain.h"
#include "ui/Element.h"
#include "ui/Panel.h"
#include "ui/SurfaceImage.h"
#include "ui/controls/Image.h"

namespace ui {
namespace {

using StyleFn = std::function<void(InlineStyle&)>;

struct Node {
    Node(StyleFn s, std::vector<Node> c = {}) : style(std::move(s)), children(std::move(c)) {}
    StyleFn style;
    std::vector<Node> children;
};

struct Case {
    const char* name;
    Node tree;
    std::vector<Rect> expected;  // top node first, then its descendants depth first
};

Element::Ptr Build(const Node& n) {
    auto e = std::make_shared<Element>();
    if (n.style) n.style(e->Style());
    for (const auto& c : n.children) e->Add(Build(c));
    return e;
}

void Collect(Element& e, std::vector<Rect>& out) {
    out.push_back(e.Layout());
    for (const auto& c : e.HierarchyChildren()) Collect(*c, out);
}

// Style helpers keep the table readable.
StyleFn Size(float w, float h) {
    return [=](InlineStyle& s) {
        s.SetWidth(w);
        s.SetHeight(h);
    };
}
StyleFn W(float w) { return [=](InlineStyle& s) { s.SetWidth(w); }; }
StyleFn H(float h) { return [=](InlineStyle& s) { s.SetHeight(h); }; }
StyleFn All(std::initializer_list<StyleFn> fns) {
    std::vector<StyleFn> v(fns);
    return [v](InlineStyle& s) {
        for (auto& f : v) f(s);
    };
}
StyleFn Row() { return [](InlineStyle& s) { s.SetFlexDirection(FlexDirection::Row); }; }
StyleFn Grow(float g) { return [=](InlineStyle& s) { s.SetFlexGrow(g); }; }
StyleFn Justify_(Justify j) { return [=](InlineStyle& s) { s.SetJustifyContent(j); }; }

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"column children stretch across",
         {Size(200, 300), {{H(50)}, {H(30)}}},
         {{0, 0, 200, 300}, {0, 0, 200, 50}, {0, 50, 200, 30}}},
        {"row children stretch to the row height",
         {All({Row(), Size(300, 100)}), {{W(50)}, {W(70)}}},
         {{0, 0, 300, 100}, {0, 0, 50, 100}, {50, 0, 70, 100}}},
        {"grow shares free space by factor",
         {All({Row(), Size(300, 100)}), {{All({W(50), Grow(1)})}, {All({W(50), Grow(3)})}}},
         {{0, 0, 300, 100}, {0, 0, 100, 100}, {100, 0, 200, 100}}},
        {"grow stops at max width and gives the rest away",
         {All({Row(), Size(300, 100)}),
          {{All({W(50), Grow(1), [](InlineStyle& s) { s.SetMaxWidth(80); }})}, {All({W(50), Grow(1)})}}},
         {{0, 0, 300, 100}, {0, 0, 80, 100}, {80, 0, 220, 100}}},
        {"shrink stops at min width",
         {All({Row(), Size(200, 50)}), {{W(150)}, {All({W(150), [](InlineStyle& s) { s.SetMinWidth(120); }})}}},
         {{0, 0, 200, 50}, {0, 0, 80, 50}, {80, 0, 120, 50}}},
        {"shrink is weighted by the base size",
         {All({Row(), Size(200, 10)}), {{W(100)}, {W(200)}}},
         {{0, 0, 200, 10}, {0, 0, 66.6667f, 10}, {66.6667f, 0, 133.3333f, 10}}},
        {"grow with a minimum in a full column shrinks the fixed sibling",
         {Size(100, 100), {{H(80)}, {All({Grow(1), [](InlineStyle& s) { s.SetMinHeight(50); }})}}},
         {{0, 0, 100, 100}, {0, 0, 100, 50}, {0, 50, 100, 50}}},
        {"wrap breaks lines at the container width",
         {All({Row(), Size(250, 200), [](InlineStyle& s) { s.SetFlexWrap(Wrap::Wrap); }}),
          {{Size(100, 40)}, {Size(100, 40)}, {Size(100, 40)}}},
         {{0, 0, 250, 200}, {0, 0, 100, 40}, {100, 0, 100, 40}, {0, 40, 100, 40}}},
        {"align-content center moves the lines",
         {All({Row(), Size(200, 100),
               [](InlineStyle& s) {
                   s.SetFlexWrap(Wrap::Wrap);
                   s.SetAlignContent(Align::Center);
               }}),
          {{Size(100, 20)}, {Size(100, 20)}, {Size(100, 20)}}},
         {{0, 0, 200, 100}, {0, 30, 100, 20}, {100, 30, 100, 20}, {0, 50, 100, 20}}},
        {"percentages of the parent's content box",
         {All({Size(400, 200), [](InlineStyle& s) { s.SetPadding(10); }}),
          {{[](InlineStyle& s) { s.SetSize(Pct(50), Pct(25)); }}}},
         {{0, 0, 400, 200}, {10, 10, 190, 45}}},
        {"absolute insets against the padding box",
         {All({Size(300, 200), [](InlineStyle& s) { s.SetBorderWidth(5); s.SetPadding(7); }}),
          {{[](InlineStyle& s) {
               s.SetPosition(Position::Absolute);
               s.SetLeft(10);
               s.SetTop(20);
               s.SetSize(50, 60);
           }},
           {[](InlineStyle& s) {
               s.SetPosition(Position::Absolute);
               s.SetRight(10);
               s.SetBottom(10);
               s.SetSize(40, 30);
           }},
           {[](InlineStyle& s) { s.SetAbsoluteInset(0); }}}},
         {{0, 0, 300, 200}, {15, 25, 50, 60}, {245, 155, 40, 30}, {5, 5, 290, 190}}},
        {"margins and padding",
         {All({Row(), Size(300, 100), [](InlineStyle& s) { s.SetPadding(10); }}),
          {{All({W(50), [](InlineStyle& s) { s.SetMargin(5); }})},
           {All({W(50), [](InlineStyle& s) { s.SetMarginLeft(20); }})}}},
         {{0, 0, 300, 100}, {15, 15, 50, 70}, {90, 10, 50, 80}}},
        {"justify center",
         {All({Row(), Size(300, 50), Justify_(Justify::Center)}), {{W(50)}, {W(50)}}},
         {{0, 0, 300, 50}, {100, 0, 50, 50}, {150, 0, 50, 50}}},
        {"justify flex-end",
         {All({Row(), Size(300, 50), Justify_(Justify::FlexEnd)}), {{W(50)}, {W(50)}}},
         {{0, 0, 300, 50}, {200, 0, 50, 50}, {250, 0, 50, 50}}},
        {"justify space-between",
         {All({Row(), Size(300, 50), Justify_(Justify::SpaceBetween)}), {{W(50)}, {W(50)}}},
         {{0, 0, 300, 50}, {0, 0, 50, 50}, {250, 0, 50, 50}}},
        {"justify space-around",
         {All({Row(), Size(300, 50), Justify_(Justify::SpaceAround)}), {{W(50)}, {W(50)}}},
         {{0, 0, 300, 50}, {50, 0, 50, 50}, {200, 0, 50, 50}}},
        {"justify space-evenly",
         {All({Row(), Size(300, 50), Justify_(Justify::SpaceEvenly)}), {{W(50)}, {W(50)}}},
         {{0, 0, 300, 50}, {66.6667f, 0, 50, 50}, {183.3333f, 0, 50, 50}}},
        {"align-items center and align-self flex-end",
         {All({Size(200, 100), [](InlineStyle& s) { s.SetAlignItems(Align::Center); }}),
          {{Size(50, 20)}, {All({Size(50, 20), [](InlineStyle& s) { s.SetAlignSelf(Align::FlexEnd); }})}}},
         {{0, 0, 200, 100}, {75, 0, 50, 20}, {150, 20, 50, 20}}},
        {"row-reverse starts at the right",
         {All({Size(300, 50), [](InlineStyle& s) { s.SetFlexDirection(FlexDirection::RowReverse); }}),
          {{W(50)}, {W(70)}}},
         {{0, 0, 300, 50}, {250, 0, 50, 50}, {180, 0, 70, 50}}},
        {"column-reverse starts at the bottom",
         {All({Size(100, 200), [](InlineStyle& s) { s.SetFlexDirection(FlexDirection::ColumnReverse); }}),
          {{H(30)}, {H(40)}}},
         {{0, 0, 100, 200}, {0, 170, 100, 30}, {0, 130, 100, 40}}},
        {"nested auto sizes fit their content",
         {All({W(300), [](InlineStyle& s) { s.SetAlignItems(Align::FlexStart); }}),
          {{All({Row(), [](InlineStyle& s) { s.SetPadding(5); }}), {{Size(40, 20)}, {Size(60, 30)}}}}},
         {{0, 0, 300, 40}, {0, 0, 110, 40}, {5, 5, 40, 20}, {45, 5, 60, 30}}},
        {"flex-basis 0 with grow ignores the width",
         {All({Row(), Size(300, 10)}),
          {{All({W(100), Grow(1), [](InlineStyle& s) { s.SetFlexBasis(0); }})},
           {All({Grow(2), [](InlineStyle& s) { s.SetFlexBasis(0); }})}}},
         {{0, 0, 300, 10}, {0, 0, 100, 10}, {100, 0, 200, 10}}},
        {"auto margin pushes to the end",
         {All({Row(), Size(300, 10)}),
          {{W(50)}, {All({W(50), [](InlineStyle& s) { s.SetMarginLeft(Length::Auto()); }})}}},
         {{0, 0, 300, 10}, {0, 0, 50, 10}, {250, 0, 50, 10}}},
        {"relative offsets move only the element",
         {Size(100, 100),
          {{All({H(10), [](InlineStyle& s) { s.SetTop(5); s.SetLeft(7); }})}, {H(10)}}},
         {{0, 0, 100, 100}, {7, 5, 100, 10}, {0, 10, 100, 10}}},
        {"max width caps a stretched child",
         {Size(200, 50), {{All({H(10), [](InlineStyle& s) { s.SetMaxWidth(120); }})}}},
         {{0, 0, 200, 50}, {0, 0, 120, 10}}},
        {"display none takes no space",
         {All({Row(), Size(200, 10)}),
          {{All({W(50), [](InlineStyle& s) { s.SetDisplay(DisplayStyle::None); }})}, {W(50)}}},
         {{0, 0, 200, 10}, {0, 0, 0, 0}, {0, 0, 50, 10}}},
        {"absolute without insets follows justify and align",
         {All({Size(200, 100), [](InlineStyle& s) {
               s.SetJustifyContent(Justify::Center);
               s.SetAlignItems(Align::Center);
           }}),
          {{All({Size(40, 20), [](InlineStyle& s) { s.SetPosition(Position::Absolute); }})}}},
         {{0, 0, 200, 100}, {80, 40, 40, 20}}},
        {"percentage translate keeps the layout rectangle",
         {Size(200, 100),
          {{All({Size(40, 20), [](InlineStyle& s) { s.SetTranslate(Translate{Pct(-50), Length(0)}); }})}}},
         {{0, 0, 200, 100}, {0, 0, 40, 20}}},
    };
    return cases;
}

TEST(FlexLayout, TableOfTrees) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        Panel panel;
        panel.SetSize(1000, 1000);
        auto top = Build(c.tree);
        panel.Root().Add(top);
        panel.Update();
        std::vector<Rect> got;
        Collect(*top, got);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE("node " + std::to_string(i));
            EXPECT_NEAR(got[i].x, c.expected[i].x, 0.01f);
            EXPECT_NEAR(got[i].y, c.expected[i].y, 0.01f);
            EXPECT_NEAR(got[i].width, c.expected[i].width, 0.01f);
            EXPECT_NEAR(got[i].height, c.expected[i].height, 0.01f);
        }
    }
}

// A change deep in the tree relays out its path; untouched siblings are not laid out again.
TEST(FlexLayout, RelayoutTouchesOnlyTheChangedPath) {
    Panel panel;
    panel.SetSize(400, 400);
    auto row = std::make_shared<Element>();
    row->Style().SetFlexDirection(FlexDirection::Row);
    auto a = std::make_shared<Element>();
    auto b = std::make_shared<Element>();
    a->Style().SetWidth(100);
    b->Style().SetWidth(100);
    auto bChild = std::make_shared<Element>();
    bChild->Style().SetHeight(10);
    b->Add(bChild);
    row->Add(a);
    row->Add(b);
    panel.Root().Add(row);
    panel.Update();
    EXPECT_FALSE(a->IsLayoutDirty());

    a->Style().SetWidth(150);
    EXPECT_FALSE(b->IsLayoutDirty());
    panel.UpdateLayout();
    EXPECT_EQ(a->Layout().width, 150);
    EXPECT_EQ(b->Layout().x, 150);
    EXPECT_EQ(bChild->Layout().width, 100);
    EXPECT_FALSE(panel.Root().IsLayoutDirty());
}

// A leaf that measures itself and counts how often it is asked.
class CountingLeaf : public Element {
public:
    bool HasMeasure() const override { return true; }
    Vec2 MeasureContent(const MeasureRequest&) override {
        ++calls;
        return {40, 20};
    }
    int calls = 0;
};

// A content-sized chain down to one self-measuring leaf: measurements are reused, so the leaf is asked as
// often at depth 32 as at depth 4.
TEST(FlexLayout, MeasuringADeepContentSizedChainDoesNotGrowWithItsDepth) {
    auto leafCalls = [](int depth) {
        Panel panel;
        panel.SetSize(800, 600);
        auto leaf = std::make_shared<CountingLeaf>();
        AddContentSizedChain(panel.Root(), depth).Add(leaf);
        panel.Update();
        EXPECT_EQ(leaf->Layout().width, 40);
        EXPECT_EQ(leaf->Layout().height, 20);
        return leaf->calls;
    };
    const int shallow = leafCalls(4);
    EXPECT_LE(shallow, 8);
    EXPECT_EQ(leafCalls(32), shallow);
}

// A 20 x 10 picture given one side keeps its aspect: a height in a row gives its width, a stretched width in
// a column its height.
TEST(FlexLayout, AnImageGivenOneSideKeepsItsAspect) {
    Panel panel;
    panel.SetSize(400, 400);
    auto picture = std::make_shared<SurfaceImage>(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888));
    auto row = std::make_shared<Element>();
    row->Style().SetFlexDirection(FlexDirection::Row);
    row->Style().SetAlignItems(Align::FlexStart);
    auto inRow = std::make_shared<Image>();
    inRow->SetImage(picture);
    inRow->Style().SetHeight(30);
    row->Add(inRow);
    auto column = std::make_shared<Element>();
    column->Style().SetWidth(50);
    auto inColumn = std::make_shared<Image>();
    inColumn->SetImage(picture);
    column->Add(inColumn);
    panel.Root().Add(row);
    panel.Root().Add(column);
    panel.Update();
    EXPECT_EQ(inRow->Layout().width, 60);
    EXPECT_EQ(inRow->Layout().height, 30);
    EXPECT_EQ(inColumn->Layout().width, 50);
    EXPECT_EQ(inColumn->Layout().height, 25);
}

TEST(FlexLayout, SettingTheSameValueKeepsTheTreeClean) {
    Panel panel;
    panel.SetSize(400, 400);
    auto a = std::make_shared<Element>();
    a->Style().SetWidth(100);
    panel.Root().Add(a);
    panel.Update();
    a->Style().SetWidth(100);
    EXPECT_FALSE(a->StyleDirty());
    a->Style().SetBackgroundColor(Color{1, 0, 0, 1});
    panel.UpdateLayout();
    EXPECT_FALSE(panel.Root().IsLayoutDirty()) << "a paint-only change must not relayout";
}

}  // namespace
}  // namespace ui
