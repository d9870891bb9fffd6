#include "ui/controls/TextField.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Utf8.h"
#include "ui/Events.h"
#include "ui/controls/TextFieldText.h"
#include "ui/text/RichText.h"
#include "ui/SendChange.h"

namespace ui {

TextField::TextField(std::string labelText, std::string v) : value(std::move(v)) {
    AddClass("ui-text-field");
    SetFocusable(true);
    Style().SetFlexDirection(FlexDirection::Row);
    Style().SetAlignItems(Align::Center);
    label = std::make_shared<Label>(std::move(labelText));
    label->AddClass("ui-text-field__label");
    label->SetPickingMode(PickingMode::Ignore);
    label->Style().SetMarginRight(6);
    label->SetHideWhenEmpty(true);
    input = std::make_shared<Element>();
    input->AddClass("ui-text-field__input");
    input->Style().SetFlexGrow(1);
    input->Style().SetOverflow(Overflow::Hidden);
    input->Style().SetPadding(2);
    text = std::make_shared<TextFieldText>(*this);
    text->AddClass("ui-text-field__text");
    text->SetPickingMode(PickingMode::Ignore);
    input->HierarchyAdd(text);
    HierarchyAdd(label);
    HierarchyAdd(input);
    caret = anchor = Length();
    Refresh();

    RegisterCallback<FocusEvent>([this](FocusEvent&) {
        SDL_StartTextInput();
        MarkDirtyRepaint();
    });
    RegisterCallback<BlurEvent>([this](BlurEvent&) {
        SDL_StopTextInput();
        SelectNone();
    });
    RegisterCallback<TextInputEvent>([this](TextInputEvent& e) {
        if (!readOnly) InsertText(engine::utf8::Decode(e.text));
        e.StopPropagation();
    });
    RegisterCallback<KeyDownEvent>([this](KeyDownEvent& e) { HandleKey(e); });
    RegisterCallback<PointerDownEvent>([this](PointerDownEvent& e) {
        if (e.button != static_cast<int>(MouseButton::Left)) return;
        int i = IndexAt(e.position);
        if (e.clickCount >= 2) {
            SelectAll();
        } else {
            SelectRange((e.modifiers & kModifierShift) ? anchor : i, i);
            selecting = true;
            CapturePointer(e.pointerId);
        }
    });
    RegisterCallback<PointerMoveEvent>([this](PointerMoveEvent& e) {
        if (!selecting || !HasPointerCapture(e.pointerId)) return;
        SelectRange(anchor, IndexAt(e.position));
    });
    RegisterCallback<PointerUpEvent>([this](PointerUpEvent& e) {
        if (!selecting) return;
        selecting = false;
        ReleasePointer(e.pointerId);
    });
}

TextField::~TextField() {
    if (IsFocused()) SDL_StopTextInput();
}

Label& TextField::TextElement() { return *text; }

bool TextField::LeavesKeyToActions(int key) const {
    switch (key) {
        case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_UP: case SDLK_DOWN: case SDLK_PAGEUP: case SDLK_PAGEDOWN:
            return true;
        default: return false;
    }
}

int TextField::Length() const { return static_cast<int>(engine::utf8::Decode(value).size()); }

void TextField::Refresh() {
    text->Changed();
    MarkDirtyRepaint();
}

void TextField::SetValueWithoutNotify(std::string v) {
    value = std::move(v);
    if (maxLength >= 0) {
        auto u = engine::utf8::Decode(value);
        if (static_cast<int>(u.size()) > maxLength) value = engine::utf8::Encode(u.substr(0, maxLength));
    }
    int n = Length();
    caret = std::min(caret, n);
    anchor = std::min(anchor, n);
    Refresh();
}

void TextField::SetValue(std::string v) {
    if (v == value) return;
    std::string previous = value;
    SetValueWithoutNotify(std::move(v));
    if (value == previous) return;
    SendChange(*this, std::move(previous), value);
}

void TextField::SetPlaceholder(std::string p) {
    placeholder = std::move(p);
    Refresh();
}

void TextField::SetLabel(std::string t) {
    label->SetText(std::move(t));
}

void TextField::SetPassword(bool on) {
    password = on;
    Refresh();
}

void TextField::SelectRange(int a, int c) {
    int n = Length();
    anchor = std::clamp(a, 0, n);
    caret = std::clamp(c, 0, n);
    MarkDirtyRepaint();
}

void TextField::SelectAll() { SelectRange(0, Length()); }
void TextField::SelectNone() { SelectRange(caret, caret); }

std::string TextField::SelectedText() const {
    auto u = engine::utf8::Decode(value);
    int a = std::min(caret, anchor), b = std::max(caret, anchor);
    return engine::utf8::Encode(std::u32string_view(u).substr(a, b - a));
}

void TextField::DeleteSelection() {
    if (!HasSelection()) return;
    auto u = engine::utf8::Decode(value);
    int a = std::min(caret, anchor), b = std::max(caret, anchor);
    u.erase(a, b - a);
    caret = anchor = a;
    SetValue(engine::utf8::Encode(u));
}

void TextField::InsertText(const std::u32string& s) {
    std::u32string clean;
    for (char32_t c : s)
        if (c >= 0x20 && c != 0x7F) clean.push_back(c);  // single line: no control characters
    DeleteSelection();
    auto u = engine::utf8::Decode(value);
    if (maxLength >= 0) {
        int room = std::max(0, maxLength - static_cast<int>(u.size()));
        if (static_cast<int>(clean.size()) > room) clean.resize(room);
    }
    if (clean.empty()) return;
    u.insert(static_cast<size_t>(caret), clean);
    caret = anchor = caret + static_cast<int>(clean.size());
    SetValue(engine::utf8::Encode(u));
}

void TextField::HandleKey(KeyDownEvent& e) {
    const bool shift = e.modifiers & kModifierShift;
    const bool ctrl = e.modifiers & (kModifierControl | kModifierCommand);
    auto move = [&](int to) {
        SelectRange(shift ? anchor : std::clamp(to, 0, Length()), to);
        e.PreventDefault();
        e.StopPropagation();
    };
    switch (e.keyCode) {
        case SDLK_LEFT: move(HasSelection() && !shift ? std::min(caret, anchor) : caret - 1); return;
        case SDLK_RIGHT: move(HasSelection() && !shift ? std::max(caret, anchor) : caret + 1); return;
        case SDLK_HOME: move(0); return;
        case SDLK_END: move(Length()); return;
        case SDLK_BACKSPACE:
            if (readOnly) break;
            if (!HasSelection() && caret > 0) anchor = caret - 1;
            DeleteSelection();
            e.PreventDefault();
            e.StopPropagation();
            return;
        case SDLK_DELETE:
            if (readOnly) break;
            if (!HasSelection() && caret < Length()) anchor = caret + 1;
            DeleteSelection();
            e.PreventDefault();
            e.StopPropagation();
            return;
        default: break;
    }
    if (!ctrl) return;
    switch (e.keyCode) {
        case SDLK_a: SelectAll(); break;
        case SDLK_c:
            // A password never leaves the field.
            if (HasSelection() && !password) SDL_SetClipboardText(SelectedText().c_str());
            break;
        case SDLK_x:
            if (HasSelection() && !password && !readOnly) {
                SDL_SetClipboardText(SelectedText().c_str());
                DeleteSelection();
            }
            break;
        case SDLK_v:
            if (!readOnly && SDL_HasClipboardText()) {
                char* clip = SDL_GetClipboardText();
                if (clip) {
                    InsertText(engine::utf8::Decode(clip));
                    SDL_free(clip);
                }
            }
            break;
        default: return;
    }
    e.PreventDefault();
    e.StopPropagation();
}

int TextField::IndexAt(Vec2 panelPoint) {
    Vec2 local = text->WorldToLocal(panelPoint);
    float x = local.x - text->ContentRect().x + text->scrollX;
    int n = Length(), best = 0;
    float bestDist = 1e30f;
    for (int i = 0; i <= n; ++i) {
        float d = std::fabs(text->CaretX(i) - x);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

}  // namespace ui
