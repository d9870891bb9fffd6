#pragma once
#include <memory>
#include <string>

#include "ui/Element.h"
#include "ui/text/TextLayout.h"
#include "ui/text/TextPainter.h"

namespace ui {

class LabelSelection;

// A text element: measures itself for auto sizes and wrapping, draws rich text with the resolved text style.
// Setting a different text raises ChangeEvent<std::string> (it bubbles: composite controls' label parts
// raise it too, so check the event's target).
class Label : public Element {
public:
    explicit Label(std::string text = {});
    ~Label() override;
    const char* TypeName() const override { return "Label"; }

    const std::string& Text() const { return text; }
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);
    // Composite controls' label parts take no space while their text is empty.
    void SetHideWhenEmpty(bool on);
    bool EnableRichText() const { return richText; }
    void SetEnableRichText(bool on);

    bool HasMeasure() const override { return true; }
    Vec2 MeasureContent(const MeasureRequest& req) override;
    float MinContentWidth(const MeasureRequest& req) override;
    void PaintContent(PaintContext& ctx) override;
    // The text laid out for a content width (NaN: no wrapping).
    const TextLayoutResult& LayoutFor(float width);
    // The text as drawn now, and where it is drawn in the content box.
    const TextLayoutResult& ShownLayout();
    TextPainter::Options PaintOptions() const;
    // The shown characters (tags left out).
    std::u32string ShownText();

    // Selectable text (see LabelSelection): the player can select and copy it. Turning it on makes the label
    // focusable; it keeps its picking mode, which must be Position for presses to reach it.
    void SetSelectable(bool on);
    bool IsSelectable() const { return selection != nullptr; }
    // The selection, in characters of the shown text; nothing when the label is not selectable.
    void SelectRange(int anchorIndex, int caretIndex);
    void SelectAll();
    void SelectNone();
    bool HasSelection() const;
    std::string SelectedText() const;
    // The character position nearest to a panel point.
    int IndexAt(Vec2 panelPoint);

protected:
    // What is shown (a password field shows its mask).
    virtual std::string DisplayText() const { return text; }
    void InvalidateText();
    void OnResolvedStyleChanged(const ResolvedStyle::Diff& d) override;

private:
    void UpdateHidden();
    void EnsureSpans();
    std::string text;
    bool richText = true;
    bool hideWhenEmpty = false;
    // Cache of the parse and of the last layouts.
    bool spansValid = false;
    std::vector<RichSpan> spans;
    struct CachedLayout {
        float width = -2;
        TextLayoutResult result;
    };
    CachedLayout cache[2];
    int nextCache = 0;
    std::unique_ptr<LabelSelection> selection;
};

}  // namespace ui
