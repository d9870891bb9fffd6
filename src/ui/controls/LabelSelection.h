#pragma once
#include <string>

#include "ui/Element.h"

namespace ui {

class Label;
class PaintContext;

// The selection of a selectable label and the input that makes it: a press places it, a drag extends it
// (the label holds the pointer meanwhile, so a scroll view around it does not scroll), a double press selects
// everything, and while the label has focus Ctrl+A selects all and Ctrl+C copies. Positions count characters of
// the shown text, tags left out; the selection goes when the label loses focus.
class LabelSelection {
public:
    explicit LabelSelection(Label& label);
    ~LabelSelection();
    LabelSelection(const LabelSelection&) = delete;
    LabelSelection& operator=(const LabelSelection&) = delete;

    int Anchor() const { return anchor; }
    int Caret() const { return caret; }
    bool Any() const { return anchor != caret; }
    void Select(int anchorIndex, int caretIndex);
    // After the text changed: positions past its end move to the end.
    void Clamp();
    std::string Text() const;
    // Highlights behind the selected characters; called by the label before its text.
    void Paint(PaintContext& ctx);

private:
    void Register();
    Label& label;
    int anchor = 0, caret = 0;
    bool dragging = false;
    struct Registration {
        EventKind kind;
        CallbackId id;
    };
    std::vector<Registration> callbacks;
};

}  // namespace ui
