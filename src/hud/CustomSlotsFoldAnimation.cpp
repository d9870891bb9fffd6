#include "hud/CustomSlotsFoldAnimation.h"

#include <algorithm>

#include "ui/Element.h"
#include "ui/ElementScheduler.h"
#include "ui/InlineStyle.h"
#include "ui/Panel.h"

namespace hud {

float CustomSlotsFoldAnimation::Ease(double t) {
    const double c = 1 - std::clamp(t, 0.0, 1.0);
    return static_cast<float>(1 - c * c * c);
}

double CustomSlotsFoldAnimation::Now() const {
    ui::Panel* panel = bar ? bar->GetPanel() : nullptr;
    return panel ? panel->NowMs() / 1000.0 : 0;
}

void CustomSlotsFoldAnimation::Start() {
    if (!bar) return;
    startWidth = bar->Layout().width;
    if (unfold) {
        ui::Element* parent = bar->Parent();
        targetWidth = parent ? parent->Layout().width : kParentlessWidth;
    } else {
        targetWidth = kFoldedWidth;
    }
    slide = std::max(targetWidth - startWidth, 0.0f);
    for (auto& element : elements) {
        auto& s = element->Style();
        s.SetDisplay(ui::DisplayStyle::Flex);
        s.SetOpacity(unfold ? 0.0f : 1.0f);
        s.SetTranslate(ui::Translate{ui::Length::Px(unfold ? slide : 0.0f), ui::Length::Px(0)});
    }
    startTime = Now();
    if (!bar->GetPanel()) {
        // nothing would ever step it
        Finish();
        return;
    }
    std::weak_ptr<CustomSlotsFoldAnimation> weak = weak_from_this();
    step = bar->Schedule().Execute([weak] {
        if (auto animation = weak.lock()) animation->Step();
    });
    step->Every(kStepMs).Until([weak] {
        auto animation = weak.lock();
        return !animation || animation->done;
    });
}

void CustomSlotsFoldAnimation::Step() {
    const double t = std::clamp((Now() - startTime) / kDurationSeconds, 0.0, 1.0);
    const float e = Ease(t);
    bar->Style().SetWidth(ui::Length::Px(startWidth + e * (targetWidth - startWidth)));
    for (auto& element : elements) {
        auto& s = element->Style();
        s.SetOpacity(unfold ? e : 1 - e);
        s.SetTranslate(ui::Translate{ui::Length::Px(unfold ? (1 - e) * slide : -slide * e), ui::Length::Px(0)});
    }
    if (t >= 1) Finish();
}

void CustomSlotsFoldAnimation::Finish() {
    Cancel();
    bar->Style().SetWidth(unfold ? ui::Length::Percent(100) : ui::Length::Auto());
    for (auto& element : elements) {
        auto& s = element->Style();
        s.SetDisplay(unfold ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
        s.SetOpacity(1);
        s.SetTranslate(ui::Translate{ui::Length::Px(0), ui::Length::Px(0)});
    }
}

void CustomSlotsFoldAnimation::Cancel() {
    done = true;
    step.reset();
}

}  // namespace hud
