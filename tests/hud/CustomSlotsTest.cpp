// The quick-slot bar: the slots read from the account record and saved to the server after every change made
// on the device, drags between slots, keys and taps that use the items, and the fold.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ControlPanelScene.h"
#include "hud/CustomSlots.h"
#include "hud/CustomSlotsFoldAnimation.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace {

using hud::CustomSlots;
using hudtest::ControlPanelScene;
using scene::MapEntity;
using Strings = std::vector<std::string>;

struct SlotsScene : ControlPanelScene {
    explicit SlotsScene(const char* stored, bool unfolded = true)
        : ControlPanelScene(Profile(stored, unfolded)) {
        Step(2);
    }
    // the account record is there before the bar wakes, as after the session's first fetch
    static Options Profile(const char* stored, bool unfolded) {
        if (stored)
            world::WebSocketConnection::me.customSlotsJson = std::string(stored);
        else
            world::WebSocketConnection::me.customSlotsJson.reset();
        return Options{.slotsUnfolded = unfolded};
    }
    ui::Element& Slot(int i) { return *CustomSlots::slots->Q("CustomSlot_" + std::to_string(i)); }
    // What the last "update_custom_slots" stored.
    std::string Saved() const {
        for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
            auto message = nlohmann::json::parse(*it);
            if (message["name"] == "update_custom_slots") return message["args"]["json"];
        }
        return "(nothing saved)";
    }
};

Strings Keys() { return CustomSlots::slotKeys; }
Strings With(std::initializer_list<std::pair<int, const char*>> filled) {
    Strings keys(CustomSlots::SlotCount);
    for (const auto& [i, key] : filled) keys[i] = key;
    return keys;
}

TEST(CustomSlotsTest, TheStoredTextFillsTheSlotsItCanNameAndNothingElse) {
    struct Case {
        const char* name;
        const char* stored;
        Strings keys;
    };
    const Case cases[] = {
        {"a full record", R"({"0":"cannonball_1","1":"","2":"special_1","3":"","4":"","5":"","6":"","7":"","8":"harpoon_1"})",
         With({{0, "cannonball_1"}, {2, "special_1"}, {8, "harpoon_1"}})},
        {"names out of range or not numbers", R"({"2":"special_1","9":"harpoon_1","x":"cannonball_1","-1":"a"})",
         With({{2, "special_1"}})},
        {"null is empty", R"({"3":null,"4":"special_7"})", With({{4, "special_7"}})},
        {"a value that is no text ends the reading", R"({"1":"special_1","2":5,"3":"special_7"})", With({{1, "special_1"}})},
        {"no JSON", "{\"1\":\"special_1\"", With({})},
        {"an array", "[]", With({})},
        {"empty", "", With({})},
        {"absent", nullptr, With({})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotsScene s(c.stored);
        EXPECT_EQ(Keys(), c.keys);
        EXPECT_TRUE(s.texts.empty()) << "reading sends nothing";
    }
}

TEST(CustomSlotsTest, MovesSwapClearAndSaveAndAnEmptySlotDoesNotMove) {
    SlotsScene s(R"({"3":"special_1","5":"cannonball_1"})");
    s.Drag(ControlPanelScene::Centre(s.Slot(3)), ControlPanelScene::Centre(s.Slot(5)));
    EXPECT_EQ(Keys(), With({{3, "cannonball_1"}, {5, "special_1"}}));
    EXPECT_EQ(s.Saved(), R"({"0":"","1":"","2":"","3":"cannonball_1","4":"","5":"special_1","6":"","7":"","8":""})");

    s.ClearSent();
    s.Drag(ControlPanelScene::Centre(s.Slot(0)), ControlPanelScene::Centre(s.Slot(5)));
    s.Drag(ControlPanelScene::Centre(s.Slot(3)), ControlPanelScene::Centre(s.Slot(3)) + ui::Vec2{12, 12});
    EXPECT_TRUE(s.texts.empty()) << "an empty slot and a move onto itself change nothing";

    // onto the bar's padding, then outside the bar: cleared
    ui::Rect bar = CustomSlots::slots->WorldBound();
    s.Drag(ControlPanelScene::Centre(s.Slot(3)), {bar.x + bar.width - 3, bar.y + 3});
    EXPECT_EQ(Keys(), With({{5, "special_1"}}));
    s.Drag(ControlPanelScene::Centre(s.Slot(5)), {20, 20});
    EXPECT_EQ(Keys(), With({}));
    EXPECT_EQ(s.Saved(), "{}") << "emptying the last slot stores the empty object";
    EXPECT_EQ(s.Commands(), (Strings{"update_custom_slots", "update_custom_slots"}));
}

TEST(CustomSlotsTest, SavedSlotsComeBackFromTheNextAccountRecord) {
    std::string stored;
    {
        SlotsScene s(nullptr);
        CustomSlots::AssignItemAtPointer("harpoon_1", ControlPanelScene::Centre(s.Slot(6)));
        CustomSlots::AssignItemAtPointer("", ControlPanelScene::Centre(s.Slot(1)));
        CustomSlots::AssignItemAtPointer("special_1", {5, 5});
        stored = s.Saved();
        EXPECT_EQ(s.Commands(), Strings{"update_custom_slots"});
    }
    SlotsScene restarted(stored.c_str());
    EXPECT_EQ(Keys(), With({{6, "harpoon_1"}}));
    // a profile reload replaces the slots and sends nothing
    world::WebSocketConnection::me.customSlotsJson = R"({"0":"special_7"})";
    world::WebSocketConnection::profileLoaded.Raise();
    EXPECT_EQ(Keys(), With({{0, "special_7"}}));
    EXPECT_TRUE(restarted.texts.empty());
}

TEST(CustomSlotsTest, TapsAndKeysUseTheSlotsItem) {
    SlotsScene s(R"({"0":"special_1","1":"cannonball_2","2":"harpoon_1","3":"treasure_map"})");
    s.Tap(ControlPanelScene::Centre(s.Slot(0)));
    s.Key(SDLK_2);
    s.Key(SDLK_KP_3);  // the third binding of the numpad action: slot 2
    s.Key(SDLK_4);     // a key of no known kind
    s.Key(SDLK_9);     // an empty slot
    ASSERT_EQ(s.texts.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(s.texts[0]), nlohmann::json::parse(R"({"name":"activate_special","args":{"id":"special_1"}})"));
    EXPECT_EQ(nlohmann::json::parse(s.texts[1]), nlohmann::json::parse(R"({"name":"set_cannonball_item","args":{"item":"cannonball_2"}})"));
    EXPECT_EQ(nlohmann::json::parse(s.texts[2]), nlohmann::json::parse(R"({"name":"set_harpoon_item","args":{"item":"harpoon_1"}})"));
}

TEST(CustomSlotsTest, TheCountsAndCooldownsFollowTheLocalShip) {
    SlotsScene s(R"({"0":"special_1","4":"harpoon_1"})");
    auto count = [&](int i) { return dynamic_cast<ui::Label*>(s.Slot(i).Q("CustomSlotText_" + std::to_string(i))); };
    ASSERT_NE(count(0), nullptr);
    EXPECT_EQ(count(0)->Style().GetVisibility(), ui::Visibility::Visible);
    EXPECT_EQ(count(1)->Style().GetVisibility(), ui::Visibility::Hidden);
    MapEntity& ship = s.AddLocal();
    s.Patch(ship, "items", [](auto& r) { r.items = ControlPanelScene::Dict<std::int64_t>({{"special_1", 1250}}); });
    s.Step(8);  // the next 100-ms refresh
    EXPECT_EQ(count(0)->Text(), "1 250");
    EXPECT_EQ(count(4)->Text(), "0");
    // without the ship the last values stay
    s.players->Reset();
    s.Step(8);
    EXPECT_EQ(count(0)->Text(), "1 250");
}

// The bar's width while folding or unfolding, at the panel's clock.
struct FoldScene : SlotsScene {
    explicit FoldScene(bool unfolded) : SlotsScene(R"({"0":"special_1"})", unfolded) {}
    ui::Button& FoldButton() { return *dynamic_cast<ui::Button*>(CustomSlots::slots->ChildAt(0)); }
    float Width() { return CustomSlots::slots->Layout().width; }
    void Click() { Tap(Centre(FoldButton())); }
};

TEST(CustomSlotsTest, FoldingEasesTheBarDownToItsButtonAndTheChoiceSurvivesARestart) {
    FoldScene s(true);
    const float start = s.Width();
    ASSERT_GT(start, 600);
    EXPECT_EQ(s.FoldButton().Text(), "-");
    s.Click();
    EXPECT_EQ(s.FoldButton().Text(), "+");
    EXPECT_EQ(s.settings.GetInt(CustomSlots::kVisibleKey, -1), 0);
    // t = 0.25 s of 0.45 s: e = 1 - (1 - t / 0.45)^3
    struct Case {
        int frames;  // 16 ms each
        double seconds;
    };
    double elapsed = 0;
    for (const Case& c : {Case{8, 0.128}, Case{8, 0.256}, Case{8, 0.384}}) {
        s.Step(c.frames);
        elapsed = c.seconds;
        const float e = hud::CustomSlotsFoldAnimation::Ease(elapsed / 0.45);
        SCOPED_TRACE(elapsed);
        EXPECT_NEAR(s.Width(), start + e * (40 - start), 24);  // within one step of the easing
        EXPECT_NEAR(s.Slot(4).Style().GetOpacity().value_or(1), 1 - e, 0.1f);
    }
    s.Step(10);
    EXPECT_EQ(s.Slot(0).Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_EQ(CustomSlots::slots->Style().GetWidth(), ui::Length::Auto());
    EXPECT_LT(s.Width(), 60) << "the fold button alone";

    FoldScene restarted(false);
    EXPECT_EQ(restarted.FoldButton().Text(), "+");
    EXPECT_EQ(restarted.Slot(0).Style().GetDisplay(), ui::DisplayStyle::None);
}

TEST(CustomSlotsTest, TheEasingIsCubicOutAndClamped) {
    struct Case {
        double t;
        float e;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.5, 0.875f}, Case{1, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(hud::CustomSlotsFoldAnimation::Ease(c.t), c.e);
    }
}

TEST(CustomSlotsTest, ASecondFoldTakesOverFromTheFirst) {
    FoldScene s(true);
    s.Click();   // folding
    s.Step(10);  // 160 ms in
    s.Click();   // unfold at once
    s.Step(20);  // past the end of the first fold, before the end of the second
    for (int i = 0; i < CustomSlots::SlotCount; ++i)
        EXPECT_EQ(s.Slot(i).Style().GetDisplay(), ui::DisplayStyle::Flex) << "the older fold's end hid slot " << i;
    s.Step(20);  // well past both ends
    EXPECT_EQ(s.FoldButton().Text(), "-");
    EXPECT_EQ(s.settings.GetInt(CustomSlots::kVisibleKey, -1), 1);
    // the older fold would have hidden the slots at its end
    for (int i = 0; i < CustomSlots::SlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Slot(i).Style().GetDisplay(), ui::DisplayStyle::Flex);
        EXPECT_EQ(s.Slot(i).Style().GetOpacity(), 1.0f);
    }
    EXPECT_EQ(CustomSlots::slots->Style().GetWidth(), ui::Length::Percent(100));
}

}  // namespace
