// Every unit that reads the local ship copes with its absence: not wired to the world, or wired while there is
// no local ship (before its add, after a reset).
#include <gtest/gtest.h>

#include "HudWorld.h"
#include "hud/Combats.h"
#include "hud/Logout.h"
#include "hud/PerformanceStatsBox.h"
#include "hud/ShipDestroyedModal.h"
#include "hud/Quest.h"
#include "hud/TextNotification.h"
#include "scene/CordsTarget.h"
#include "ui/controls/Button.h"
#include "ui/controls/ScrollView.h"

namespace {

using hudtest::HudWorld;

TEST(LocalShipAbsenceTest, RefreshesWithoutALocalShipChangeNothing) {
    for (bool wired : {false, true}) {
        SCOPED_TRACE(wired ? "wired, no ship" : "not wired");
        HudWorld s;
        auto& notifications = s.AddUnit<hud::TextNotification>();
        auto& quest = s.AddUnit<hud::Quest>();
        auto& combats = s.AddUnit<hud::Combats>();
        auto& logout = s.AddUnit<hud::Logout>();
        if (wired) {
            logout.playersNetwork = s.players;
            notifications.actionsNetwork = s.actions;
            quest.actionsNetwork = s.actions;
            combats.playersNetwork = s.players;
        }
        hud::TextNotification::Refresh();
        hud::Quest::Refresh();
        hud::Combats::RaiseListChanged();
        hud::Logout::Refresh();
        s.Render(40);
        EXPECT_FALSE(logout.IndicatorShown());
        EXPECT_EQ(notifications.notificationList->Style().GetVisibility(), ui::Visibility::Hidden);
        EXPECT_EQ(quest.questBox->Style().GetVisibility(), ui::Visibility::Hidden);
        EXPECT_FALSE(scene::CordsTarget::instance);
        EXPECT_EQ(combats.listScroll->ContentContainerElement().ChildCount(), 0);
    }
}

TEST(LocalShipAbsenceTest, ElementsLeftInTheDocumentByADestroyedUnitCallNothing) {
    HudWorld s;
    auto& combats = s.AddUnit<hud::Combats>();
    combats.playersNetwork = s.players;
    auto& readout = s.AddUnit<hud::PerformanceStatsBox>();
    auto& modal = s.AddUnit<hud::ShipDestroyedModal>();
    modal.actionsNetwork = s.actions;
    s.AddLocal();
    std::shared_ptr<ui::Button> respawn = modal.respawnButton;
    hud::ShipDestroyedModal::Show();
    for (int i = 0; i < 30; ++i) s.scene.RunFrame(0.25);
    ASSERT_TRUE(respawn->EnabledSelf());

    s.scene.Destroy(&combats);
    s.scene.Destroy(&readout);
    s.scene.Destroy(&modal);
    s.Frames();
    s.Render(70);  // the list's and the readout's schedules come due
    respawn->Click();
    EXPECT_TRUE(s.sent.empty());
}

}  // namespace
