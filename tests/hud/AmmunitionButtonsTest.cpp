// AMMO and HARPOONS: the selected kind's picture and count, the list of owned kinds above the button, one
// command per tap, and drags onto the quick slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ControlPanelScene.h"
#include "engine/Resources.h"
#include "hud/CannonBallsButton.h"
#include "hud/CustomSlots.h"
#include "hud/HarpoonsButton.h"
#include "scene/MapEntity.h"
#include "support/LogCapture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "uikit/SpriteImageSource.h"

namespace {

using hud::CannonBallsButton;
using hud::HarpoonsButton;
using hudtest::ControlPanelScene;
using scene::MapEntity;
using Strings = std::vector<std::string>;

std::shared_ptr<engine::Sprite> Shown(const ui::Image& image) {
    auto* source = dynamic_cast<const uikit::SpriteImageSource*>(image.GetImage().get());
    return source ? source->GetSprite() : nullptr;
}

struct AmmoScene : ControlPanelScene {
    MapEntity* ship = nullptr;

    AmmoScene() : ControlPanelScene(Options{.slotsUnfolded = true}) {
        ship = &AddLocal();
        SetItems({{"cannonball_1", 500}, {"harpoon_1", 50}, {"cannonball_2", 0}, {"special_1", 1}});
        Step(2);
    }
    void SetItems(std::initializer_list<std::pair<std::string, std::int64_t>> items) {
        Patch(*ship, "items", [&](auto& r) { r.items = Dict<std::int64_t>(items); });
    }
    std::shared_ptr<engine::Sprite> Picture(const std::string& path) { return view.Assets().LoadSprite(path); }
    // Opens a button's list and lays it out.
    ui::Element& Open(hud::AmmunitionButton& unit, const uikit::UIFactory::ActionButtonParts& button) {
        Tap(Centre(*button.button));
        Step(1);
        EXPECT_TRUE(unit.IsItemListShown());
        return *unit.itemList;
    }
    hud::AmmunitionButton& Cannon() { return *uiRoot->GetComponent<CannonBallsButton>(); }
    hud::AmmunitionButton& Harpoon() { return *uiRoot->GetComponent<HarpoonsButton>(); }
};

TEST(AmmunitionButtonsTest, TheButtonShowsTheSelectedKindsPictureAndOwnedCount) {
    AmmoScene s;
    const auto& ammo = CannonBallsButton::button;
    struct Case {
        const char* selected;
        const char* picture;
        const char* count;
    };
    const Case cases[] = {
        {"cannonball_1", "Textures/Items/cannonball_1", "500"},
        {"cannonball_2", "Textures/Items/cannonball_2", "0"},
        {"cannonball_9", "Textures/Previews/pd_empty", "0"},  // not owned, no picture
        {"special_1", "Textures/Previews/pi_special_1", "1"},  // the second folder of the lookup
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        s.Patch(*s.ship, "selectedCannonballItem", [&](auto& r) { r.selectedCannonballItem = c.selected; });
        EXPECT_EQ(Shown(*ammo.icon), s.Picture(c.picture));
        EXPECT_EQ(ammo.counter->Text(), c.count);
    }
    s.Patch(*s.ship, "selectedHarpoonItem", [](auto& r) { r.selectedHarpoonItem = "harpoon_1"; });
    EXPECT_EQ(HarpoonsButton::button.counter->Text(), "50");
}

TEST(AmmunitionButtonsTest, ItemKeysThatLeaveTheirFolderShowTheEmptyPictureAndWarnOnce) {
    AmmoScene s;
    testsupport::LogCapture log;
    for (const char* key : {"../../Items/cannonball_1", "64/cannonball_1", "cannonball_1\n"}) {
        SCOPED_TRACE(key);
        for (int i = 0; i < 2; ++i)
            s.Patch(*s.ship, "selectedCannonballItem", [&](auto& r) { r.selectedCannonballItem = key; });
        EXPECT_EQ(Shown(*CannonBallsButton::button.icon), s.Picture("Textures/Previews/pd_empty"));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

TEST(AmmunitionButtonsTest, TheListHoldsTheOwnedKindsAndIsSizedAtEveryOpening) {
    AmmoScene s;
    s.Patch(*s.ship, "selectedCannonballItem", [](auto& r) { r.selectedCannonballItem = "cannonball_2"; });
    ui::Element& list = s.Open(s.Cannon(), CannonBallsButton::button);
    ASSERT_EQ(list.ChildCount(), 2);  // a kind with none left is still listed
    EXPECT_EQ(list.Style().GetHeight(), ui::Length::Px(2 * 88 + 3));
    auto* first = dynamic_cast<ui::Button*>(list.ChildAt(0));
    auto* second = dynamic_cast<ui::Button*>(list.ChildAt(1));
    ASSERT_TRUE(first && second);
    auto* firstCount = dynamic_cast<ui::Label*>(first->ChildAt(3));  // icon, highlight, cross, counter
    ASSERT_NE(firstCount, nullptr);
    EXPECT_EQ(firstCount->Text(), "500");
    EXPECT_EQ(first->Style().GetBorderTopWidth(), 0.0f) << "only the selected kind is framed";
    EXPECT_EQ(second->Style().GetBorderTopWidth(), 1.0f);
    // the list stands above the button
    EXPECT_LE(list.WorldBound().y + list.WorldBound().height, CannonBallsButton::button.button->WorldBound().y + 0.5f);

    s.Tap(ControlPanelScene::Centre(*CannonBallsButton::button.button));
    EXPECT_FALSE(s.Cannon().IsItemListShown());
    s.SetItems({{"cannonball_1", 5}, {"cannonball_2", 6}, {"cannonball_3", 7}});
    ui::Element& again = s.Open(s.Cannon(), CannonBallsButton::button);
    EXPECT_EQ(&again, &list);
    EXPECT_EQ(again.ChildCount(), 3);
    EXPECT_EQ(again.Style().GetHeight(), ui::Length::Px(3 * 88 + 3));

    s.Tap(ControlPanelScene::Centre(*CannonBallsButton::button.button));
    s.SetItems({{"harpoon_1", 5}});
    EXPECT_EQ(s.Open(s.Cannon(), CannonBallsButton::button).Style().GetHeight(), ui::Length::Px(3));
    EXPECT_TRUE(s.Commands().empty());
}

TEST(AmmunitionButtonsTest, ATapOnAnEntryChoosesOnceAndClosesTheList) {
    struct Case {
        const char* name;
        hud::AmmunitionButton& (AmmoScene::*unit)();
        const uikit::UIFactory::ActionButtonParts* button;
        const char* command;
        const char* item;
    };
    const Case cases[] = {
        {"cannon", &AmmoScene::Cannon, &CannonBallsButton::button, "set_cannonball_item", "cannonball_1"},
        // the harpoon entry chooses on its tap and on its click: still one command
        {"harpoon", &AmmoScene::Harpoon, &HarpoonsButton::button, "set_harpoon_item", "harpoon_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AmmoScene s;
        s.Patch(*s.ship, "selectedCannonballItem", [](auto& r) { r.selectedCannonballItem = "cannonball_1"; });
        s.Patch(*s.ship, "selectedHarpoonItem", [](auto& r) { r.selectedHarpoonItem = "harpoon_1"; });
        for (int round = 0; round < 2; ++round) {  // the selected kind again still sends
            ui::Element& list = s.Open((s.*c.unit)(), *c.button);
            s.Tap(ControlPanelScene::Centre(*list.ChildAt(0)));
            s.Step(1);
            EXPECT_FALSE((s.*c.unit)().IsItemListShown()) << "the choice closes the list and does not reopen it";
        }
        ASSERT_EQ(s.texts.size(), 2u);
        for (const auto& text : s.texts) {
            auto message = nlohmann::json::parse(text);
            EXPECT_EQ(message["name"], c.command);
            EXPECT_EQ(message["args"]["item"], c.item);
        }
    }
}

TEST(AmmunitionButtonsTest, DraggingAnEntryOntoASlotFillsItAndOutsideChangesNothing) {
    AmmoScene s;
    ui::Element& list = s.Open(s.Cannon(), CannonBallsButton::button);
    ui::Element* slot3 = hud::CustomSlots::slots->Q("CustomSlot_3");
    ASSERT_NE(slot3, nullptr);
    s.Drag(ControlPanelScene::Centre(*list.ChildAt(0)), {10, 10});
    EXPECT_TRUE(s.texts.empty());
    EXPECT_EQ(hud::CustomSlots::slotKeys[3], "");
    ASSERT_TRUE(s.Cannon().IsItemListShown()) << "a drop is no choice";
    s.Drag(ControlPanelScene::Centre(*list.ChildAt(1)), ControlPanelScene::Centre(*slot3));
    EXPECT_EQ(hud::CustomSlots::slotKeys[3], "cannonball_2");
    EXPECT_EQ(s.Commands(), Strings{"update_custom_slots"});
}

}  // namespace
