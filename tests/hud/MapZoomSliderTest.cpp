#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MapHudTestScene.h"
#include "hud/MapZoomSlider.h"
#include "scene/FixedWorldCamera.h"
#include "ui/controls/Slider.h"

namespace {

using hud::MapZoomSlider;
using hudtest::MapHudScene;

TEST(MapZoomSliderTest, StartsAtTheStoredZoomClampedToTheRangeUnrounded) {
    struct Case {
        std::optional<float> stored;
        float slider;
    };
    for (const Case& c : {Case{std::nullopt, 25}, {12.0f, 20}, {31.7f, 30}, {27.3f, 27.3f}, {NAN, 25}}) {
        SCOPED_TRACE(c.slider);
        MapHudScene s;
        if (c.stored) s.settings.SetFloat(MapZoomSlider::ZoomPrefKey, *c.stored);
        s.AddUnit<MapZoomSlider>();
        ASSERT_NE(MapZoomSlider::slider, nullptr);
        EXPECT_FLOAT_EQ(MapZoomSlider::slider->Value(), c.slider);
        EXPECT_FLOAT_EQ(scene::FixedWorldCamera::targetWorldUnits, c.slider) << "the camera takes it as it is";
    }
}

TEST(MapZoomSliderTest, AMoveIsClampedRoundedHalfToEvenSnappedStoredAndAnnouncedOnce) {
    MapHudScene s;
    auto& unit = s.AddUnit<MapZoomSlider>();
    std::vector<float> changed;
    int applied = 0;
    MapZoomSlider::AddZoomChangedListener([&](float z) { changed.push_back(z); });
    unit.AddZoomAppliedListener([&] { ++applied; });

    struct Case {
        float moved, zoom;
    };
    for (const Case& c : {Case{27.6f, 28}, {24.5f, 24}, {25.5f, 26}, {20.2f, 20}}) {
        SCOPED_TRACE(c.moved);
        changed.clear();
        applied = 0;
        MapZoomSlider::slider->SetValue(c.moved);  // as a drag does
        EXPECT_FLOAT_EQ(MapZoomSlider::slider->Value(), c.zoom);
        EXPECT_FLOAT_EQ(scene::FixedWorldCamera::targetWorldUnits, c.zoom);
        EXPECT_EQ(changed, std::vector<float>{c.zoom}) << "the snap must not echo";
        EXPECT_EQ(applied, 1);
        EXPECT_FLOAT_EQ(s.settings.GetFloat(MapZoomSlider::ZoomPrefKey, 0), c.zoom);
    }
    // the settings window's values are clamped the same way
    MapZoomSlider::SetZoom(41);
    EXPECT_FLOAT_EQ(MapZoomSlider::slider->Value(), 30);
}

TEST(MapZoomSliderTest, WithoutASliderAZoomStillAppliesStoresAndAnnounces) {
    MapHudScene s;
    std::vector<float> changed;
    MapZoomSlider::AddZoomChangedListener([&](float z) { changed.push_back(z); });
    MapZoomSlider::SetZoom(22.5f);
    EXPECT_FLOAT_EQ(scene::FixedWorldCamera::targetWorldUnits, 22);
    EXPECT_FLOAT_EQ(s.settings.GetFloat(MapZoomSlider::ZoomPrefKey, 0), 22);
    EXPECT_EQ(changed, std::vector<float>{22});
}

TEST(MapZoomSliderTest, HiddenByTheSettingAtOnceAndAfterARestart) {
    {
        MapHudScene s;
        auto& unit = s.AddUnit<MapZoomSlider>();
        EXPECT_EQ(unit.container->Style().GetDisplay(), ui::DisplayStyle::Flex);
        MapZoomSlider::SetShownOnMap(false);
        EXPECT_EQ(unit.container->Style().GetDisplay(), ui::DisplayStyle::None);
        EXPECT_EQ(s.settings.GetInt(MapZoomSlider::ShowOnMapPrefKey, 1), 0);
        EXPECT_FALSE(MapZoomSlider::IsShownOnMap());
    }
    MapHudScene restarted;
    restarted.settings.SetInt(MapZoomSlider::ShowOnMapPrefKey, 0);
    auto& again = restarted.AddUnit<MapZoomSlider>();
    EXPECT_EQ(again.container->Style().GetDisplay(), ui::DisplayStyle::None);
}

TEST(MapZoomSliderTest, ADestroyedSliderIsForgottenAndAnOwnedListenerGoesWithItsOwner) {
    MapHudScene s;
    auto& unit = s.AddUnit<MapZoomSlider>();
    auto& listenerOwner = s.scene.CreateObject("Settings window").AddComponent<engine::Component>();
    int heard = 0;
    MapZoomSlider::AddZoomChangedListener(&listenerOwner, [&](float) { ++heard; });
    s.scene.Destroy(&unit);
    s.scene.Destroy(&listenerOwner);
    s.Frames();
    EXPECT_EQ(MapZoomSlider::instance, nullptr);
    EXPECT_EQ(MapZoomSlider::slider, nullptr);
    MapZoomSlider::SetZoom(23);
    EXPECT_EQ(heard, 0);
}

}  // namespace
