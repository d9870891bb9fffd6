#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HudWorld.h"
#include "hud/Logout.h"
#include "ui/controls/RadialFillImage.h"

namespace {

using hud::Logout;
using hudtest::HudWorld;

struct LogoutScene : HudWorld {
    Logout* unit = nullptr;
    scene::MapEntity* me = nullptr;
    LogoutScene() {
        unit = &AddUnit<Logout>();
        unit->playersNetwork = players;
        me = &AddLocal();
    }
    // The server's logout countdown (none: no entry) and then the logging-out time, as patches bring them.
    void Logging(std::optional<std::int64_t> countdown, std::uint64_t loggingOutTime, scene::MapEntity* ship = nullptr) {
        if (!ship) ship = me;
        Patch(*ship, "countdowns", [&](network::PlayerSchema& r) {
            r.countdowns.emplace();
            r.countdowns->Append("cannonGun", 1500);
            if (countdown) r.countdowns->Append("logout", *countdown);
        });
        Patch(*ship, "loggingOutTime", [&](network::PlayerSchema& r) { r.loggingOutTime = loggingOutTime; });
    }
    float Radius() { return unit->radialImage->GetMaterial().GetFloat(ui::RadialFillImage::kRadius); }
};

TEST(LogoutTest, ThePendingLogoutShowsTheShareOfItsTimeLeftUntilAlmostDone) {
    struct Case {
        std::optional<std::int64_t> countdown;
        std::uint64_t loggingOutTime;
        bool shown;
        float radius;
    } cases[] = {
        {5000, 5000, true, 0.5f},    {5000, 2500, true, 0.25f}, {5000, 101, true, 0.0101f},
        {5000, 100, false, 0.5f},    {5000, 0, false, 0.5f},    {-1, 3000, false, 0.5f},
        {std::nullopt, 3000, false, 0.5f},
        {0, 3000, true, 0.5f},  // a logout without a length: the whole disc, no division by zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.countdown.value_or(-99)) + " " + std::to_string(c.loggingOutTime));
        LogoutScene s;
        s.Logging(c.countdown, c.loggingOutTime);
        EXPECT_EQ(s.unit->IndicatorShown(), c.shown);
        EXPECT_FLOAT_EQ(s.Radius(), c.radius);
    }
}

TEST(LogoutTest, TheIndicatorFollowsTheLocalShipWhicheverShipRefreshesIt) {
    LogoutScene s;
    EXPECT_FALSE(s.unit->IndicatorShown());
    s.Logging(5000, 3750);
    ASSERT_TRUE(s.unit->IndicatorShown());
    EXPECT_FLOAT_EQ(s.Radius(), 0.375f);

    scene::MapEntity& other = s.Add(HudWorld::Record("102", "Corsair", 10, 10));
    s.Patch(other, "loggingOutTime", [](network::PlayerSchema& r) { r.loggingOutTime = 50; });
    EXPECT_TRUE(s.unit->IndicatorShown()) << "another ship's logout is not ours";
    EXPECT_FLOAT_EQ(s.Radius(), 0.375f);

    s.Render();
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-logout", &file));
    // three quarters of the disc: from 3 o'clock round through 6 and 9 to 12; the quarter before 3 is gone
    ui::Rect disc = s.unit->radialImage->WorldBound();
    const float cx = disc.x + disc.width / 2, cy = disc.y + disc.height / 2, d = disc.width / 4;
    EXPECT_NEAR(cx, hudtest::HudScene::kWidth / 2.0f, 1.0f);
    EXPECT_FALSE(testsupport::HeadlessPanel::Near(s.view.Pixel(cx - d, cy + d), s.view.background)) << file;
    EXPECT_FALSE(testsupport::HeadlessPanel::Near(s.view.Pixel(cx - d, cy - d), s.view.background)) << file;
    EXPECT_TRUE(testsupport::HeadlessPanel::Near(s.view.Pixel(cx + d, cy - d), s.view.background)) << file;

    s.Logging(-1, 0);  // called off
    EXPECT_FALSE(s.unit->IndicatorShown());
}

}  // namespace
