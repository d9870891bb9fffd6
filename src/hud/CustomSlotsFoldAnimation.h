#pragma once
#include <memory>
#include <vector>

namespace ui {
class Element;
class ScheduledItem;
}  // namespace ui

namespace hud {

// One fold or unfold of the quick-slot bar (CustomSlots::AnimateFold starts it, CustomSlots::StepFoldAnimation
// runs it): over 0.45 s, eased out, the bar's width goes from where it was to its target while the slots fade
// and slide; at the end the slots are shown or gone and the bar is sized for good.
class CustomSlotsFoldAnimation {
public:
    static constexpr double kDurationSeconds = 0.45;
    static constexpr double kStepMs = 16;
    static constexpr float kFoldedWidth = 40;
    static constexpr float kParentlessWidth = 500;

    double startTime = 0;  // seconds of the bar's panel clock
    std::shared_ptr<ui::Element> bar;
    float startWidth = 0;
    float targetWidth = 0;
    std::vector<std::shared_ptr<ui::Element>> elements;
    bool unfold = false;
    float slide = 0;
    std::shared_ptr<ui::ScheduledItem> step;

    // e = 1 - (1 - t)^3, t clamped to 0..1.
    static float Ease(double t);

    // No more steps: it ended, or a newer fold took over where this one stands.
    void Cancel();
    bool Done() const { return done; }

private:
    bool done = false;
};

}  // namespace hud
