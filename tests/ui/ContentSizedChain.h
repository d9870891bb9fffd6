#pragma once
#include <memory>

#include "ui/Element.h"

namespace ui {

// A chain of containers alternating column and row (the toolkit's default alignment otherwise) below parent,
// each sized from its content along one axis and stretched along the other; returns the innermost one, where
// the caller adds the only sized leaf. Shared by the layout tests and bench_layout.
inline Element& AddContentSizedChain(Element& parent, int depth) {
    Element* innermost = &parent;
    for (int i = 0; i < depth; ++i) {
        auto e = std::make_shared<Element>();
        e->Style().SetFlexDirection(i % 2 ? FlexDirection::Row : FlexDirection::Column);
        Element* next = e.get();
        innermost->Add(std::move(e));
        innermost = next;
    }
    return *innermost;
}

}  // namespace ui
