/*
 * Shows a tree of skills per category, with the player's level on each node, and lets the player
 * upgrade or reset. LoadCategory drives it: opening, tab clicks, upgrades and resets go through
 * it, and OnSkillsLoaded stores the reply and rebuilds the body. The tree, the tooltips and the
 * footer then read the stored skills and playerSkills. At most one tooltip exists; it hangs on the
 * document's root and not in the window, so it has to be removed explicitly when the body is
 * rebuilt or the window closes.
 */
#include "portal/PiratePortalSkills.h"

#include <algorithm>

#include "engine/Resources.h"
#include "portal/PortalAssets.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using network::DataSkills;
using uikit::TextUtils;
using uikit::UIFactory;

namespace {

// The tabs are matched to kCategories by position, so both lists must keep the same order.
constexpr const char* kTabTexts[] = {"Cannons <size=17>(offense)</size>", "Harpoons <size=17>(offense)</size>",
                                     "Ship <size=17>(deffense)</size>"};

std::shared_ptr<ui::Label> AutoWidthText(const std::string& text, float size, bool noTranslate) {
    auto label = UIFactory::CreateText(text, size, ui::FontStyle::Normal, noTranslate);
    label->Style().SetWidth(ui::Length::Auto());
    return label;
}

// "Current level:" and the effect at a level, as a row.
std::shared_ptr<ui::Element> EffectRow(const std::string& label, const DataSkills& skill, float level) {
    auto row = std::make_shared<ui::Element>();
    row->Style().SetFlexDirection(ui::FlexDirection::Row);
    row->Style().SetAlignSelf(ui::Align::FlexStart);
    row->Style().SetMarginBottom(ui::Length::Px(4));
    // The effect grows linearly with the level: an upgrade value of 5 at level 3 shows as 15, with
    // a percent sign if the skill is a percentage. The value carries its own leading space and is
    // exempt from translation, unlike the label.
    const std::string value = " <color=green><b>" + TextUtils::ToPlainString(skill.upgradeValue * level) +
                              (skill.isPercent ? "%" : "") + "</b></color>";
    row->Add(AutoWidthText(label, 22, false));
    row->Add(AutoWidthText(value, 22, true));
    return row;
}

}  // namespace

const std::array<const char*, 3> PiratePortalSkills::kCategories = {kCannons, kHarpoons, kShip};

// Collects what drawing needs later. Without resources the atlas is not loaded here, and without a
// document the root is not set here; NodeSprite and the tooltip methods check for both.
void PiratePortalSkills::Awake() {
    PiratePortalPage::Awake();
    if (engine::Resources* resources = UIFactory::GetResources())
        skillsAtlas = uikit::SpriteAtlas::Load(*resources, "GUI/skills");
    if (auto* document = GetComponent<ui::UIDocument>()) root = &document->RootVisualElement();
    linkBackground = UIFactory::GuiBackground("gui_v2_skills_node_bg");
}

void PiratePortalSkills::BuildPage() {
    // The tab handlers share this state, which keeps it alive and lets a click on one tab repaint
    // the others.
    auto state = std::make_shared<WindowState>();
    state->page = this;
    std::vector<std::shared_ptr<ui::Button>> tabs;
    for (int i = 0; i < 3; ++i) {
        auto tab = UIFactory::CreateButton(kTabTexts[i], 22, false).button;
        state->tabs[static_cast<std::size_t>(i)] = tab.get();
        tab->AddClickHandler([state, i] { state->OnTabClick(i); });
        tabs.push_back(tab);
    }
    UIFactory::SetButtonHighlighted(tabs[0].get(), true);

    // Opening loads currentCategory, the one last passed to LoadCategory, so the choice survives
    // closing the window.
    auto windowHeader = BuildWindow(
        "Skills", "gui_pirate_portal_banner", [this] { LoadCategory(currentCategory); },
        [this] {
            // a tooltip left over the closed window would stay on the document
            HideTooltip();
            OnPageClosed();
        },
        tabs);

    auto box = UIFactory::CreateGlassPanel();
    // The box lies over the header as an absolute element, so it is set to let the pointer pass.
    box->SetPickingMode(ui::PickingMode::Ignore);
    auto& bs = box->Style();
    bs.SetPosition(ui::Position::Absolute);
    bs.SetRight(ui::Length::Px(16));
    bs.SetBottom(ui::Length::Px(72));
    bs.SetWidth(ui::Length::Auto());
    bs.SetAlignItems(ui::Align::Center);
    UIFactory::SetPadding(box.get(), 8);
    bs.SetPaddingLeft(ui::Length::Px(16));
    bs.SetPaddingRight(ui::Length::Px(16));
    // The dots stand in until the first reply brings the number of crystals.
    auto crystals = UIFactory::CreateIconLabel(PortalAssets::IconSprite("gui_icons_crystal"), "...", 21);
    crystals.text->AddClass(UIFactory::kNoTranslateClass);
    crystals.text->Style().SetTextShadow(UIFactory::GetTextShadow());
    // Kept as a member because the label sits in the window header, which outlives each rebuilding
    // of the body.
    crystalsText = crystals.text;
    box->Add(crystals.row);
    windowHeader->Add(box);
}

// Starts loading first and then repaints the tabs, so the highlight moves at once and does not
// wait for the reply.
void PiratePortalSkills::WindowState::OnTabClick(int index) {
    page->LoadCategory(kCategories[static_cast<std::size_t>(index)]);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        UIFactory::SetButtonHighlighted(tabs[i], static_cast<int>(i) == index);
}

void PiratePortalSkills::LoadCategory(const std::string& category) {
    // Reloads pass currentCategory itself, so this can be a self-assignment, which leaves a string
    // unchanged.
    currentCategory = category;
    // a tree still on its way belongs to the tab shown before
    if (loadRequest) StopRoutine(loadRequest);
    loadRequest = FetchSkills(category, [this](network::SkillsResponse reply) {
        // Zero means that no request is running. It is reset before the reply is handled, so that
        // a later load does not try to stop a routine that has already finished.
        loadRequest = 0;
        OnSkillsLoaded(std::move(reply));
    });
}

engine::RoutineScheduler::Id PiratePortalSkills::FetchSkills(const std::string& category,
                                                             std::function<void(network::SkillsResponse)> callback) {
    // the categories are the page's own words
    return Request<network::SkillsResponse>("/skills?category=" + category, std::nullopt, std::move(callback));
}

void PiratePortalSkills::UpgradeSkill(const std::string& id) {
    // The reply's text is dropped. The new level and the remaining crystals come from loading the
    // category again and are not computed here.
    Request<std::string>("/skills/upgrade", network::WebRequest::Form{{"id", id}}, [this](std::string) { OnUpgraded(); });
}

void PiratePortalSkills::ResetSkills() {
    Request<std::string>("/skills/reset", network::WebRequest::Form{}, [this](std::string reply) { OnReset(reply); });
}

void PiratePortalSkills::OnUpgraded() { LoadCategory(currentCategory); }

void PiratePortalSkills::OnReset(const std::string& reply) {
    // The tree is requested again before the server's answer is shown, so the alert does not delay
    // the new levels.
    LoadCategory(currentCategory);
    ShowAlert(reply);
}

// Besides the skill levels, the same list holds the counters "crystals" and "usedCrystals", which
// are read through here too. A key that is not in the list gives 0, so a skill without an entry
// counts as not learned.
int PiratePortalSkills::LevelOf(const std::string& key) const {
    for (const auto& [k, level] : playerSkills)
        if (k == key) return level;
    return 0;
}

void PiratePortalSkills::OnSkillsLoaded(network::SkillsResponse reply) {
    // The tooltip belongs to a node that is about to be cleared, and it is not a child of the
    // body, so clearing the body would leave it standing.
    HideTooltip();
    if (body) body->Clear();
    // Stored before anything is built, because the tree, the footer and the crystal count read
    // these members.
    skills = std::move(reply.skills);
    playerSkills = std::move(reply.playerSkills);
    if (crystalsText) crystalsText->SetText(TextUtils::FormatNumber(LevelOf("crystals")));
    // The crystal count above is updated even without a body, since its label lives in the header.
    if (!body) return;
    body->Add(BuildTree());
    body->Add(BuildFooter());
}

// Picks the connecting lines by how many skills stand in two neighbouring columns. One to one is a
// single level line, one to two fans out, two to two gives a pair of parallel lines. Other
// combinations, such as three skills in a column or an empty one, get no lines.
std::vector<PiratePortalSkills::Link> PiratePortalSkills::LinksBetween(std::size_t countHere, std::size_t countNext,
                                                                      bool nextHangsFromLast) {
    if (countHere == 1 && countNext == 1) return {{0, 0, 0, 1}};
    if (countHere == 1 && countNext == 2) return {{-20, -10, -5, 1.09f}, {20, 10, 0, 1.09f}};
    // Two skills lead to one, but just one line is drawn, from the skill that is its parent. The
    // two variants mirror each other in angle and height.
    if (countHere == 2 && countNext == 1)
        return {nextHangsFromLast ? Link{-15, 86, -5, 1.09f} : Link{15, -86, -5, 1.09f}};
    if (countHere == 2 && countNext == 2) return {{0, 110, 0, 1}, {0, -110, 0, 1}};
    return {};
}

std::shared_ptr<ui::Element> PiratePortalSkills::BuildTree() {
    auto tree = UIFactory::CreatePanel();
    tree->Style().SetAlignItems(ui::Align::Center);
    tree->Style().SetJustifyContent(ui::Justify::Center);
    tree->Style().SetHeight(ui::Length::Percent(100));
    // An empty reply must stop here, as the last element of an empty set is read below.
    if (skills.empty()) return tree;

    std::set<std::int64_t> levels;
    for (const auto& [key, skill] : skills) levels.insert(skill.treeLevel);
    const std::int64_t deepest = *levels.rbegin();
    // The entries are pointers into skills, good while that container is left unchanged, as it is
    // during this method.
    auto entriesOf = [this](std::int64_t level) {
        std::vector<const Skills::value_type*> entries;
        const TreeLevelFilter onLevel{level};
        for (const auto& entry : skills)
            if (onLevel(entry)) entries.push_back(&entry);
        return entries;
    };
    // The last pass looks at the level after the deepest one, finds no skills there and so draws
    // no lines to the right of the last column.
    for (std::int64_t level = 0; level <= deepest; ++level) {
        const auto here = entriesOf(level), next = entriesOf(level + 1);
        auto column = std::make_shared<ui::Element>();
        column->Style().SetFlexDirection(ui::FlexDirection::Column);
        for (std::size_t i = 0; i < here.size(); ++i) {
            column->Add(BuildSkillNode(here[i]->second, static_cast<float>(LevelOf(here[i]->first)), 0, 0));
            // Spacers go between nodes, so none follows the last.
            if (i + 1 == here.size()) continue;
            auto spacer = std::make_shared<ui::Element>();
            spacer->Style().SetWidth(ui::Length::Px(nodeSize * 0.75f));
            spacer->Style().SetHeight(ui::Length::Px(nodeSize * 0.75f));
            column->Add(spacer);
        }
        auto links = std::make_shared<ui::Element>();
        // Matters when the next column holds one skill: it tells whether that skill names the last
        // one here as its parent. The checks in front guard back() and next[0] against empty
        // columns.
        const bool hangsFromLast =
            !here.empty() && next.size() == 1 && next[0]->second.parentId == here.back()->first;
        for (const Link& link : LinksBetween(here.size(), next.size(), hangsFromLast))
            links->Add(BuildLink(link.angle, link.y, link.x, link.scaleX));
        tree->Add(column);
        tree->Add(links);
        // A gap of empty levels draws as nothing: one empty column stands for it, so a far level number in
        // the reply costs no more than a near one.
        if (here.empty()) {
            auto following = levels.upper_bound(level);
            // With skills on levels 0 and 5, level 1 is empty and the next used level is 5. The
            // counter is set to 4, and the loop's own increment brings it to 5.
            if (following != levels.end()) level = *following - 1;
        }
    }
    return tree;
}

std::shared_ptr<ui::Element> PiratePortalSkills::BuildLink(float angle, float y, float x, float scaleX) {
    auto link = std::make_shared<ui::Element>();
    auto& s = link->Style();
    // The slanted lines are scaled by 1.09, which stretches 220 px to about 240 so that they still
    // span the gap between the columns.
    s.SetWidth(ui::Length::Px(220));
    s.SetHeight(ui::Length::Px(12));
    s.SetBackgroundImage(linkBackground);
    s.SetTranslate(ui::Translate{ui::Length::Px(x), ui::Length::Px(y)});
    s.SetScale(ui::Scale{{scaleX, 1}});
    // Rotation and scaling start from the top left corner, and the offsets in LinksBetween are
    // tuned to that point. Changing the origin would move the slanted lines off their nodes.
    s.SetTransformOrigin(ui::TransformOrigin{ui::Length::Px(0), ui::Length::Px(0)});
    s.SetRotate(angle);
    return link;
}

// Makes the picture of a skill with a bar for its level and the upgrade button, and ties the
// pointer events to the tooltip. The level is passed in because DataSkills describes the skill and
// not the player's progress.
std::shared_ptr<ui::Element> PiratePortalSkills::BuildSkillNode(const DataSkills& skill, float level, float x,
                                                                float y) {
    const std::string id = skill.id.value_or("");
    auto node = std::make_shared<ui::Element>();
    auto& ns = node->Style();
    if (auto sprite = NodeSprite(id)) ns.SetBackgroundImage(ui::Background(uikit::SpriteImageSource::For(sprite)));
    ns.SetTranslate(ui::Translate{ui::Length::Px(x), ui::Length::Px(y)});
    ns.SetWidth(ui::Length::Px(nodeSize));
    ns.SetHeight(ui::Length::Px(nodeSize));

    auto bar = std::make_shared<ui::Element>();
    bar->SetPickingMode(ui::PickingMode::Ignore);
    auto& bs = bar->Style();
    bs.SetFlexDirection(ui::FlexDirection::Row);
    bs.SetAlignContent(ui::Align::Center);
    bs.SetBackgroundColor(ui::Color{0, 0, 0, 0.33f});
    bs.SetPosition(ui::Position::Absolute);
    bs.SetBottom(ui::Length::Px(0));
    // Starting at the middle of the node and shifting back by half its own width, below, centres
    // the bar. The downward shift there lets it hang over the node's lower edge.
    bs.SetLeft(ui::Length::Percent(50));
    bs.SetWidth(ui::Length::Percent(80));
    bs.SetHeight(ui::Length::Px(32));
    UIFactory::SetPadding(bar.get(), 2);
    bs.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Percent(33)});
    UIFactory::SetBorderWidth(bar.get(), 1);
    UIFactory::SetBorderColor(bar.get(), ui::Color{0, 0, 0, 1});
    UIFactory::SetBorderRadius(bar.get(), 16.0f);

    // Level 2 of a skill with a maximum of 5 reads "2 / 5".
    auto levels = UIFactory::CreateText(TextUtils::ToPlainString(level) + " / " + std::to_string(skill.maxLevel), 17,
                                        ui::FontStyle::Bold, true);
    levels->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    // The node's state copies the skill, so its handlers do not refer to the skills container,
    // which the next reply replaces.
    auto state = std::make_shared<SkillNode>(SkillNode{this, skill});
    auto plus = UIFactory::CreateSmallButton("+", true);
    plus->Style().SetHeight(ui::Length::Percent(100));
    plus->Style().SetColor(ui::Color::Green());
    plus->AddClickHandler([state] { state->OnUpgradeClick(); });
    bar->Add(levels);
    bar->Add(plus);
    node->Add(bar);

    node->RegisterCallback<ui::PointerOverEvent>([state](ui::PointerOverEvent& e) { state->OnPointerOver(e); });
    node->RegisterCallback<ui::PointerOutEvent>([state](ui::PointerOutEvent&) { state->page->HideTooltip(); });
    return node;
}

std::shared_ptr<engine::Sprite> PiratePortalSkills::NodeSprite(const std::string& id) {
    // Sprites are looked up once per id and then reused, also when the tree is rebuilt after an
    // upgrade.
    if (auto known = nodeSprites.find(id); known != nodeSprites.end()) return known->second;
    std::shared_ptr<engine::Sprite> sprite = skillsAtlas ? skillsAtlas->GetSprite("skills_" + id) : nullptr;
    if (!sprite)
        if (engine::Resources* resources = UIFactory::GetResources()) sprite = resources->Placeholder();
    // The placeholder, or a null if there are no resources either, is stored as well, so a missing
    // picture is not searched for again. The caller checks for null.
    nodeSprites.emplace(id, sprite);
    return sprite;
}

void PiratePortalSkills::SkillNode::OnPointerOver(const ui::PointerOverEvent& event) {
    // Pointer-over can arrive again before the tooltip is gone, and overwriting the member would
    // leave the old one on the root with nothing pointing to it.
    page->HideTooltip();
    page->tooltip = page->BuildTooltip(skill, event);
    if (page->root) page->root->Add(page->tooltip);
}

void PiratePortalSkills::SkillNode::OnUpgradeClick() { page->UpgradeSkill(skill.id.value_or("")); }

std::shared_ptr<ui::Element> PiratePortalSkills::BuildTooltip(const DataSkills& skill,
                                                              const ui::PointerOverEvent& event) {
    const float level = static_cast<float>(LevelOf(skill.id.value_or("")));
    auto content = std::make_shared<ui::Element>();
    auto name = UIFactory::CreateText(skill.name.value_or(""), 24, ui::FontStyle::Bold, false);
    name->Style().SetColor(ui::Color::Green());
    name->Style().SetMarginBottom(ui::Length::Px(4));
    auto description = UIFactory::CreateText(skill.description.value_or(""), 20, ui::FontStyle::Normal, false);
    description->Style().SetMarginBottom(ui::Length::Px(18));
    auto current = EffectRow("Current level:", skill, level);
    // The second row uses level + 1: with an upgrade value of 5, a player at level 3 sees 15 now
    // and 20 next.
    auto next = EffectRow("Next level:", skill, level + 1);
    content->Add(name);
    content->Add(description);
    content->Add(current);
    content->Add(next);
    const std::string requirements = BuildRequirementsText(skill.id.value_or(""));
    // The requirements appear while something in the chain of parents is still lacking. An empty
    // text leaves out the block and its extra margin.
    if (!requirements.empty()) {
        next->Style().SetMarginBottom(ui::Length::Px(12));
        content->Add(UIFactory::CreateText("Requirements: \n<color=red>" + requirements + "</color>", 21,
                                           ui::FontStyle::Normal, false));
    }
    return UIFactory::CreateTooltip(content, event);
}

void PiratePortalSkills::HideTooltip() {
    // The tooltip must leave the root before the pointer is reset, since the removal needs it.
    // With no tooltip this does nothing, so callers need not check first.
    if (tooltip && root) root->Remove(tooltip.get());
    tooltip.reset();
}

// Starts with an empty visited set per call and cuts off the line break that ends the last
// requirement.
std::string PiratePortalSkills::BuildRequirementsText(const std::string& id) const {
    std::set<std::string> visited;
    std::string text = RequirementsOf(id, visited);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Walks up from a skill through its parents and writes a line for each one whose level is too low.
// The shared set also ends the walk if parents refer to each other in a circle.
std::string PiratePortalSkills::RequirementsOf(const std::string& id, std::set<std::string>& visited) const {
    // a skill already looked at adds nothing: its line is written, and its parents are on their way
    if (!visited.insert(id).second) return {};
    std::string text;
    for (const auto& [key, skill] : skills) {
        // A skill without a parent has nothing to require, and this ends the walk at the top of
        // the tree.
        if (skill.id != id || !skill.parentId) continue;
        auto parent = std::find_if(skills.begin(), skills.end(), ParentLookup{&skill});
        // a parent the reply does not hold has no name to show
        if (parent == skills.end()) continue;
        const int have = LevelOf(*skill.parentId);
        // The line gives what is still lacking: 3 required and 1 reached gives "(2x)". A parent
        // with enough levels writes nothing.
        if (have < skill.requireCount)
            text += parent->second.name.value_or("") + " (" + std::to_string(skill.requireCount - have) + "x)\n";
        // The walk goes on even if this parent's level is enough, so a shortage further up is
        // listed too.
        text += RequirementsOf(parent->second.id.value_or(""), visited);
    }
    return text;
}

std::shared_ptr<ui::Element> PiratePortalSkills::BuildFooter() {
    auto footer = std::make_shared<ui::Element>();
    auto& fs = footer->Style();
    fs.SetFlexDirection(ui::FlexDirection::Row);
    fs.SetWidth(ui::Length::Percent(100));
    UIFactory::SetPadding(footer.get(), 6);
    fs.SetAlignItems(ui::Align::Center);
    fs.SetJustifyContent(ui::Justify::FlexEnd);

    // The count comes from the same reply as the levels and reads 0 if the reply does not hold it.
    auto used = UIFactory::CreateLabelValueRow("Used crystals:", " " + std::to_string(LevelOf("usedCrystals")),
                                               std::nullopt, true);
    used.label->Style().SetFontSize(17);
    used.value->Style().SetFontSize(17);
    auto gap = std::make_shared<ui::Element>();
    // This element takes up the free width, so the count stays at the left and the note and the
    // button move to the right.
    gap->Style().SetFlexGrow(1);
    auto note = AutoWidthText("(reset returns all crystals)", 15, false);
    note->Style().SetMarginRight(ui::Length::Px(6));
    auto reset = UIFactory::CreateSmallButton("reset", false);
    reset->Style().SetFlexShrink(0);
    reset->AddClickHandler([this] { ResetSkills(); });

    footer->Add(used.row);
    footer->Add(gap);
    footer->Add(note);
    footer->Add(reset);
    return footer;
}

}  // namespace portal
