// Folding the quick-slot bar to its fold button and back, remembered on the device.
#include <algorithm>

#include "engine/SettingsStore.h"
#include "hud/CustomSlots.h"
#include "hud/CustomSlotsFoldAnimation.h"
#include "ui/ElementScheduler.h"
#include "ui/InlineStyle.h"
#include "ui/Panel.h"
#include "ui/controls/Button.h"

namespace hud {

namespace {

double PanelSeconds(const ui::Element& element) {
    ui::Panel* panel = element.GetPanel();
    return panel ? panel->NowMs() / 1000.0 : 0;
}

void Place(ui::Element& element, float opacity, float offset) {
    element.Style().SetOpacity(opacity);
    element.Style().SetTranslate(ui::Translate{ui::Length::Px(offset), ui::Length::Px(0)});
}

void Finish(CustomSlotsFoldAnimation& a) {
    a.Cancel();
    a.bar->Style().SetWidth(a.unfold ? ui::Length::Percent(100) : ui::Length::Auto());
    for (auto& element : a.elements) {
        element->Style().SetDisplay(a.unfold ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
        Place(*element, 1, 0);
    }
}

}  // namespace

void CustomSlots::OnFoldClicked() {
    if (!barState) return;
    barState->visible = !barState->visible;
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetInt(kVisibleKey, barState->visible ? 1 : 0);
    store.Save();
    barState->foldButton->SetText(barState->visible ? "-" : "+");
    AnimateFold(barState->visible);
}

void CustomSlots::AnimateFold(bool unfold) {
    if (!barState || !barState->bar) return;
    // a new fold takes over from one still running, so the older one's end cannot undo it
    if (barState->fold) barState->fold->Cancel();
    auto animation = std::make_shared<CustomSlotsFoldAnimation>();
    barState->fold = animation;
    CustomSlotsFoldAnimation& a = *animation;
    a.bar = barState->bar;
    a.elements = barState->animated;
    a.unfold = unfold;
    a.startWidth = a.bar->Layout().width;
    if (unfold) {
        ui::Element* parent = a.bar->Parent();
        a.targetWidth = parent ? parent->Layout().width : CustomSlotsFoldAnimation::kParentlessWidth;
    } else {
        a.targetWidth = CustomSlotsFoldAnimation::kFoldedWidth;
    }
    a.slide = std::max(a.targetWidth - a.startWidth, 0.0f);
    for (auto& element : a.elements) {
        element->Style().SetDisplay(ui::DisplayStyle::Flex);
        Place(*element, unfold ? 0.0f : 1.0f, unfold ? a.slide : 0.0f);
    }
    a.startTime = PanelSeconds(*a.bar);
    if (!a.bar->GetPanel()) {
        // no panel would ever step it
        Finish(a);
        return;
    }
    // the schedule holds the fold only weakly: once the bar state drops it, its steps end
    std::weak_ptr<CustomSlotsFoldAnimation> weak = animation;
    a.step = a.bar->Schedule().Execute([weak] {
        if (auto running = weak.lock()) StepFoldAnimation(*running);
    });
    a.step->Every(CustomSlotsFoldAnimation::kStepMs).Until([weak] {
        auto running = weak.lock();
        return !running || running->Done();
    });
}

void CustomSlots::StepFoldAnimation(CustomSlotsFoldAnimation& a) {
    if (a.Done()) return;
    const double t = std::clamp((PanelSeconds(*a.bar) - a.startTime) / CustomSlotsFoldAnimation::kDurationSeconds, 0.0, 1.0);
    const float e = CustomSlotsFoldAnimation::Ease(t);
    a.bar->Style().SetWidth(ui::Length::Px(a.startWidth + e * (a.targetWidth - a.startWidth)));
    for (auto& element : a.elements)
        Place(*element, a.unfold ? e : 1 - e, a.unfold ? (1 - e) * a.slide : -a.slide * e);
    if (t >= 1) Finish(a);
}

}  // namespace hud
