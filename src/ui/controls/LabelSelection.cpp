#include "ui/controls/LabelSelection.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Utf8.h"
#include "ui/Events.h"
#include "ui/controls/Label.h"
#include "ui/paint/PaintContext.h"
#include "ui/text/RichText.h"

namespace ui {

namespace {
const Color kHighlight{0.2f, 0.45f, 0.9f, 0.5f};
}

LabelSelection::LabelSelection(Label& l) : label(l) { Register(); }

LabelSelection::~LabelSelection() {
    for (const Registration& r : callbacks) {
        switch (r.kind) {
            case EventKind::PointerDown: label.UnregisterCallback<PointerDownEvent>(r.id); break;
            case EventKind::PointerMove: label.UnregisterCallback<PointerMoveEvent>(r.id); break;
            case EventKind::PointerUp: label.UnregisterCallback<PointerUpEvent>(r.id); break;
            case EventKind::KeyDown: label.UnregisterCallback<KeyDownEvent>(r.id); break;
            case EventKind::Blur: label.UnregisterCallback<BlurEvent>(r.id); break;
            default: break;
        }
    }
}

void LabelSelection::Register() {
    auto add = [this](EventKind kind, CallbackId id) { callbacks.push_back({kind, id}); };
    add(EventKind::PointerDown, label.RegisterCallback<PointerDownEvent>([this](PointerDownEvent& e) {
        if (e.button != static_cast<int>(MouseButton::Left)) return;
        if (e.clickCount >= 2) {
            label.SelectAll();
            return;
        }
        int at = label.IndexAt(e.position);
        Select((e.modifiers & kModifierShift) ? anchor : at, at);
        dragging = true;
        label.CapturePointer(e.pointerId);
    }));
    add(EventKind::PointerMove, label.RegisterCallback<PointerMoveEvent>([this](PointerMoveEvent& e) {
        if (!dragging || !label.HasPointerCapture(e.pointerId)) return;
        Select(anchor, label.IndexAt(e.position));
        e.StopPropagation();
    }));
    add(EventKind::PointerUp, label.RegisterCallback<PointerUpEvent>([this](PointerUpEvent& e) {
        if (!dragging) return;
        dragging = false;
        label.ReleasePointer(e.pointerId);
    }));
    add(EventKind::KeyDown, label.RegisterCallback<KeyDownEvent>([this](KeyDownEvent& e) {
        if (!(e.modifiers & (kModifierControl | kModifierCommand))) return;
        if (e.keyCode == SDLK_a) {
            label.SelectAll();
        } else if (e.keyCode == SDLK_c) {
            if (Any()) SDL_SetClipboardText(Text().c_str());
        } else {
            return;
        }
        e.PreventDefault();
        e.StopPropagation();
    }));
    add(EventKind::Blur, label.RegisterCallback<BlurEvent>([this](BlurEvent&) {
        dragging = false;
        Select(caret, caret);
    }));
}

void LabelSelection::Select(int a, int c) {
    const int n = static_cast<int>(label.ShownText().size());
    a = std::clamp(a, 0, n);
    c = std::clamp(c, 0, n);
    if (a == anchor && c == caret) return;
    anchor = a;
    caret = c;
    label.MarkDirtyRepaint();
}

void LabelSelection::Clamp() { Select(anchor, caret); }

std::string LabelSelection::Text() const {
    const std::u32string shown = label.ShownText();
    const int a = std::min(anchor, caret), b = std::max(anchor, caret);
    if (a >= b || b > static_cast<int>(shown.size())) return {};
    return engine::utf8::Encode(std::u32string_view(shown).substr(a, b - a));
}

void LabelSelection::Paint(PaintContext& ctx) {
    if (!Any()) return;
    const int a = std::min(anchor, caret), b = std::max(anchor, caret);
    const TextLayoutResult& r = label.ShownLayout();
    const TextPainter::Options o = label.PaintOptions();
    for (const TextLine& line : r.lines) {
        if (line.end <= a || line.start >= b) continue;
        float from = 1e30f, to = -1e30f;
        for (const PlacedGlyph& g : line.glyphs) {
            if (g.index < a || g.index >= b) continue;
            from = std::min(from, g.x);
            to = std::max(to, g.x + g.advance);
        }
        if (from >= to) continue;
        const Vec2 origin = TextPainter::LineOrigin(r, o, line);
        ctx.FillRect({std::round(origin.x) + from, std::round(origin.y), to - from, line.height}, kHighlight);
    }
}

}  // namespace ui
