#include "hud/CustomSlotsFoldAnimation.h"

#include <algorithm>

namespace hud {

float CustomSlotsFoldAnimation::Ease(double t) {
    const double c = 1 - std::clamp(t, 0.0, 1.0);
    return static_cast<float>(1 - c * c * c);
}

void CustomSlotsFoldAnimation::Cancel() {
    done = true;
    step.reset();
}

}  // namespace hud
