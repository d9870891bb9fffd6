#include <gtest/gtest.h>

#include "PortalTestScene.h"
#include "portal/PiratePortalButtons.h"
#include "portal/PiratePortalSkills.h"
#include "ui/controls/Button.h"
#include "uikit/SpriteImageSource.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using portal::PiratePortalSkills;

// One skill of a reply; the key is its id.
struct SkillSpec {
    const char* id;
    int treeLevel;
    const char* parentId = nullptr;
    int requireCount = 0;
};

// A skills reply in the order given: keys are written as sent, so the tree can be laid out by them.
devserver::HttpReply SkillsReply(const std::vector<SkillSpec>& specs, const ordered_json& levels = ordered_json::object()) {
    ordered_json skills = ordered_json::object(), player = levels;
    for (const auto& s : specs) {
        skills[s.id] = {{"id", s.id},
                        {"name", std::string("Skill ") + s.id},
                        {"description", "About " + std::string(s.id)},
                        {"treeLevel", s.treeLevel},
                        {"parentId", s.parentId ? ordered_json(s.parentId) : ordered_json()},
                        {"requireCount", s.requireCount},
                        {"maxLevel", 5},
                        {"upgradeValue", 1.5},
                        {"isPercent", true}};
        if (!player.contains(s.id)) player[s.id] = 0;
    }
    if (!player.contains("crystals")) player["crystals"] = 2;
    if (!player.contains("usedCrystals")) player["usedCrystals"] = 0;
    ordered_json body = {{"tag", "ok"}, {"message", {{"skills", skills}, {"playerSkills", player}}}};
    return {200, body.dump()};
}

class SkillsTest : public portaltest::PortalTest {
protected:
    PiratePortalSkills& OpenLoaded() {
        auto& page = Get<PiratePortalSkills>();
        const std::size_t before = server.Records("request").size();
        PiratePortalSkills::Open();
        EXPECT_TRUE(RunUntil([&] { return server.Records("request").size() > before && page.body->ChildCount() == 2; }));
        return page;
    }
    // Waits until the tree of the latest reply is shown after the action.
    void ReloadAfter(PiratePortalSkills& page, const std::function<void()>& action) {
        // a new tree may take the old one's address: the old one is marked instead
        if (page.body->ChildCount()) page.body->ChildAt(0)->AddClass("shown-before");
        action();
        EXPECT_TRUE(RunUntil(
            [&] { return page.body->ChildCount() == 2 && !page.body->ChildAt(0)->HasClass("shown-before"); }));
    }
    static ui::Element& Tree(PiratePortalSkills& page) { return *page.body->ChildAt(0); }
    static ui::Element& Footer(PiratePortalSkills& page) { return *page.body->ChildAt(1); }
    // The nodes of each column; spacers have no children.
    static std::vector<std::vector<ui::Element*>> Columns(PiratePortalSkills& page) {
        std::vector<std::vector<ui::Element*>> columns;
        ui::Element& tree = Tree(page);
        for (int i = 0; i < tree.ChildCount(); i += 2) {
            std::vector<ui::Element*> nodes;
            for (int j = 0; j < tree.ChildAt(i)->ChildCount(); ++j)
                if (tree.ChildAt(i)->ChildAt(j)->ChildCount() > 0) nodes.push_back(tree.ChildAt(i)->ChildAt(j));
            columns.push_back(nodes);
        }
        return columns;
    }
    static std::vector<std::size_t> Shape(PiratePortalSkills& page) {
        std::vector<std::size_t> counts;
        for (const auto& column : Columns(page)) counts.push_back(column.size());
        return counts;
    }
    static std::string LevelText(ui::Element* node) { return node->QueryAll<ui::Label>()[0]->Text(); }
    static ui::Button* Plus(ui::Element* node) { return node->Q<ui::Button>(); }
    // The texts of the shown tooltip, or none.
    static std::vector<std::string> TooltipTexts(PiratePortalSkills& page) {
        std::vector<std::string> texts;
        if (!page.tooltip) return texts;
        for (auto* label : page.tooltip->QueryAll<ui::Label>()) texts.push_back(label->Text());
        return texts;
    }
    void Hover(const ui::Element& element) {
        Pages().UpdateLayout();
        ui::Rect r = element.WorldBound();
        Pages().PointerMove({ui::kMousePointerId, {r.x + r.width / 2, r.y + r.height / 4}});
        Pages().Update();
    }
};

// The column a skill's node is in and its place there, by the fixture's written order.
ui::Element* Node(const std::vector<std::vector<ui::Element*>>& columns, std::size_t column, std::size_t index) {
    return column < columns.size() && index < columns[column].size() ? columns[column][index] : nullptr;
}

TEST_F(SkillsTest, APlayerLearnsASkillWithACrystalAndResetsThemAll) {
    ui::Element* row = portal::PiratePortalButtons::eventsButton->Parent();
    auto& page = Get<PiratePortalSkills>();
    Click(Bar(), *FindText(*row, "SKILLS"));
    ASSERT_TRUE(RunUntil([&] { return page.body->ChildCount() == 2; }));
    EXPECT_EQ(Requests("/skills")[0]["query"], (json{{"category", "offenseCannons"}}));
    // damage; range and accuracy; reload; count and critical hits, as the fixture writes them
    EXPECT_EQ(Shape(page), (std::vector<std::size_t>{1, 2, 1, 2}));
    auto columns = Columns(page);
    EXPECT_EQ(LevelText(Node(columns, 0, 0)), "0 / 5");
    EXPECT_EQ(LevelText(Node(columns, 1, 0)), "0 / 3");
    EXPECT_EQ(page.crystalsText->Text(), "6");
    EXPECT_NE(FindText(Footer(page), " 0"), nullptr);

    // a refused upgrade says why and leaves the tree
    ui::Element* tree = &Tree(page);
    Click(Pages(), *Plus(Node(columns, 1, 0)));
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertTitle(), "Alert");
    EXPECT_EQ(AlertMessage(), "Learn Heavy shot to level 2 first.");
    RunFor(0.2);
    EXPECT_EQ(&Tree(page), tree);
    alert->Close();

    ReloadAfter(page, [&] { Click(Pages(), *Plus(Node(columns, 0, 0))); });
    EXPECT_EQ(Requests("/skills/upgrade").back()["form"], (json{{"id", "offenseCannonDamage"}}));
    EXPECT_FALSE(AlertShown()) << "a learned skill says nothing";
    columns = Columns(page);
    EXPECT_EQ(LevelText(Node(columns, 0, 0)), "1 / 5");
    EXPECT_EQ(page.crystalsText->Text(), "5");
    EXPECT_NE(FindText(Footer(page), " 1"), nullptr);
    int learned = -1;
    world->Inspect([&](devserver::World& w) { learned = w.Progression().levels.at("offenseCannonDamage"); });
    EXPECT_EQ(learned, 1);
    Shot("portal_skills");

    // the ship's tree, then closing and opening again shows it again
    ui::Button* ship = nullptr;
    for (auto* b : page.header->QueryAll<ui::Button>())
        if (b->Text() == "Ship <size=17>(deffense)</size>") ship = b;
    ASSERT_NE(ship, nullptr);
    ReloadAfter(page, [&] { Click(Pages(), *ship); });
    EXPECT_EQ(Shape(page), (std::vector<std::size_t>{2, 1, 2}));
    page.Close();
    EXPECT_FALSE(page.Enabled());
    OpenLoaded();
    EXPECT_EQ(Requests("/skills").back()["query"], (json{{"category", "deffense"}}));
    EXPECT_EQ(Shape(page), (std::vector<std::size_t>{2, 1, 2}));
    EXPECT_EQ(page.crystalsText->Text(), "5");

    // reset: no question asked, the tree reloads and the server's answer shows
    ReloadAfter(page, [&] { Click(Pages(), *Footer(page).Q<ui::Button>()); });
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertMessage(), "1 crystals are back to spend.");
    EXPECT_EQ(page.crystalsText->Text(), "6");
}

TEST_F(SkillsTest, ConnectorsFollowTheNodeCountsOfTwoNeighbouringLevels) {
    using Link = PiratePortalSkills::Link;
    struct Case {
        const char* name;
        std::vector<SkillSpec> skills;
        std::vector<std::size_t> shape;
        std::vector<Link> firstLinks;  // between levels 0 and 1
    };
    const Case cases[] = {
        {"one to one", {{"a", 0}, {"b", 1, "a"}}, {1, 1}, {{0, 0, 0, 1}}},
        {"one to two", {{"a", 0}, {"b", 1, "a"}, {"c", 1, "a"}}, {1, 2}, {{-20, -10, -5, 1.09f}, {20, 10, 0, 1.09f}}},
        // the keys as sent: "zeta" comes first, so "alpha" is the lower node
        {"two to one, from the upper", {{"zeta", 0}, {"alpha", 0}, {"c", 1, "zeta"}}, {2, 1}, {{15, -86, -5, 1.09f}}},
        {"two to one, from the lower", {{"zeta", 0}, {"alpha", 0}, {"c", 1, "alpha"}}, {2, 1}, {{-15, 86, -5, 1.09f}}},
        {"two to two", {{"a", 0}, {"b", 0}, {"c", 1, "a"}, {"d", 1, "b"}}, {2, 2}, {{0, 110, 0, 1}, {0, -110, 0, 1}}},
        {"three to one", {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 1, "a"}}, {3, 1}, {}},
        {"a gap", {{"a", 0}, {"b", 2, "a"}}, {1, 0, 1}, {}},
        // a level number far out costs one empty column, not a column per number
        {"a far level", {{"a", 0}, {"b", 2000000000, "a"}}, {1, 0, 1}, {}},
        {"no skills", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply("/skills", SkillsReply(c.skills));
        auto& page = OpenLoaded();
        EXPECT_EQ(Shape(page), c.shape);
        ASSERT_EQ(Footer(page).ChildCount(), 4) << "the footer comes with every tree";
        if (c.shape.size() < 1) continue;
        ui::Element* links = Tree(page).ChildAt(1);
        std::vector<Link> built;
        for (int i = 0; i < links->ChildCount(); ++i) {
            const auto& s = links->ChildAt(i)->Style();
            const ui::Translate at = s.GetTranslate().value_or(ui::Translate{});
            built.push_back({s.GetRotate().value_or(0), at.y.value, at.x.value, s.GetScale().value_or(ui::Scale{}).value.x});
            EXPECT_EQ(s.GetWidth(), ui::Length::Px(220));
        }
        EXPECT_EQ(built, c.firstLinks);
        // the spacers between the nodes of a column
        ui::Element* first = Tree(page).ChildAt(0);
        EXPECT_EQ(first->ChildCount(), static_cast<int>(c.shape[0] * 2 - (c.shape[0] ? 1 : 0)));
        page.Close();
    }
}

TEST_F(SkillsTest, RequirementsNameTheMissingLevelsFromTheNearestAncestorUp) {
    struct Case {
        const char* name;
        std::vector<SkillSpec> skills;
        ordered_json levels;
        const char* of;
        const char* text;
    };
    // "leaf" needs "mid" at 2, which needs "root" at 3
    const std::vector<SkillSpec> chain = {{"root", 0}, {"mid", 1, "root", 3}, {"leaf", 2, "mid", 2}};
    const Case cases[] = {
        {"nothing learned", chain, {}, "leaf", "Skill mid (2x)\nSkill root (3x)"},
        {"parent at 1 of 2", chain, {{"mid", 1}, {"root", 3}}, "leaf", "Skill mid (1x)"},
        {"met parent, short grandparent", chain, {{"mid", 2}, {"root", 1}}, "leaf", "Skill root (2x)"},
        {"all met", chain, {{"mid", 2}, {"root", 3}}, "leaf", ""},
        {"a root", chain, {}, "root", ""},
        {"a parent the reply lacks", {{"lone", 1, "ghost", 2}}, {}, "lone", ""},
        // the server's data may loop: each skill is looked at once
        {"a loop", {{"a", 0, "b", 1}, {"b", 1, "a", 1}}, {}, "a", "Skill b (1x)\nSkill a (1x)"},
        {"its own parent", {{"a", 0, "a", 2}}, {{"a", 1}}, "a", "Skill a (1x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply("/skills", SkillsReply(c.skills, c.levels.is_null() ? ordered_json::object() : c.levels));
        auto& page = OpenLoaded();
        EXPECT_EQ(page.BuildRequirementsText(c.of), c.text);
        page.Close();
    }
}

TEST_F(SkillsTest, HoveringANodeShowsItsEffectNowAndNextAndWhatItStillNeeds) {
    server.SetReply("/skills", SkillsReply({{"root", 0}, {"mid", 1, "root", 3}}, {{"root", 1}, {"mid", 2}}));
    auto& page = OpenLoaded();
    auto columns = Columns(page);
    // a skill the atlas has no picture for shows the placeholder
    const auto& background = Node(columns, 1, 0)->Style().GetBackgroundImage();
    ASSERT_TRUE(background.has_value());
    auto* source = dynamic_cast<const uikit::SpriteImageSource*>(background->image.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetSprite(), view.Assets().Placeholder());
    Hover(*Node(columns, 1, 0));
    ASSERT_NE(page.tooltip, nullptr);
    EXPECT_EQ(page.tooltip->Parent(), page.root) << "over the whole document";
    EXPECT_EQ(TooltipTexts(page),
              (std::vector<std::string>{"Skill mid", "About mid", "Current level:", " <color=green><b>3%</b></color>",
                                        "Next level:", " <color=green><b>4.5%</b></color>",
                                        "Requirements: \n<color=red>Skill root (2x)</color>"}));
    Shot("portal_skills_tooltip");

    // another node's tooltip replaces it; the root needs nothing
    Hover(*Node(columns, 0, 0));
    ASSERT_NE(page.tooltip, nullptr);
    EXPECT_EQ(TooltipTexts(page).size(), 6u);
    EXPECT_EQ(FindText(*page.root, "About mid"), nullptr);

    // closing takes the tooltip with the window
    page.Close();
    EXPECT_EQ(page.tooltip, nullptr);
    EXPECT_EQ(FindText(*page.root, "About root"), nullptr);
}

TEST_F(SkillsTest, ATabsTreeStillOnItsWayWhenAnotherTabIsChosenIsDropped) {
    auto& page = OpenLoaded();
    auto tab = [&](const std::string& text) {
        for (auto* b : page.header->QueryAll<ui::Button>())
            if (b->Text() == text) return b;
        return static_cast<ui::Button*>(nullptr);
    };
    server.SetDelay("/skills", 0.5);
    Click(Pages(), *tab("Harpoons <size=17>(offense)</size>"));
    ASSERT_TRUE(RunUntil([&] { return Requests("/skills").size() == 2; }));
    server.SetDelay("/skills", 0);
    ReloadAfter(page, [&] { Click(Pages(), *tab("Ship <size=17>(deffense)</size>")); });
    EXPECT_EQ(Shape(page), (std::vector<std::size_t>{2, 1, 2}));
    RunFor(0.8);
    EXPECT_EQ(Shape(page), (std::vector<std::size_t>{2, 1, 2})) << "the harpoons' late tree is not shown";
}

TEST_F(SkillsTest, AFailedLoadLeavesTheTreeShown) {
    auto& page = OpenLoaded();
    ui::Element* tree = &Tree(page);
    server.SetReply("/skills", {500, json{{"tag", "error"}, {"message", "The skills are resting."}}.dump()});
    ui::Button* harpoons = nullptr;
    for (auto* b : page.header->QueryAll<ui::Button>())
        if (b->Text() == "Harpoons <size=17>(offense)</size>") harpoons = b;
    ASSERT_NE(harpoons, nullptr);
    Click(Pages(), *harpoons);
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertMessage(), "The skills are resting.");
    EXPECT_EQ(&Tree(page), tree);
    EXPECT_EQ(page.currentCategory, "offenseHarpoons");
}

}  // namespace
