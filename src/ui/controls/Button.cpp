#include "ui/controls/Button.h"

#include "ui/Events.h"

namespace ui {

Button::Button(std::string text) : Label(std::move(text)) {
    AddClass("ui-button");
    SetFocusable(true);
    Style().SetTextAlign(TextAnchor::MiddleCenter);
    Style().SetWhiteSpace(WhiteSpace::NoWrap);
    RegisterCallback<ClickEvent>([this](ClickEvent&) { Click(); });
    RegisterCallback<NavigationSubmitEvent>([this](NavigationSubmitEvent& e) {
        Click();
        e.StopPropagation();
    });
}

unsigned Button::AddClickHandler(ClickHandler h) {
    unsigned id = nextId++;
    handlers.emplace_back(id, std::move(h));
    return id;
}

void Button::RemoveClickHandler(unsigned id) {
    std::erase_if(handlers, [&](const auto& p) { return p.first == id; });
}

void Button::Click() {
    if (!EnabledInHierarchy()) return;
    // Copy: a handler may add or remove handlers, or drop the button.
    auto keep = shared_from_this();
    auto list = handlers;
    for (auto& [id, h] : list)
        if (h) h();
}

}  // namespace ui
