// The armor plate and barrel toggles and the SPECIAL picker, driven by the local ship's items, enabled
// specials and cooldowns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ControlPanelScene.h"
#include "hud/ArmorPlateButton.h"
#include "hud/CustomSlots.h"
#include "hud/GunpowderBarrelButton.h"
#include "hud/SpecialButton.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace {

using hud::SpecialButton;
using hudtest::ControlPanelScene;
using scene::MapEntity;
using Strings = std::vector<std::string>;

ui::Element& Icon(const std::shared_ptr<ui::Element>& box) { return *box->ChildAt(0); }
ui::Label& Count(const std::shared_ptr<ui::Element>& box) { return *dynamic_cast<ui::Label*>(box->ChildAt(1)); }
float Opacity(ui::Element& e) { return e.Style().GetOpacity().value_or(1); }

TEST(SpecialButtonsTest, TheTogglesAreBrightExactlyWhileTheirSpecialIsOn) {
    ControlPanelScene s;
    const auto& armor = hud::ArmorPlateButton::box;
    const auto& barrel = hud::GunpowderBarrelButton::box;
    EXPECT_EQ(Count(armor).Text(), "\u221e") << "no figure before the first patch";
    EXPECT_EQ(Opacity(Icon(armor)), 1);
    MapEntity& ship = s.AddLocal();
    struct Case {
        std::uint32_t enabled;
        float armor, barrel;
    };
    const Case cases[] = {{0, 0.5f, 0.5f}, {1, 0.5f, 1}, {2, 1, 0.5f}, {3, 1, 1}, {4 | 8, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        s.Patch(ship, "enabledSpecials", [&](auto& r) { r.enabledSpecials = c.enabled; });
        EXPECT_EQ(Opacity(Icon(armor)), c.armor);
        EXPECT_EQ(Opacity(Icon(barrel)), c.barrel);
    }
    s.Patch(ship, "items", [](auto& r) { r.items = ControlPanelScene::Dict<std::int64_t>({{"special_3", 12345}}); });
    EXPECT_EQ(Count(barrel).Text(), "12\u00a0345");
    EXPECT_EQ(Count(armor).Text(), "0");
}

TEST(SpecialButtonsTest, AClickShowsTheComingStateAtOnceUntilTheServerSaysOtherwise) {
    ControlPanelScene s;
    MapEntity& ship = s.AddLocal();
    s.Patch(ship, "enabledSpecials", [](auto& r) { r.enabledSpecials = MapEntity::kSpecialGunpowderBarrel; });
    s.Step(2);
    ui::Element& armor = Icon(hud::ArmorPlateButton::box);
    ui::Element& barrel = Icon(hud::GunpowderBarrelButton::box);
    s.Tap(ControlPanelScene::Centre(armor));
    s.Tap(ControlPanelScene::Centre(barrel));
    EXPECT_EQ(Opacity(armor), 1);
    EXPECT_EQ(Opacity(barrel), 0.5f);
    EXPECT_EQ(s.Commands(), (Strings{"toggle_armor_plate", "toggle_gunpowder_barrel"}));
    // the server refused both: its next patch puts the real state back
    s.Patch(ship, "items", [](auto& r) { r.items = ControlPanelScene::Dict<std::int64_t>({{"special_4", 1}}); });
    EXPECT_EQ(Opacity(armor), 0.5f);
    EXPECT_EQ(Opacity(barrel), 1);
}

TEST(SpecialButtonsTest, TogglesWithoutALocalShipSendNothing) {
    ControlPanelScene s;
    s.Step(2);
    s.Tap(ControlPanelScene::Centre(Icon(hud::ArmorPlateButton::box)));
    hud::ArmorPlateButton::NotifyChanged();
    hud::GunpowderBarrelButton::NotifyChanged();
    EXPECT_TRUE(s.texts.empty());
    EXPECT_EQ(Count(hud::ArmorPlateButton::box).Text(), "\u221e");
}

struct SpecialScene : ControlPanelScene {
    MapEntity* ship = nullptr;
    SpecialScene() : ControlPanelScene(Options{.slotsUnfolded = true}) { ship = &AddLocal(); }
    void SetItems(std::initializer_list<std::pair<std::string, std::int64_t>> items) {
        Patch(*ship, "items", [&](auto& r) { r.items = Dict<std::int64_t>(items); });
    }
    SpecialButton& Unit() { return *uiRoot->GetComponent<SpecialButton>(); }
    ui::Element& OpenPicker() {
        Step(1);
        Tap(Centre(*SpecialButton::button.button));
        Step(1);
        EXPECT_TRUE(Unit().IsPickerShown());
        return *Unit().pickerColumn;
    }
};

TEST(SpecialButtonsTest, SpecialIsEnabledOnlyWhileAPickerSpecialIsOwned) {
    SpecialScene s;
    struct Case {
        const char* name;
        std::initializer_list<std::pair<std::string, std::int64_t>> items;
        bool enabled;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"the armor plate alone", {{"special_4", 3}, {"special_3", 2}}, false},
        {"a used-up special", {{"special_1", 0}}, false},
        {"one special", {{"special_7", 1}}, true},
        {"a special not offered", {{"special_2", 5}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.SetItems(c.items);
        EXPECT_EQ(SpecialButton::button.button->EnabledSelf(), c.enabled);
    }
}

TEST(SpecialButtonsTest, TheOpenPickerGrowsWithANewSpecialAndDropsAUsedUpOne) {
    SpecialScene s;
    s.SetItems({{"special_8", 2}, {"special_1", 4}, {"cannonball_1", 9}});
    ui::Element& picker = s.OpenPicker();
    ASSERT_EQ(picker.ChildCount(), 2);
    EXPECT_EQ(picker.Style().GetHeight(), ui::Length::Px(2 * 88 + 3));
    EXPECT_EQ(s.Unit().shownSpecials, (Strings{"special_1", "special_8"}));
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-special-picker", &file));

    s.SetItems({{"special_8", 2}, {"special_1", 4}, {"special_9", 1}});
    EXPECT_EQ(picker.ChildCount(), 3);
    EXPECT_EQ(picker.Style().GetHeight(), ui::Length::Px(3 * 88 + 3));
    s.SetItems({{"special_8", 0}, {"special_1", 3}, {"special_9", 1}});
    EXPECT_EQ(picker.ChildCount(), 2);
    EXPECT_EQ(s.Unit().pickerEntries.at("special_1").countText->Text(), "3");
}

TEST(SpecialButtonsTest, ATapActivatesOnceAndClosesAndThePaddingDoesNothing) {
    SpecialScene s;
    s.SetItems({{"special_1", 4}});
    ui::Element& picker = s.OpenPicker();
    // the picker's padding: inside the picker, outside its entry
    ui::Rect r = picker.WorldBound();
    s.Tap({r.x + r.width / 2, r.y + 1});
    EXPECT_TRUE(s.Unit().IsPickerShown());
    EXPECT_TRUE(s.texts.empty());
    s.Tap(ControlPanelScene::Centre(*picker.ChildAt(0)));
    s.Step(1);
    EXPECT_FALSE(s.Unit().IsPickerShown());
    ASSERT_EQ(s.texts.size(), 1u) << "the entry's tap and its click are one choice";
    EXPECT_EQ(nlohmann::json::parse(s.texts[0]), nlohmann::json::parse(R"({"name":"activate_special","args":{"id":"special_1"}})"));
}

TEST(SpecialButtonsTest, ACooldownRunsOnItsEntryWhileThePickerIsClosed) {
    SpecialScene s;
    s.SetItems({{"special_1", 4}});
    ui::Element& picker = s.OpenPicker();
    s.Tap(ControlPanelScene::Centre(*SpecialButton::button.button));
    EXPECT_FALSE(s.Unit().IsPickerShown());
    const long long now = s.view.Clock().UnixMillis();
    s.Patch(*s.ship, "countdowns", [](auto& r) { r.countdowns = ControlPanelScene::Dict<std::int64_t>({{"special_1", 10000}}); });
    s.Patch(*s.ship, "countdownLasts", [&](auto& r) { r.countdownLasts = ControlPanelScene::Dict<std::int64_t>({{"special_1", now}}); });
    s.Patch(*s.ship, "items", [](auto& r) { r.items = ControlPanelScene::Dict<std::int64_t>({{"special_1", 3}}); });
    EXPECT_EQ(s.Unit().pickerEntries.at("special_1").countText->Text(), "3");
    // reopened: the pie covers the entry (white over the dark button)
    s.Tap(ControlPanelScene::Centre(*SpecialButton::button.button));
    s.Step(2);
    ui::Rect entry = picker.ChildAt(0)->WorldBound();
    ui::Color covered = s.view.Pixel(entry.x + 10, entry.y + 10);
    EXPECT_GT(covered.r, 0.28f) << testsupport::HeadlessPanel::Show(covered);
}

TEST(SpecialButtonsTest, DroppingASpecialOntoAKeyBadgeFillsThatSlot) {
    SpecialScene s;
    s.SetItems({{"special_1", 4}, {"special_7", 1}});
    world::WebSocketConnection::me.customSlotsJson = R"({"2":"cannonball_1"})";
    world::WebSocketConnection::profileLoaded.Raise();
    ui::Element& picker = s.OpenPicker();
    ui::Element* slot2 = hud::CustomSlots::slots->Q("CustomSlot_2");
    ASSERT_NE(slot2, nullptr);
    ui::Element* badge = slot2->ChildAt(slot2->ChildCount() - 1);
    s.Drag(ControlPanelScene::Centre(*picker.ChildAt(1)), ControlPanelScene::Centre(*badge));
    EXPECT_EQ(hud::CustomSlots::slotKeys[2], "special_7");
    ASSERT_EQ(s.Commands(), Strings{"update_custom_slots"});
    EXPECT_TRUE(s.Unit().IsPickerShown()) << "a drop is no activation";
}

}  // namespace
