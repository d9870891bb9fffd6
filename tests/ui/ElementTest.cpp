// Element tree operations, flags and coordinates.
#include <gtest/gtest.h>

#include "ui/MeshGenerationContext.h"
#include "ui/Panel.h"
#include "ui/paint/Rasterizer.h"

namespace ui {
namespace {

Element::Ptr Named(const char* name) {
    auto e = std::make_shared<Element>();
    e->SetName(name);
    return e;
}

std::string Names(const Element& parent) {
    std::string s;
    for (const auto& c : parent.HierarchyChildren()) s += c->Name();
    return s;
}

TEST(ElementTree, AddMovesInsertRemoveAndOrder) {
    auto p1 = Named("p1"), p2 = Named("p2");
    auto a = Named("a"), b = Named("b"), c = Named("c");
    p1->Add(a);
    p1->Add(b);
    p1->Insert(1, c);
    EXPECT_EQ(Names(*p1), "acb");
    EXPECT_EQ(p1->IndexOf(b.get()), 2);
    p2->Add(c);  // re-parents
    EXPECT_EQ(Names(*p1), "ab");
    EXPECT_EQ(c->Parent(), p2.get());
    p1->Insert(99, c);  // past the end appends
    EXPECT_EQ(Names(*p1), "abc");
    a->BringToFront();
    EXPECT_EQ(Names(*p1), "bca");
    p1->Add(b);  // adding a child again moves it to the end
    EXPECT_EQ(Names(*p1), "cab");
    p1->RemoveAt(0);
    EXPECT_EQ(Names(*p1), "ab");
    EXPECT_EQ(c->Parent(), nullptr);
    a->Add(p1);  // its own ancestor: refused
    EXPECT_EQ(p1->Parent(), nullptr);
    EXPECT_EQ(a->ChildCount(), 0);
    p1->Clear();
    EXPECT_EQ(p1->ChildCount(), 0);
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST(ElementTree, QueryByNameClassAndType) {
    auto root = Named("root");
    auto x = Named("x");
    auto y = Named("y");
    y->AddClass("item");
    x->Add(y);
    root->Add(x);
    EXPECT_EQ(root->Q("y"), y.get());
    EXPECT_EQ(root->Q({}, "item"), y.get());
    EXPECT_EQ(root->Q("x", "item"), nullptr);
    EXPECT_EQ(root->QueryAll().size(), 3u) << "itself and its descendants";
}

TEST(ElementTree, EnabledInHierarchyFollowsAncestors) {
    auto p = Named("p"), c = Named("c");
    p->Add(c);
    p->SetEnabled(false);
    EXPECT_TRUE(c->EnabledSelf());
    EXPECT_FALSE(c->EnabledInHierarchy());
    p->SetEnabled(true);
    EXPECT_TRUE(c->EnabledInHierarchy());
}

TEST(ElementGeometry, ContentRectAndCoordinatesThroughTransforms) {
    Panel panel;
    panel.SetSize(400, 400);
    auto outer = Named("outer");
    outer->Style().SetSize(200, 100);
    outer->Style().SetLeft(50);
    outer->Style().SetTop(20);
    outer->Style().SetPosition(Position::Absolute);
    outer->Style().SetPadding(10);
    outer->Style().SetBorderWidth(2);
    outer->Style().SetScale(Scale{{2, 2}});
    outer->Style().SetTransformOrigin(TransformOrigin{Length(0), Length(0)});
    auto inner = Named("inner");
    inner->Style().SetHeight(10);
    outer->Add(inner);
    panel.Root().Add(outer);
    panel.Update();
    Rect cr = outer->ContentRect();
    EXPECT_EQ(cr.x, 12);
    EXPECT_EQ(cr.width, 176);
    EXPECT_EQ(inner->Layout().x, 12);
    Vec2 w = inner->LocalToWorld({1, 1});
    EXPECT_FLOAT_EQ(w.x, 50 + (12 + 1) * 2);
    EXPECT_FLOAT_EQ(w.y, 20 + (12 + 1) * 2);
    Vec2 back = inner->WorldToLocal(w);
    EXPECT_NEAR(back.x, 1, 1e-4);
    Vec2 inOuter = inner->ChangeCoordinatesTo(*outer, {0, 0});
    EXPECT_NEAR(inOuter.x, 12, 1e-4);
    Rect wb = outer->WorldBound();
    EXPECT_FLOAT_EQ(wb.width, 400);
}

float CoverageAt(const Mesh& m, Vec2 p) {
    float a = 0;
    for (size_t i = 0; i + 3 < m.vertices.size(); i += 4) {
        const Vec2 lo = m.vertices[i].position, hi = m.vertices[i + 2].position;
        if (p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y) a += m.vertices[i].tint.a;
    }
    return a;
}

TEST(VectorPainter, FillRulesAndStroke) {
    struct Case {
        const char* name;
        FillRule rule;
        bool innerReversed;
        float centre;  // coverage at the centre of two nested circles
    };
    const Case cases[] = {
        {"non-zero, same direction fills the hole", FillRule::NonZero, false, 1},
        {"non-zero, opposite direction leaves it", FillRule::NonZero, true, 0},
        {"odd-even leaves it", FillRule::OddEven, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        Painter2D p(mesh);
        p.BeginPath();
        p.Arc({50, 50}, 40, 0, 360);
        p.ClosePath();
        p.Arc({50, 50}, 20, c.innerReversed ? 360.0f : 0.0f, c.innerReversed ? 0.0f : 360.0f,
              c.innerReversed ? ArcDirection::CounterClockwise : ArcDirection::Clockwise);
        p.ClosePath();
        p.Fill(c.rule);
        EXPECT_NEAR(CoverageAt(mesh, {50.5f, 50.5f}), c.centre, 0.05f);
        EXPECT_NEAR(CoverageAt(mesh, {50.5f, 20.5f}), 1, 0.05f) << "between the circles";
        EXPECT_NEAR(CoverageAt(mesh, {2.5f, 2.5f}), 0, 0.01f) << "outside";
    }
    Mesh stroke;
    Painter2D s(stroke);
    s.lineWidth = 4;
    s.BeginPath();
    s.MoveTo({10, 10});
    s.LineTo({90, 10});
    s.Stroke();
    EXPECT_NEAR(CoverageAt(stroke, {50.5f, 10.5f}), 1, 0.05f);
    EXPECT_NEAR(CoverageAt(stroke, {50.5f, 15.5f}), 0, 0.01f);
}

TEST(VectorPainter, CustomMeshIndicesOutOfRangeAreRejected) {
    auto e = std::make_shared<Element>();
    Mesh mesh;
    MeshGenerationContext ctx(*e, mesh);
    ctx.AddMesh({{{0, 0}}, {{1, 0}}, {{0, 1}}}, {0, 1, 2});
    ctx.AddMesh({{{0, 0}}}, {0, 5, 1});
    EXPECT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.indices.size(), 3u);
}

}  // namespace
}  // namespace ui
