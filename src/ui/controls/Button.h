#pragma once
#include <functional>
#include <vector>

#include "ui/controls/Label.h"

namespace ui {

// A text element that reacts to clicks (and to submit while focused). Disabled buttons do not click.
class Button : public Label {
public:
    explicit Button(std::string text = {});
    const char* TypeName() const override { return "Button"; }

    using ClickHandler = std::function<void()>;
    // Handlers run in the order they were added.
    unsigned AddClickHandler(ClickHandler h);
    void RemoveClickHandler(unsigned id);
    void Click();  // as if clicked

private:
    std::vector<std::pair<unsigned, ClickHandler>> handlers;
    unsigned nextId = 1;
};

}  // namespace ui
