#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "network/records/DataSkills.h"
#include "network/records/SkillsResponse.h"
#include "portal/PiratePortalWindow.h"
#include "ui/StyleTypes.h"

namespace engine {
struct Sprite;
}
namespace ui {
class Label;
class PointerOverEvent;
}  // namespace ui
namespace uikit {
class SpriteAtlas;
}

namespace portal {

// The skill trees of the cannons, the harpoons and the ship: columns of skill nodes by tree level joined by
// connectors, each node with the player's level and a "+" that learns the next one for a crystal, a tooltip
// with the effect now and next and the unmet requirements up the chain of parents, the crystals left and a
// reset. The server decides every rule; the page shows and forwards.
class PiratePortalSkills : public PiratePortalPage<PiratePortalSkills> {
public:
    using Skills = network::Dictionary<network::DataSkills>;
    using Levels = network::Dictionary<std::int32_t>;

    static constexpr const char* kCannons = "offenseCannons";
    static constexpr const char* kHarpoons = "offenseHarpoons";
    static constexpr const char* kShip = "deffense";

    // The window's tabs, in the order of the categories.
    struct WindowState {
        PiratePortalSkills* page = nullptr;
        std::array<ui::Button*, 3> tabs{};

        void OnTabClick(int index);
    };
    // One node's skill: its tooltip and its "+".
    struct SkillNode {
        PiratePortalSkills* page = nullptr;
        network::DataSkills skill;

        void OnPointerOver(const ui::PointerOverEvent& event);
        void OnUpgradeClick();
    };
    // Whether an entry lies on the level being laid out.
    struct TreeLevelFilter {
        std::int64_t level = 0;

        bool operator()(const Skills::value_type& entry) const { return entry.second.treeLevel == level; }
    };
    // Whether an entry is the parent of the skill whose requirements are sought.
    struct ParentLookup {
        const network::DataSkills* child = nullptr;

        bool operator()(const Skills::value_type& entry) const {
            return child && child->parentId && entry.second.id == child->parentId;
        }
    };
    // One connector between two tree levels: its rotation in degrees, offsets in pixels and horizontal scale.
    struct Link {
        float angle = 0, y = 0, x = 0, scaleX = 1;
        bool operator==(const Link&) const = default;
    };

    static const std::array<const char*, 3> kCategories;

    // The connectors from a level of countHere nodes to the next of countNext; nextHangsFromLast tells, for
    // two nodes above one, whether the lower node is its parent.
    static std::vector<Link> LinksBetween(std::size_t countHere, std::size_t countNext, bool nextHangsFromLast);

    float nodeSize = 116;
    std::string currentCategory = kCannons;
    std::shared_ptr<uikit::SpriteAtlas> skillsAtlas;
    ui::Background linkBackground;
    ui::Element* root = nullptr;
    std::shared_ptr<ui::Element> tooltip;
    std::shared_ptr<ui::Label> crystalsText;
    Skills skills;
    Levels playerSkills;

    void Awake() override;
    // Loads a category's tree; a tree of the category shown before that is still on its way is dropped.
    void LoadCategory(const std::string& category);
    engine::RoutineScheduler::Id FetchSkills(const std::string& category,
                                             std::function<void(network::SkillsResponse)> callback);
    void UpgradeSkill(const std::string& id);
    void ResetSkills();
    void OnSkillsLoaded(network::SkillsResponse reply);
    std::shared_ptr<ui::Element> BuildTree();
    std::shared_ptr<ui::Element> BuildSkillNode(const network::DataSkills& skill, float level, float x, float y);
    std::shared_ptr<ui::Element> BuildLink(float angle, float y, float x, float scaleX);
    std::shared_ptr<ui::Element> BuildTooltip(const network::DataSkills& skill, const ui::PointerOverEvent& event);
    void HideTooltip();
    // The missing levels up the chain of parents, the nearest first, one a line; each skill is looked at once,
    // so a loop in the server's parents ends.
    std::string BuildRequirementsText(const std::string& id) const;
    std::shared_ptr<ui::Element> BuildFooter();
    // The player's level of a skill key, or a counter ("crystals", "usedCrystals"); 0 when the reply has none.
    int LevelOf(const std::string& key) const;

protected:
    void BuildPage() override;

private:
    void OnUpgraded();
    void OnReset(const std::string& reply);
    std::string RequirementsOf(const std::string& id, std::set<std::string>& visited) const;
    // The node picture of a skill id, looked up once per id: a picture the atlas lacks is the placeholder,
    // warned about once.
    std::shared_ptr<engine::Sprite> NodeSprite(const std::string& id);

    std::map<std::string, std::shared_ptr<engine::Sprite>> nodeSprites;

    engine::RoutineScheduler::Id loadRequest = 0;
};

}  // namespace portal
