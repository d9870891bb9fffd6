#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "hud/MapScroll.h"
#include "hud/Quest.h"
#include "scene/CordsTarget.h"
#include "scene/MapState.h"
#include "ui/controls/Label.h"

namespace {

using hud::MapScroll;
using hud::Quest;
using hudtest::HudWorld;

TEST(QuestTest, RowCodesReadInEitherCaseAndEveryOtherTextIsNoRow) {
    for (int row = 0; row <= 675; ++row) ASSERT_EQ(MapScroll::ParseRowCode(MapScroll::FormatRowCode(row)), row);
    struct Case {
        const char* code;
        int row;
    } cases[] = {
        {"AA", 0}, {"AB", 1}, {"ab", 1}, {"aB", 1}, {"BA", 26}, {"ZZ", 675},
        {"", -1},  {"A", -1}, {"ABC", -1}, {"\xc3\xa9", -1},  // one character of two bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MapScroll::ParseRowCode(c.code), c.row);
    }
    EXPECT_EQ(MapScroll::FormatRowCode(51), "BZ");
}

TEST(QuestTest, ACellKeyNamesAWorldPointAndAnyOtherKeyNone) {
    struct Case {
        const char* key;
        std::optional<engine::Vec2> at;  // on a map of side 100
    } cases[] = {
        {"[12 AB]", engine::Vec2{-38, 49}},
        {"[12 ab]", engine::Vec2{-38, 49}},
        {"[0 AA]", engine::Vec2{-50, 50}},
        {"[99 DV]", engine::Vec2{49, -49}},
        {"[12 AB north]", engine::Vec2{-38, 49}},
        {"Sink 3 ships", std::nullopt},
        {"[12]", std::nullopt},
        {"[x AB]", std::nullopt},
        {"[12x AB]", std::nullopt},
        {"[12 A]", std::nullopt},
        {"[12 ABC]", std::nullopt},
        {"[12  AB]", std::nullopt},  // the second part is empty
        {"[12 A1]", std::nullopt},   // a code below the first row
        {"[99999999999 AB]", std::nullopt},
        {"[]", std::nullopt},
        {"[", std::nullopt},
        {"12 AB]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto at = Quest::CellTarget(c.key, 100);
        ASSERT_EQ(at.has_value(), c.at.has_value());
        if (at) {
            EXPECT_EQ(*at, *c.at);
        }
    }
}

struct QuestScene : HudWorld {
    Quest* unit = nullptr;
    scene::MapEntity* me = nullptr;
    QuestScene() {
        unit = &AddUnit<Quest>();
        unit->actionsNetwork = actions;
        me = &AddLocal();
    }
    void Quests(const std::vector<std::pair<std::string, std::string>>& entries) {
        Patch(*me, "quests", [&](network::PlayerSchema& r) {
            r.quests.emplace();
            for (const auto& [key, value] : entries) r.quests->Append(key, value);
        });
    }
    std::optional<engine::Vec2> Marker() {
        Frames();  // a removed marker goes at the end of the frame
        engine::SceneObject* marker = scene::CordsTarget::instance.Get();
        if (!marker) return std::nullopt;
        int markers = 0;
        for (const auto& root : scene.Roots()) markers += root->Name() == marker->Name() ? 1 : 0;
        EXPECT_EQ(markers, 1) << "one marker at most";
        return marker->transform.Position();
    }
    bool Shown() const { return unit->questBox->Style().GetVisibility() == ui::Visibility::Visible; }
};

TEST(QuestTest, TheLinesShowAsSentAndTheMarkerStandsOnTheFirstCellStillToReach) {
    QuestScene s;
    EXPECT_FALSE(s.Shown());
    s.Quests({{"Sink ships", "3/10"}, {"[12 AB]", "0/1"}, {"[5 AC]", "0/1"}, {"[7 ??]", "0/1"}});
    EXPECT_EQ(s.unit->questText->Text(),
              "Sink ships: <color=yellow><b>3/10</b></color>\n"
              "[12 AB]: <color=yellow><b>0/1</b></color>\n"
              "[5 AC]: <color=yellow><b>0/1</b></color>\n"
              "[7 ??]: <color=yellow><b>0/1</b></color>\n");
    EXPECT_TRUE(s.Shown());
    EXPECT_EQ(s.Marker(), (engine::Vec2{-38, 49}));

    s.Render();
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-quest", &file));
    ui::Rect box = s.unit->questBox->WorldBound();
    EXPECT_NEAR(box.x + box.width, hudtest::HudScene::kWidth - 50, 0.5f) << file;
    EXPECT_NEAR(box.y, 380, 0.5f);

    // the first cell reached: the marker moves on to the next; a map of another size places it anew
    scene::MapState::gridSize = 60;
    s.Quests({{"Sink ships", "3/10"}, {"[12 AB]", "1/1"}, {"[5 AC]", "0/1"}});
    EXPECT_EQ(s.Marker(), (engine::Vec2{-25, 28}));
    s.Quests({{"[12 AB]", "1/1"}, {"[7 ??]", "0/1"}});
    EXPECT_EQ(s.Marker(), std::nullopt) << "a key with a bad code places no marker";
    EXPECT_EQ(s.unit->questText->Text(),
              "[12 AB]: <color=yellow><b>1/1</b></color>\n[7 ??]: <color=yellow><b>0/1</b></color>\n");

    s.Quests({{"[5 AC]", "0/1"}});
    ASSERT_TRUE(s.Marker());
    s.Quests({});
    EXPECT_EQ(s.Marker(), std::nullopt);
    EXPECT_FALSE(s.Shown());
}

}  // namespace
