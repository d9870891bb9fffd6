// The heads-up display of the whole client, headless, against the local server's world: the quest box and
// its marker on joining, the target list in a fight, the ship-destroyed dialog with its countdown and the
// respawn clicked on it, a treasure's gold in the currencies box with its notification, and the logout's
// indicator counting down until the client signs out. About half a minute of play at 60 frames a second (the
// respawn and the logout wait 5 s each), so it runs for a few seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalWorld.h"
#include "devserver/WorldTestSupport.h"
#include "hud/Combats.h"
#include "hud/CurrenciesBox.h"
#include "hud/Logout.h"
#include "hud/PerformanceStatsBox.h"
#include "hud/Quest.h"
#include "hud/ShipDestroyedModal.h"
#include "hud/TextNotification.h"
#include "scene/CordsTarget.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadialFillImage.h"
#include "ui/controls/ScrollView.h"
#include "uikit/TextUtils.h"

namespace {

using engine::Vec2;
using world::PlayersNetwork;

// The account's sloop starts with 100 HP, so the Fisher sinks it in a few shots.
struct WeakAccount {
    worldtest::EditedFixtures fixtures{[](nlohmann::json& me) { me["hp"] = 100; }};
};

class HudEndToEnd : protected WeakAccount, public localworld::LocalWorld {
protected:
    HudEndToEnd() : localworld::LocalWorld(fixtures.Path(), "") {}
    void SetUp() override {
        LocalWorld::SetUp();
        SignIn("Guest", "harbor");
    }

    template <class T>
    T& Unit() {
        T* unit = engine.scene.FindObjectOfType<T>(true);
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    std::vector<std::string> CombatNames() {
        std::vector<std::string> names;
        auto& rows = Unit<hud::Combats>().listScroll->ContentContainerElement();
        for (int i = 0; i < rows.ChildCount(); ++i) names.push_back(rows.ChildAt(i)->Q<ui::Label>()->Text());
        return names;
    }
    std::vector<std::string> Notifications() {
        std::vector<std::string> texts;
        for (ui::Label* line : Unit<hud::TextNotification>().notificationList->QueryAll<ui::Label>())
            texts.push_back(line->Text());
        return texts;
    }
    bool DialogShown() {
        return Unit<hud::ShipDestroyedModal>().dialogElement->Style().GetVisibility() == ui::Visibility::Visible;
    }
    std::size_t Commands(const std::string& name) {
        std::size_t n = 0;
        for (const auto& c : server.Records("command")) n += c.value("name", "") == name ? 1 : 0;
        return n;
    }
};

TEST_F(HudEndToEnd, AFightTheWreckTheRespawnATreasureAndTheLogoutShowOnTheHud) {
    ASSERT_TRUE(RunUntil([&] { return Me() && PlayersNetwork::players.size() == 4; }, 3000));
    RunUntil([] { return false; }, 60);  // the ships fade in
    FoldChat();

    // the map's quests, and the marker on the cell still to reach: column 26, row AQ of a 40-unit map
    auto& quest = Unit<hud::Quest>();
    EXPECT_EQ(quest.questText->Text(),
              "[26 AQ]: <color=yellow><b>0/1</b></color>\nSink 2 ships: <color=yellow><b>0/2</b></color>\n");
    ASSERT_TRUE(scene::CordsTarget::instance);
    EXPECT_EQ(scene::CordsTarget::instance->transform.Position(), (Vec2{6, 4}));

    // the Fisher attacked: first the target, then the Fisher again among the ships that fight back
    ASSERT_TRUE(ClickAndAttack("103"));
    ASSERT_TRUE(RunUntil([&] { return CombatNames() == std::vector<std::string>{"Fisher", "Fisher"}; }, 600));
    ASSERT_TRUE(Me());
    EXPECT_LT(Me()->hp, Me()->maxHp);
    Shot("hud_1_fight");

    // sunk: the dialog over everything, its button counting down, then the respawn clicked on it
    ASSERT_TRUE(RunUntil([&] { return DialogShown(); }, 900));
    auto& modal = Unit<hud::ShipDestroyedModal>();
    Frame();
    EXPECT_EQ(modal.respawnButton->Text(), "Respawn [5s]");
    EXPECT_FALSE(modal.respawnButton->EnabledSelf());
    RunUntil([] { return false; }, 150);
    EXPECT_EQ(modal.respawnButton->Text(), "Respawn [2s]");
    Shot("hud_2_destroyed");
    ASSERT_TRUE(RunUntil([&] { return modal.respawnButton->EnabledSelf(); }, 200));
    EXPECT_EQ(modal.respawnButton->Text(), "Respawn");
    ui::Rect button = modal.respawnButton->WorldBound();
    ClickScreen({button.x + button.width / 2, button.y + button.height / 2});
    EXPECT_FALSE(DialogShown());
    ASSERT_TRUE(RunUntil([&] { return Me() != nullptr; }, 300));
    EXPECT_EQ(Commands("respawn"), 1u);
    EXPECT_EQ(Me()->hp, Me()->maxHp);

    // a treasure picked up: its gold in the box, and the notice of it
    const Vec2 treasureAt{6.5f, 0.5f};
    ASSERT_FALSE(TreasureAt(treasureAt).empty());
    const std::uint64_t gold = Me()->gold;
    EXPECT_EQ(hud::CurrenciesBox::goldLabel->Text(), uikit::TextUtils::FormatNumber(gold));
    // the minimap covers the treasure from here: closer first, until it shows on open sea
    ASSERT_TRUE(SailIntoView(treasureAt));
    Click(treasureAt);
    ASSERT_TRUE(RunUntil([&] { return Me() && Me()->gold > gold; }, 400));
    const std::uint64_t picked = Me()->gold - gold;
    EXPECT_EQ(hud::CurrenciesBox::goldLabel->Text(), uikit::TextUtils::FormatNumber(Me()->gold));
    ASSERT_TRUE(RunUntil([&] { return !Notifications().empty(); }, 60));
    EXPECT_EQ(Notifications().front(), "+" + std::to_string(picked) + " gold");
    Shot("hud_3_treasure");
    EXPECT_NE(Unit<hud::PerformanceStatsBox>().statsText->Text().find("fps: "), std::string::npos);

    // the logout: the disc shrinks with the time left, then the server signs the client out
    auto& logout = Unit<hud::Logout>();
    EXPECT_FALSE(logout.IndicatorShown());
    actions->Logout();
    auto radius = [&] { return logout.radialImage->GetMaterial().GetFloat(ui::RadialFillImage::kRadius); };
    ASSERT_TRUE(RunUntil([&] { return logout.IndicatorShown() && radius() < 0.3f; }, 180));
    EXPECT_GT(radius(), 0.15f);
    Shot("hud_4_logout");
    ASSERT_TRUE(RunUntil([&] { return !client.Network().ActiveSelf(); }, 240));
    EXPECT_EQ(Commands("logout"), 1u);
}

}  // namespace
