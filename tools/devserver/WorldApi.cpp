// World: the API's answers that read or change the world: the map list, the bonus maps' pieces and claims, and
// the marketing-source survey.
#include "devserver/World.h"

#include <algorithm>
#include <stdexcept>

namespace devserver {

using nlohmann::json;

void World::LoadBonusMaps(const json& list) {
    if (list.is_null()) return;
    if (!list.is_array()) throw std::runtime_error("world/bonus-maps.json is not a list");
    for (const json& entry : list) {
        BonusMap bonus;
        bonus.record = entry.value("map", json::object());
        int id = bonus.record.value("id", 0);
        if (id <= 0 || maps.count(id) || bonusMaps.count(id))
            throw std::runtime_error("world/bonus-maps.json: map id " + std::to_string(id) + " is not free");
        bonus.record["isCustom"] = 1;
        bonus.pieceCount = std::clamp(entry.value("pieceCount", 64), 1, 64);
        bonus.missing = entry.value("missing", std::vector<int>{});
        bonusMaps.emplace(id, std::move(bonus));
    }
}

json World::MapList() const {
    json list = json::array();
    for (const auto& [id, state] : maps) {
        json record = state->map.Record();
        for (const char* heavy : {"gridData", "MapsObjects"}) record.erase(heavy);
        list.push_back(std::move(record));
    }
    for (const auto& [id, bonus] : bonusMaps) list.push_back(bonus.record);
    return list;
}

json World::BonusMapsOf(int mapId) const {
    auto it = bonusMaps.find(mapId);
    if (it == bonusMaps.end()) return json::array();
    const BonusMap& bonus = it->second;
    // the client reads the pieces as an object "1".."N", each 1 when owned
    json pieces = json::object();
    for (int k = 1; k <= bonus.pieceCount; ++k) {
        bool missing = std::find(bonus.missing.begin(), bonus.missing.end(), k) != bonus.missing.end();
        pieces[std::to_string(k)] = missing ? 0 : 1;
    }
    return json::array({{{"id", mapId},
                         {"playerId", account.value("id", 1)},
                         {"mapId", mapId},
                         {"pieces", pieces.dump()},
                         {"completed", bonus.completed},
                         {"maxPieces", bonus.pieceCount}}});
}

bool World::ClaimBonusMap(int mapId, std::string& refusal) {
    auto it = bonusMaps.find(mapId);
    if (it == bonusMaps.end()) {
        refusal = "No such bonus map";
        return false;
    }
    BonusMap& bonus = it->second;
    if (bonus.completed) {
        refusal = "Bonus map already claimed";
        return false;
    }
    if (!bonus.missing.empty()) {
        refusal = "Not all pieces collected";
        return false;
    }
    bonus.completed = true;
    const std::string item = bonus.record.value("itemId", std::string());
    if (!item.empty()) {
        SetCount(player->items, item, CountOf(player->items, item) + 1);
        Patch(*player, {kItems});
    }
    return true;
}

bool World::SetMarketingSource(const std::string& source, std::string& refusal) {
    if (source.empty()) {
        refusal = "No answer given";
        return false;
    }
    if (account.value("marketingSource", json()).is_string() && !account["marketingSource"].get<std::string>().empty()) {
        refusal = "Already answered";
        return false;
    }
    account["marketingSource"] = source;
    player->pearls += kSurveyPearls;
    Patch(*player, {kPearls});
    return true;
}

}  // namespace devserver
