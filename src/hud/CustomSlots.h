#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InputAction.h"
#include "hud/CustomSlotsBarState.h"
#include "ui/Types.h"

namespace engine {
class InputActionMap;
struct Sprite;
}
namespace world {
class ActionsNetwork;
}

namespace hud {

// The quick-slot bar under the control panel: nine slots filled by dragging cannon balls, harpoons or
// specials onto them; a tap or the slot's key uses the item. The assignment lives on the server (sent after
// every change, read from the account record); the bar folds to its fold button, which the device remembers.
class CustomSlots : public engine::Component {
public:
    static constexpr int SlotCount = 9;
    static constexpr const char* kVisibleKey = "CustomSlotsVisible";
    static constexpr const char* kSlotName = "CustomSlot_";
    static constexpr double kCountsRefreshMs = 100;

    struct SlotState {
        int slotIndex = 0;
        CustomSlotsBarState* bar = nullptr;
    };

    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene
    // The sender the static save path uses: the unit's actionsNetwork, copied when it wakes.
    static inline engine::Handle<world::ActionsNetwork> actionsSender;
    static inline std::shared_ptr<ui::Element> slots;  // the bar, placed by the control panel
    // One item key per slot ("" = empty); no entries until the unit wakes.
    static inline std::vector<std::string> slotKeys;
    static inline CustomSlots* instance = nullptr;
    engine::InputActionMap* inputMap = nullptr;

    // The drop action of the ammunition lists and the special picker: the item goes into the slot under the
    // pointer (panel coordinates); anywhere else it changes nothing.
    static void AssignItemAtPointer(const std::string& key, ui::Vec2 pointer);

    // The slots of the account record's customSlotsJson: nine, empty where it says nothing usable.
    static std::vector<std::string> ReadSlotsFromProfile();
    // Sends the slots to the server, which keeps them with the account.
    static void SaveSlots();
    // The slot of the topmost element at a panel point, or -1.
    static int SlotIndexAtPointer(ui::Vec2 pointer);
    static void UseSlotItem(const std::string& key);
    static void RefreshSlots();
    static void MoveSlot(int from, ui::Vec2 pointer);
    static void ClearSlot(int index);
    static void SwapSlots(int a, int b);

    void ReloadSlots();
    void OnKeyAction(const engine::InputAction::CallbackContext& context);
    void RefreshCounts();
    void OnFoldClicked();
    void AnimateFold(bool unfold);
    static void StepFoldAnimation(CustomSlotsFoldAnimation& animation);
    bool IsUnfolded() const { return barState && barState->visible; }

    static void ResetState();
    void Awake() override;
    void OnDestroy() override;

private:
    static std::vector<std::string> ParseSlots(const std::string& json);
    // The text stored on the server: "{}" for nine empty slots, else every slot by its index, compact.
    static std::string SlotsJson(const std::vector<std::string>& keys);
    std::shared_ptr<ui::Element> BuildBar();
    std::shared_ptr<ui::Element> CreateSlot(int index);
    static std::shared_ptr<ui::Element> CreateKeyBadge(int number);
    static std::shared_ptr<engine::Sprite> LoadSlotSprite(const std::string& key);
    static void ShowSlotContent(const CustomSlotsBarState::Slot& slot, const std::string& key);

    std::unique_ptr<CustomSlotsBarState> barState;
};

}  // namespace hud
