// Layout cost of a 2,000-element page: 20 wrapping rows of 10 cards, each card a column of boxes (fixed,
// growing with a minimum, a row of two 50% children). Goals: full layout under 1 ms, relayout after one
// box's width changes under 0.05 ms.
// Layout cost of a chain of content-sized containers where only the leaf has a size, at depths 10, 20 and
// 40. Goal: the time per node at depth 40 at most twice that at depth 10 (linear cost).
#include <benchmark/benchmark.h>

#include "ui/ContentSizedChain.h"
#include "ui/Panel.h"
#include "ui/controls/Label.h"

namespace {

using namespace ui;

// A card: fixed, growing (with a minimum), a row of two 50% children, fixed, growing, fixed, growing:
// 10 elements with the card itself.
int AddCard(Element& row, bool withText) {
    auto card = std::make_shared<Element>();
    card->Style().SetWidth(90);
    card->Style().SetMargin(2);
    card->Style().SetPadding(3);
    auto fixed = [&] {
        auto e = std::make_shared<Element>();
        e->Style().SetHeight(12);
        card->Add(e);
    };
    auto grow = [&] {
        auto e = std::make_shared<Element>();
        e->Style().SetFlexGrow(1);
        e->Style().SetMinHeight(8);
        card->Add(e);
    };
    fixed();
    grow();
    auto pair = std::make_shared<Element>();
    pair->Style().SetFlexDirection(FlexDirection::Row);
    for (int h = 0; h < 2; ++h) {
        Element::Ptr half;
        if (withText && h == 0) {
            auto l = std::make_shared<Label>("Card caption");
            l->Style().SetFontSize(12);
            half = l;
        } else {
            half = std::make_shared<Element>();
            half->Style().SetHeight(10);
        }
        half->Style().SetWidth(Pct(50));
        pair->Add(half);
    }
    card->Add(pair);
    fixed();
    grow();
    fixed();
    grow();
    row.Add(card);
    return 10;
}

struct Page {
    Panel panel;
    Element* probe = nullptr;
    int elements = 0;
    explicit Page(bool withText) {
        panel.SetSize(1000, 4000);
        for (int r = 0; r < 20; ++r) {
            auto row = std::make_shared<Element>();
            row->Style().SetFlexDirection(FlexDirection::Row);
            row->Style().SetFlexWrap(Wrap::Wrap);
            for (int c = 0; c < 10; ++c) elements += AddCard(*row, withText);
            panel.Root().Add(row);
            ++elements;
        }
        probe = panel.Root().ChildAt(7)->ChildAt(4)->ChildAt(2)->ChildAt(1);
        panel.Update();
    }
    void ForceFullLayout() {
        panel.Root().Visit([](Element& e) {
            e.MarkLayoutDirty();
            return true;
        });
    }
};

void FullLayout(benchmark::State& state, bool withText) {
    Page page(withText);
    for (auto _ : state) {
        page.ForceFullLayout();
        page.panel.UpdateLayout();
    }
    state.counters["nodes"] = page.elements;
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(page.elements) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}

void Relayout(benchmark::State& state, bool withText) {
    Page page(withText);
    float w = 20;
    for (auto _ : state) {
        w = w == 20 ? 30 : 20;
        page.probe->Style().SetWidth(w);
        page.panel.UpdateLayout();
    }
    state.counters["nodes"] = page.elements;
}

void UnchangedFrame(benchmark::State& state) {
    Page page(false);
    for (auto _ : state) page.panel.Update();
}

void DeepChain(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    Panel panel;
    panel.SetSize(800, 600);
    auto leaf = std::make_shared<Element>();
    leaf->Style().SetSize(40, 20);
    AddContentSizedChain(panel.Root(), depth).Add(leaf);
    panel.Update();
    for (auto _ : state) {
        panel.Root().Visit([](Element& e) {
            e.MarkLayoutDirty();
            return true;
        });
        panel.UpdateLayout();
    }
    state.counters["nodes"] = depth;
    state.counters["s_per_node"] = benchmark::Counter(static_cast<double>(depth) * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(FullLayout, boxes, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullLayout, with_text, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Relayout, boxes, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Relayout, with_text, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeepChain)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
