#include "ui/controls/Dropdown.h"

#include "ui/Events.h"
#include "ui/MeshGenerationContext.h"
#include "ui/Panel.h"
#include "ui/controls/ScrollView.h"

namespace ui {

Dropdown::Dropdown(std::string labelText, std::vector<std::string> c, int i) : choices(std::move(c)) {
    AddClass("ui-dropdown");
    SetFocusable(true);
    Style().SetFlexDirection(FlexDirection::Row);
    Style().SetAlignItems(Align::Center);
    label = std::make_shared<Label>(std::move(labelText));
    label->AddClass("ui-dropdown__label");
    label->SetPickingMode(PickingMode::Ignore);
    label->Style().SetMarginRight(6);
    label->SetHideWhenEmpty(true);
    input = std::make_shared<Element>();
    input->AddClass("ui-dropdown__input");
    input->Style().SetFlexGrow(1);
    input->Style().SetFlexDirection(FlexDirection::Row);
    input->Style().SetAlignItems(Align::Center);
    input->Style().SetPadding(4);
    input->Style().SetBorderWidth(1);
    input->Style().SetBorderColor(Color{0.4f, 0.4f, 0.4f, 1});
    input->Style().SetBackgroundColor(Color{0.95f, 0.95f, 0.95f, 1});
    text = std::make_shared<Label>();
    text->AddClass("ui-dropdown__text");
    text->SetPickingMode(PickingMode::Ignore);
    text->SetEnableRichText(false);
    text->Style().SetFlexGrow(1);
    text->Style().SetWhiteSpace(WhiteSpace::NoWrap);
    arrow = std::make_shared<Element>();
    arrow->AddClass("ui-dropdown__arrow");
    arrow->SetPickingMode(PickingMode::Ignore);
    arrow->Style().SetSize(12, 12);
    arrow->SetGenerateVisualContent([](MeshGenerationContext& m) {
        Rect r = m.VisualElement().ContentRect();
        Painter2D& p = m.Painter();
        p.fillColor = m.VisualElement().Resolved().ink.color;
        p.BeginPath();
        p.MoveTo({r.x, r.y + r.height * 0.25f});
        p.LineTo({r.x + r.width, r.y + r.height * 0.25f});
        p.LineTo({r.x + r.width / 2, r.y + r.height * 0.8f});
        p.ClosePath();
        p.Fill();
    });
    input->HierarchyAdd(text);
    input->HierarchyAdd(arrow);
    HierarchyAdd(label);
    HierarchyAdd(input);
    SetIndexWithoutNotify(i);
    input->RegisterCallback<ClickEvent>([this](ClickEvent&) {
        if (!EnabledInHierarchy()) return;
        if (popup) ClosePopup();
        else OpenPopup();
    });
    RegisterCallback<NavigationSubmitEvent>([this](NavigationSubmitEvent& e) {
        OpenPopup();
        e.StopPropagation();
    });
}

Dropdown::~Dropdown() {
    if (popup) popup->RemoveFromHierarchy();
}

void Dropdown::SetChoices(std::vector<std::string> c) {
    choices = std::move(c);
    if (index >= static_cast<int>(choices.size())) index = -1;
    UpdateText();
}

std::string Dropdown::Value() const {
    return index >= 0 && index < static_cast<int>(choices.size()) ? choices[index] : std::string();
}

void Dropdown::SetIndexWithoutNotify(int i) {
    if (i < -1 || i >= static_cast<int>(choices.size())) i = -1;
    index = i;
    UpdateText();
}

void Dropdown::SetIndex(int i) {
    if (i < -1 || i >= static_cast<int>(choices.size())) return;
    if (i == index) return;
    int previousIndex = index;
    std::string previous = Value();
    SetIndexWithoutNotify(i);
    ChangeEvent<std::string> s;
    s.previousValue = previous;
    s.newValue = Value();
    SendEvent(s);
    ChangeEvent<int> n;
    n.previousValue = previousIndex;
    n.newValue = index;
    SendEvent(n);
}

void Dropdown::SetValue(const std::string& v) {
    for (size_t k = 0; k < choices.size(); ++k)
        if (choices[k] == v) return SetIndex(static_cast<int>(k));
}

void Dropdown::UpdateText() { text->SetTextWithoutNotify(Value()); }

void Dropdown::OpenPopup() {
    Panel* panel = GetPanel();
    if (!panel || popup || choices.empty()) return;
    // A transparent backdrop over the whole panel closes the list when clicked.
    popup = std::make_shared<Element>();
    popup->AddClass("ui-dropdown__backdrop");
    popup->Style().SetAbsoluteInset(0);
    popup->RegisterCallback<ClickEvent>([this](ClickEvent& e) {
        if (e.Target() == popup.get()) ClosePopup();
    });
    auto list = std::make_shared<ScrollView>();
    list->AddClass("ui-dropdown__popup");
    Rect at = input->WorldBound();
    list->Style().SetPosition(Position::Absolute);
    list->Style().SetLeft(at.x);
    list->Style().SetTop(at.y + at.height);
    list->Style().SetWidth(at.width);
    list->Style().SetMaxHeight(300);
    // The list lives under the panel root: give it the box's text style.
    list->Style().SetFont(text->Resolved().text.font);
    list->Style().SetFontSize(text->Resolved().text.fontSize);
    list->Style().SetBackgroundColor(Color{0.95f, 0.95f, 0.95f, 1});
    list->Style().SetBorderWidth(1);
    list->Style().SetBorderColor(Color{0.4f, 0.4f, 0.4f, 1});
    for (size_t k = 0; k < choices.size(); ++k) {
        auto item = std::make_shared<Label>(choices[k]);
        item->AddClass("ui-dropdown__item");
        item->SetEnableRichText(false);
        item->Style().SetPadding(4);
        item->Style().SetColor(Color{0.1f, 0.1f, 0.1f, 1});
        if (static_cast<int>(k) == index) item->Style().SetBackgroundColor(Color{0.75f, 0.85f, 1, 1});
        item->RegisterCallback<PointerEnterEvent>([raw = item.get()](PointerEnterEvent&) {
            raw->Style().SetBackgroundColor(Color{0.85f, 0.9f, 1, 1});
        });
        item->RegisterCallback<PointerLeaveEvent>([raw = item.get(), this, k](PointerLeaveEvent&) {
            raw->Style().SetBackgroundColor(static_cast<int>(k) == index ? Color{0.75f, 0.85f, 1, 1} : Color{0, 0, 0, 0});
        });
        item->RegisterCallback<ClickEvent>([this, k](ClickEvent&) {
            SetIndex(static_cast<int>(k));
            ClosePopup();
        });
        list->Add(item);
    }
    popup->HierarchyAdd(list);
    panel->Root().HierarchyAdd(popup);
}

void Dropdown::ClosePopup() {
    if (!popup) return;
    auto p = std::move(popup);
    popup.reset();
    p->RemoveFromHierarchy();
}

}  // namespace ui
