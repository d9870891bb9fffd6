#pragma once
#include <memory>
#include <vector>

#include "uikit/UIFactory.h"

namespace hud {

class CustomSlots;
class CustomSlotsFoldAnimation;

// The quick-slot bar as it was built: the parts of every slot, the fold button and what folding animates.
struct CustomSlotsBarState {
    struct Slot {
        int slotIndex = 0;
        std::shared_ptr<ui::Label> countText;
        uikit::UIFactory::SetCooldownFunction setCooldown;
        std::shared_ptr<ui::Button> button;
        std::shared_ptr<ui::Image> icon;
        std::shared_ptr<ui::Element> overlay;
    };

    CustomSlots* owner = nullptr;
    std::vector<Slot> slots;
    bool visible = false;
    std::shared_ptr<ui::Button> foldButton;
    std::shared_ptr<ui::Element> bar;
    // every slot and spacer after the fold button, in order
    std::vector<std::shared_ptr<ui::Element>> animated;
    // the fold or unfold running now; a new one replaces it
    std::shared_ptr<CustomSlotsFoldAnimation> fold;
};

}  // namespace hud
