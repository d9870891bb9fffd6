#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "uikit/UIFactory.h"

namespace scene {
class MapEntity;
}
namespace world {
class ActionsNetwork;
}

namespace hud {

// One of the two ammunition buttons (AMMO for the cannon, HARPOONS for the harpoon gun): the selected
// kind's picture and owned count, its gun's reload over it, and a pop-up list of the owned kinds above it
// where a tap chooses a kind and a drag puts it on a quick slot. The derived units give their family.
class AmmunitionButton : public engine::Component {
public:
    struct Family {
        const char* caption;
        const char* keyPrefix;
        const char* cooldownKey;
        std::string scene::MapEntity::*selectedItem;
        void (world::ActionsNetwork::*choose)(const std::string&);
        float entryIconPadding;
        // the entry button's own click chooses too (a tap still chooses once)
        bool entryClickChooses;
        uikit::UIFactory::ActionButtonParts* button;  // the unit's static
        engine::Event<>* changed;                     // the unit's changed event
    };

    struct ButtonState {
        AmmunitionButton* owner = nullptr;
        std::shared_ptr<ui::Button> button;
        uikit::UIFactory::SetCooldownFunction setCooldown;
        std::shared_ptr<ui::Image> icon;
        std::shared_ptr<ui::Label> counter;
    };
    struct ItemEntryState {
        std::string key;
        std::int64_t count = 0;
        ButtonState* buttonState = nullptr;
    };

    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene
    std::shared_ptr<ui::Element> itemList;                  // none until the first opening

    explicit AmmunitionButton(const Family& family) : family(family) {}

    void ToggleItemList();
    void Refresh();
    // Sends the choice and closes the list.
    void ChooseItem(const std::string& key);
    // The entry button's click: chooses only from a shown list, so the tap that already chose and closed the
    // list does not send a second command.
    void ChooseItemByClick(const std::string& key);
    bool IsItemListShown() const;

    void Awake() override;

protected:
    bool IsFamilyKey(const std::string& key) const;

private:
    std::shared_ptr<ui::Element> CreateEntry(const std::string& key, std::int64_t count, const std::string& selected);

    const Family& family;
    std::unique_ptr<ButtonState> state;
};

}  // namespace hud
