// World: the player's skills (learned with crystals, one a level, each after its parent's required level; a
// reset gives every crystal back), the schedule of map events on the world's clock (the ship's count of running
// events follows it) and the ranking of the top players by PvP points.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "devserver/HubForms.h"
#include "devserver/World.h"

namespace devserver {

using hubforms::Field;
using hubforms::Ok;
using hubforms::Refuse;
using nlohmann::json;
using nlohmann::ordered_json;

double MapEvent::StartAt(double t) const {
    if (repeatEvery <= 0 || t < startsAt + lasts) return startsAt;
    const double passed = std::floor((t - startsAt - lasts) / repeatEvery) + 1;
    return startsAt + passed * repeatEvery;
}

bool MapEvent::Running(double t) const {
    const double start = StartAt(t);
    return t + 1e-9 >= start && t < start + lasts;
}

const ordered_json* ProgressState::Category(const std::string& name) const {
    for (const auto& [key, skills] : categories)
        if (key == name) return &skills;
    return nullptr;
}

const ordered_json* ProgressState::Skill(const std::string& key) const {
    for (const auto& [name, skills] : categories)
        if (skills.contains(key)) return &skills[key];
    return nullptr;
}

namespace {

// A fixture whose key order counts: read as it is written.
ordered_json ReadOrdered(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return ordered_json();
    ordered_json parsed = ordered_json::parse(in, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
    return parsed;
}

std::string Dump(const ordered_json& body) { return body.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

void World::LoadProgress() {
    const std::filesystem::path dir = std::filesystem::path(options.fixturesDir) / "world";
    const ordered_json skills = ReadOrdered(dir / "skills.json");
    if (skills.is_object()) {
        progress.crystals = skills.value("crystals", 0);
        const ordered_json categories = skills.value("categories", ordered_json::object());
        for (const auto& [category, list] : categories.items()) {
            if (!list.is_object()) throw std::runtime_error("world/skills.json: " + category + " is not an object");
            for (const auto& [key, skill] : list.items()) progress.levels[key] = 0;
            progress.categories.emplace_back(category, list);
        }
    }
    const ordered_json events = ReadOrdered(dir / "map-events.json");
    if (events.is_array())
        for (const auto& entry : events) {
            MapEvent event;
            event.record = json::parse(entry.dump());
            event.startsAt = entry.value("startsInSeconds", 0.0);
            event.lasts = std::max(0.0, entry.value("lastsSeconds", 0.0));
            event.repeatEvery = std::max(0.0, entry.value("repeatEverySeconds", 0.0));
            progress.events.push_back(std::move(event));
        }
    const ordered_json ranks = ReadOrdered(dir / "ranks.json");
    if (ranks.is_array()) progress.ranking = json::parse(ranks.dump());
}

std::optional<World::ApiAnswer> World::ProgressRequest(const std::string& method, const std::string& path,
                                                       const json& form, const json& query) {
    const bool get = method == "GET", post = method == "POST";
    auto only = [](bool allowed, auto&& answer) -> std::optional<ApiAnswer> {
        if (!allowed) return Refuse(405, "Method not allowed");
        return answer();
    };
    if (path == "/skills") return only(get, [&] { return SkillsOf(Field(query, "category")); });
    if (path == "/skills/upgrade") return only(post, [&] { return UpgradeSkill(form); });
    if (path == "/skills/reset") return only(post, [&] { return ResetSkills(); });
    if (path == "/map-events-scheduler/list") return only(get, [&] { return Schedule(); });
    if (path == "/user/rank-list") return only(get, [&] { return RankList(); });
    return std::nullopt;
}

World::ApiAnswer World::SkillsOf(const std::string& category) const {
    const ordered_json* skills = progress.Category(category);
    if (!skills) return Refuse(404, "No such skill category.");
    ordered_json levels = ordered_json::object();
    for (const auto& [key, skill] : skills->items()) levels[key] = progress.levels.at(key);
    levels["crystals"] = progress.crystals;
    levels["usedCrystals"] = progress.usedCrystals;
    ordered_json body = {{"tag", "ok"}, {"message", {{"skills", *skills}, {"playerSkills", levels}}}};
    // the tree is laid out in the skills' order: the reply keeps it
    return {200, json(), Dump(body)};
}

World::ApiAnswer World::UpgradeSkill(const json& form) {
    const std::string key = Field(form, "id");
    const ordered_json* skill = progress.Skill(key);
    if (!skill) return Refuse(404, "No such skill.");
    int& level = progress.levels[key];
    if (level >= skill->value("maxLevel", 0)) return Refuse(400, "That skill is at its highest level.");
    const ordered_json parentId = skill->value("parentId", ordered_json());
    if (parentId.is_string() && !parentId.get<std::string>().empty()) {
        const std::string parent = parentId.get<std::string>();
        const int needed = skill->value("requireCount", 0);
        const auto it = progress.levels.find(parent);
        if (it != progress.levels.end() && it->second < needed) {
            const ordered_json* p = progress.Skill(parent);
            return Refuse(400, "Learn " + (p ? p->value("name", parent) : parent) + " to level " +
                                   std::to_string(needed) + " first.");
        }
    }
    if (progress.crystals < 1) return Refuse(400, "You have no crystals left.");
    ++level;
    --progress.crystals;
    ++progress.usedCrystals;
    const std::string name = skill->value("name", key);
    AddLog("Learned " + name + " " + std::to_string(level), {{"skill", key}, {"level", level}});
    return Ok("Upgraded");
}

World::ApiAnswer World::ResetSkills() {
    const int returned = progress.usedCrystals;
    if (returned == 0) return Ok("You have learned no skill yet.");
    for (auto& [key, level] : progress.levels) level = 0;
    progress.crystals += returned;
    progress.usedCrystals = 0;
    AddLog("Reset the skills", {{"crystals", returned}});
    return Ok(std::to_string(returned) + " crystals are back to spend.");
}

json World::SkillsRecord() const {
    json record = {{"playerId", PlayerId()}, {"crystals", progress.crystals}, {"usedCrystals", progress.usedCrystals}};
    for (const auto& [key, level] : progress.levels) record[key] = level;
    return record;
}

World::ApiAnswer World::Schedule() const {
    json list = json::array();
    for (std::size_t i = 0; i < progress.events.size(); ++i) {
        const MapEvent& event = progress.events[i];
        const double start = event.StartAt(now);
        const auto ms = [&](double at) { return startUnixMs + static_cast<std::int64_t>(std::llround(at * 1000.0)); };
        const json& r = event.record;
        list.push_back({{"id", "ev-" + std::to_string(i + 1)},
                        {"name", r.value("name", "")},
                        {"startAt", IsoAt(ms(start))},
                        {"endAt", IsoAt(ms(start + event.lasts))},
                        {"repeatAfterEnd", event.repeatEvery > 0},
                        {"inProgress", event.Running(now)},
                        {"startFn", r.value("startFn", "")},
                        {"endFn", r.value("endFn", "")},
                        {"forumLink", r.value("forumLink", "")},
                        {"order", r.value("order", false)},
                        {"active", r.value("active", true)},
                        {"previewAssetPath", r.value("previewAssetPath", "")}});
    }
    return Ok(std::move(list));
}

int World::RunningMapEvents() const {
    return static_cast<int>(std::count_if(progress.events.begin(), progress.events.end(), [&](const MapEvent& e) {
        return e.record.value("active", true) && e.Running(now);
    }));
}

void World::StepMapEvents() {
    const int running = RunningMapEvents();
    if (running == progress.runningEvents) return;
    progress.runningEvents = running;
    player->mapEventsCount = static_cast<std::uint8_t>(std::min(running, 255));
    Patch(*player, {kMapEventsCount});
}

World::ApiAnswer World::RankList() const {
    struct Row {
        std::string username;
        int level = 1;
        std::int64_t xp = 0, pvpPoints = 0;
        int id = 0;
    };
    std::vector<Row> rows;
    int nextId = 100;
    for (const json& entry : progress.ranking)
        rows.push_back({entry.value("username", ""), entry.value("level", 1), entry.value("xp", std::int64_t{0}),
                        entry.value("pvpPoints", std::int64_t{0}), ++nextId});
    rows.push_back({player->username, player->level, player->levelXp, account.value("pvpPoints", std::int64_t{0}),
                    PlayerId()});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.pvpPoints > b.pvpPoints; });
    if (rows.size() > 10) rows.resize(10);
    json list = json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        list.push_back({{"id", 9000 + static_cast<int>(i)},
                        {"createdAt", NowIso()},
                        {"playerId", r.id},
                        {"pvpPoints", r.pvpPoints},
                        {"Player", {{"id", r.id}, {"username", r.username}, {"level", r.level}, {"xp", r.xp}}}});
    }
    return Ok(std::move(list));
}

}  // namespace devserver
