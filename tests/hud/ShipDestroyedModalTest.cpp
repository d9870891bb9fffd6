#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudWorld.h"
#include "hud/ShipDestroyedModal.h"
#include "ui/controls/Button.h"

namespace {

using hud::ShipDestroyedModal;
using hudtest::HudWorld;

struct ModalScene : HudWorld {
    ShipDestroyedModal* modal = nullptr;
    ModalScene() {
        modal = &AddUnit<ShipDestroyedModal>();
        modal->actionsNetwork = actions;
    }
    bool Shown() const { return modal->dialogElement->Style().GetVisibility() == ui::Visibility::Visible; }
    // The local ship sunk: the server removes it with no HP left.
    void SinkLocalShip() {
        network::PlayerSchema ship = Record(std::to_string(shiptest::kLocalId), "Me", 100, 100);
        ship.destroyedEffectName = "ShipFieryExplosion";
        Add(ship);
        network::PlayerSchema removal;
        removal.hp = 0;
        players->RemoveShip(*ship.id, removal);
    }
    void Quarters(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(0.25);
    }
};

TEST(ShipDestroyedModalTest, TheCountdownShowsWholeSecondsRoundedHalfToEvenThenEnablesRespawn) {
    ModalScene s;
    EXPECT_FALSE(s.Shown());
    s.SinkLocalShip();
    ASSERT_TRUE(s.Shown());
    EXPECT_EQ(s.modal->modalState.root->Style().GetVisibility(), ui::Visibility::Visible);

    struct Step {
        int quarters;  // frames of 0.25 s since the dialog opened
        const char* caption;
        bool enabled;
    } steps[] = {
        {1, "Respawn [5s]", false},  {2, "Respawn [4s]", false},  {6, "Respawn [4s]", false},
        {10, "Respawn [2s]", false}, {14, "Respawn [2s]", false}, {15, "Respawn [1s]", false},
        {17, "Respawn [1s]", false}, {18, "Respawn [0s]", false}, {19, "Respawn [0s]", false},
        {20, "Respawn", true},
    };
    int done = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.quarters);
        s.Quarters(step.quarters - done);
        done = step.quarters;
        EXPECT_EQ(s.modal->respawnButton->Text(), step.caption);
        EXPECT_EQ(s.modal->respawnButton->EnabledSelf(), step.enabled);
        if (!step.enabled) {
            s.modal->respawnButton->Click();
            EXPECT_TRUE(s.sent.empty()) << "a disabled button asks for nothing";
        }
    }

    s.Render();
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-ship-destroyed", &file));
    // the dark red veil at a corner, the dialog in the middle
    ui::Color corner = s.view.Pixel(10, 10);
    EXPECT_GT(corner.r, corner.b + 0.02f) << file << " " << testsupport::HeadlessPanel::Show(corner);
    ui::Rect dialog = s.modal->dialogElement->WorldBound();
    EXPECT_NEAR(dialog.x + dialog.width / 2, hudtest::HudScene::kWidth / 2.0f, 1.0f);
    EXPECT_LE(dialog.width, 300.5f);

    s.modal->respawnButton->Click();
    EXPECT_EQ(s.sent, std::vector<std::string>{"respawn"});
    EXPECT_FALSE(s.Shown());
    EXPECT_EQ(s.modal->modalState.root->Style().GetVisibility(), ui::Visibility::Hidden);
}

TEST(ShipDestroyedModalTest, TheCountdownWaitsWhileHiddenAndRestartsWithEveryShow) {
    ModalScene s;
    ShipDestroyedModal::Show();
    s.Quarters(4);
    EXPECT_FLOAT_EQ(s.modal->respawnCountdown, 4);
    ShipDestroyedModal::Hide();
    s.Quarters(8);
    EXPECT_FLOAT_EQ(s.modal->respawnCountdown, 4) << "the countdown does not run while hidden";
    ShipDestroyedModal::Show();
    s.Quarters(1);
    EXPECT_EQ(s.modal->respawnButton->Text(), "Respawn [5s]");
    ShipDestroyedModal::Show();
    EXPECT_FLOAT_EQ(s.modal->respawnCountdown, 5) << "a second show while shown starts again";
}

}  // namespace
