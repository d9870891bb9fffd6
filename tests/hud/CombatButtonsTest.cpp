// ATTACK, STOP, REPAIR and ASSAULT: what the local ship's patches make them show, and what their clicks send.
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "ControlPanelScene.h"
#include "engine/AudioSource.h"
#include "hud/AssaultButton.h"
#include "hud/StartAttackButton.h"
#include "hud/StopAttackButton.h"
#include "hud/ToggleRepairButton.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "uikit/TextCulture.h"

namespace {

using hudtest::ControlPanelScene;
using scene::MapEntity;
using Strings = std::vector<std::string>;

// Cooldowns that started now with the given lengths, so the remaining time is the length.
void StartCooldowns(ControlPanelScene& s, MapEntity& ship, std::initializer_list<std::pair<std::string, std::int64_t>> lengths) {
    MapEntity::Dictionary<std::int64_t> lasts;
    for (const auto& entry : lengths) lasts.Append(entry.first, s.view.Clock().UnixMillis());
    s.Patch(ship, "countdowns", [&](auto& r) { r.countdowns = ControlPanelScene::Dict<std::int64_t>(lengths); });
    s.Patch(ship, "countdownLasts", [&](auto& r) { r.countdownLasts = lasts; });
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(CombatButtonsTest, TheReloadLabelShowsTheRunningReloadsWithAFixedPoint) {
    // a device whose number format writes a decimal comma
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ControlPanelScene s;
    MapEntity& ship = s.AddLocal();
    struct Case {
        std::int64_t cannon, harpoon;
        const char* text;
    };
    const Case cases[] = {
        {1500, 0, "1.5"},     {0, 2300, "2.3"}, {1500, 2300, "1.5 | 2.3"}, {0, 0, ""},
        {1250, 0, "1.3"},     {12040, 0, "12.0"}, {49, 0, "0.0"},
    };
    const auto& counter = hud::StartAttackButton::button.counter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StartCooldowns(s, ship, {{"cannonGun", c.cannon}, {"harpoonGun", c.harpoon}});
        EXPECT_EQ(counter->Text(), c.text);
        EXPECT_EQ(counter->Style().GetVisibility(), *c.text ? ui::Visibility::Visible : ui::Visibility::Hidden);
    }
    std::locale::global(previous);
}

TEST(CombatButtonsTest, AReloadPutsTheSelectionBackOnTheServersTarget) {
    ControlPanelScene s;
    MapEntity& ship = s.AddLocal();
    MapEntity& enemy = s.Add(shiptest::ShipScene::Record("99", {2, 0}));
    s.Patch(ship, "targetId", [](auto& r) { r.targetId = "99"; });
    ship.target = nullptr;
    StartCooldowns(s, ship, {{"cannonGun", 800}});
    EXPECT_EQ(ship.target.Get(), &enemy);
}

TEST(CombatButtonsTest, StopIsEnabledOnlyWhileTheLocalShipAttacks) {
    ControlPanelScene s;
    const auto& stop = hud::StopAttackButton::button.button;
    EXPECT_FALSE(stop->EnabledSelf()) << "no ship attacks nothing";
    MapEntity& ship = s.AddLocal();
    s.Add(shiptest::ShipScene::Record("99", {2, 0}));
    s.Patch(ship, "targetId", [](auto& r) { r.targetId = "99"; });
    s.Patch(ship, "isAttacking", [](auto& r) { r.isAttacking = false; });
    EXPECT_FALSE(stop->EnabledSelf()) << "a target alone does not enable it";
    s.Patch(ship, "isAttacking", [](auto& r) { r.isAttacking = true; });
    EXPECT_TRUE(stop->EnabledSelf());
    s.Step(2);
    s.Tap(ControlPanelScene::Centre(*stop));
    EXPECT_EQ(s.Commands(), Strings{"stop_attack"});
}

TEST(CombatButtonsTest, RepairIsEnabledWhileHpIsMissingAndCrossedWhileRepairing) {
    ControlPanelScene s;
    MapEntity& ship = s.AddLocal();
    const auto& repair = hud::ToggleRepairButton::button;
    struct Case {
        std::uint32_t hp, maxHp;
        bool repairing, enabled;
    };
    const Case cases[] = {
        {80, 100, false, true},
        {100, 100, true, false},  // full HP: disabled even while a repair runs
        {100, 100, false, false},
        {150, 100, false, false},
        {0, 100, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp << (c.repairing ? " repairing" : ""));
        s.Patch(ship, "maxHp", [&](auto& r) { r.maxHp = c.maxHp; });
        s.Patch(ship, "hp", [&](auto& r) { r.hp = c.hp; });
        s.Patch(ship, "isRepairing", [&](auto& r) { r.isRepairing = c.repairing; });
        EXPECT_EQ(repair.button->EnabledSelf(), c.enabled);
        EXPECT_EQ(repair.disabledMark->Style().GetVisibility(),
                  c.repairing ? ui::Visibility::Visible : ui::Visibility::Hidden);
    }
}

TEST(CombatButtonsTest, TheHammerSoundsWhileRepairingOnceTheRepairCooldownIsOver) {
    ControlPanelScene s;
    MapEntity& ship = s.AddLocal();
    s.Step(1);  // the unit starts and adds its audio source
    auto* unit = s.uiRoot->GetComponent<hud::ToggleRepairButton>();
    ASSERT_NE(unit, nullptr);
    engine::AudioSource* audio = unit->audioSource.Get();
    ASSERT_NE(audio, nullptr);
    StartCooldowns(s, ship, {{"repair", 5000}});
    s.Patch(ship, "isRepairing", [](auto& r) { r.isRepairing = true; });
    EXPECT_EQ(audio->PlayCount(), 0) << "the repair's own cooldown still runs";
    StartCooldowns(s, ship, {{"repair", 0}});
    const int before = audio->PlayCount();
    s.Patch(ship, "isRepairing", [](auto& r) { r.isRepairing = true; });
    EXPECT_EQ(audio->PlayCount(), before + 1);
    s.Patch(ship, "isRepairing", [](auto& r) { r.isRepairing = false; });
    EXPECT_EQ(audio->PlayCount(), before + 1);
}

TEST(CombatButtonsTest, AssaultIsEnabledForAHeavilyDamagedTargetAlongsideWithoutRipple) {
    struct Case {
        const char* name;
        float distance;
        bool heavy, ripple, selected, enabled;
    };
    const Case cases[] = {
        {"alongside", 1.0f, true, false, true, true},
        {"a little too far", 1.01f, true, false, true, false},
        {"not damaged enough", 0.5f, false, false, true, false},
        {"ripple", 0.5f, true, true, true, false},
        {"no selection", 0.5f, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlPanelScene s;
        MapEntity& ship = s.AddLocal();
        network::PlayerSchema record = shiptest::ShipScene::Record("99", {c.distance, 0});
        if (c.ripple) record.tagMask |= MapEntity::kTagRipple;
        MapEntity& target = s.Add(record);
        s.Patch(target, "isHeavyDamaged", [&](auto& r) { r.isHeavyDamaged = c.heavy; });
        if (c.selected) ship.SelectTarget(&target);
        s.Step(16);  // one poll (250 ms)
        EXPECT_EQ(hud::AssaultButton::button.button->EnabledSelf(), c.enabled);
    }
}

TEST(CombatButtonsTest, ADoubleTapOnAssaultSendsOneCommand) {
    ControlPanelScene s;
    MapEntity& ship = s.AddLocal();
    MapEntity& target = s.Add(shiptest::ShipScene::Record("99", {0.5f, 0}));
    s.Patch(target, "isHeavyDamaged", [](auto& r) { r.isHeavyDamaged = true; });
    ship.SelectTarget(&target);
    s.Step(16);
    const auto& assault = hud::AssaultButton::button.button;
    ASSERT_TRUE(assault->EnabledSelf());
    s.Tap(ControlPanelScene::Centre(*assault));
    s.Tap(ControlPanelScene::Centre(*assault));
    EXPECT_EQ(s.Commands(), Strings{"assault"});
    EXPECT_FALSE(assault->EnabledSelf());
    s.Step(16);
    EXPECT_TRUE(assault->EnabledSelf()) << "the next poll enables it again while the rule holds";
}

TEST(CombatButtonsTest, WithoutALocalShipTheButtonsDoNothing) {
    ControlPanelScene s;
    s.Step(2);
    for (const auto& button : {hud::StartAttackButton::button.button, hud::ToggleRepairButton::button.button})
        s.Tap(ControlPanelScene::Centre(*button));
    hud::StartAttackButton::Refresh();
    hud::ToggleRepairButton::Refresh();
    EXPECT_EQ(hud::StartAttackButton::button.counter->Text(), "");
    EXPECT_FALSE(hud::AssaultButton::button.button->EnabledSelf());
    EXPECT_EQ(s.Commands(), Strings{"toggle_repair"}) << "the sender's rule: no attack without a target";
}

}  // namespace
