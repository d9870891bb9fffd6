// World: the hub's API. The lists come from the fixtures; buying, docking and quests change the player's state
// and reach the client as patches, and the next list, "/me" and the diary show the result.
#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "devserver/World.h"

namespace devserver {

using nlohmann::json;

namespace {

// The message of an envelope fixture; none when the file is missing.
json ReadMessage(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A fixture that isn't there gives an empty list, so the hub can start without it; a file that
    // exists but can't be used is treated as an error below.
    if (!in) return json::array();
    // With exceptions turned off, broken JSON comes back as a discarded value, so it and a wrong
    // shape end in the same error that names the file.
    json parsed = json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("message") || !parsed["message"].is_array())
        throw std::runtime_error(file.string() + " is not a list reply");
    return parsed["message"];
}

World::ApiAnswer Ok(json message) { return {200, {{"tag", "ok"}, {"message", std::move(message)}}}; }
World::ApiAnswer Refuse(int status, const std::string& message) {
    return {status, {{"tag", "error"}, {"message", message}}};
}

// A missing key, a form that is no object and a value that is no string all come back as "". An
// amount sent as the JSON number 10 therefore counts as not given; it has to arrive as "10".
std::string Field(const json& form, const char* key) {
    return form.is_object() && form.contains(key) && form[key].is_string() ? form[key].get<std::string>() : "";
}

// A whole decimal number and nothing else; none otherwise.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12a" parses as 12 but leaves end
    // short of the text and is turned down. A number too large for 64 bits is caught through ec. A
    // minus sign is accepted, so callers must check the range themselves.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The comparison is between JSON values, so the type counts: the text "3" doesn't match the number
// 3. An entry without an id compares as null. The pointer leads into the list itself and holds
// only as long as that list isn't changed.
const json* FindById(const json& list, const json& id) {
    for (const auto& entry : list)
        if (entry.is_object() && entry.value("id", json()) == id) return &entry;
    return nullptr;
}

// The amounts an item is sold in ("10, 100, 1000"); one when it names none.
std::vector<std::int64_t> AmountsOf(const json& item) {
    std::vector<std::int64_t> amounts;
    const json text = item.value("amounts", json());
    if (text.is_string()) {
        std::stringstream parts(text.get<std::string>());
        std::string part;
        while (std::getline(parts, part, ',')) {
            const auto first = part.find_first_not_of(' '), last = part.find_last_not_of(' ');
            // An empty part, as in "10,,100", has no first character; passing npos on to substr
            // would throw.
            if (first == std::string::npos) continue;
            if (auto value = WholeNumber(part.substr(first, last - first + 1)); value && *value > 0)
                amounts.push_back(*value);
        }
    }
    // Parts that are zero, negative or no number were dropped above, so an item whose text holds
    // nothing usable is sold singly as well.
    if (amounts.empty()) amounts.push_back(1);
    return amounts;
}

// rfind with position 0 looks only at the start of the id, which makes it a prefix test. BuyItem
// uses the result to choose between adding to the ship's stock and marking a one-time purchase.
bool IsShipItem(const std::string& id) {
    for (const char* prefix : {"cannonball_", "harpoon_", "special_"})
        if (id.rfind(prefix, 0) == 0) return true;
    return false;
}

// "2" for 2, "2.5" for 2.5: how a quest line writes a count.
std::string CountText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Dock entries are appended without clearing, so a second call would list the owned ships twice.
// An unusable fixture throws out of here.
void World::LoadHub() {
    std::filesystem::path dir = options.fixturesDir;
    hub.items = ReadMessage(dir / "market" / "items.json");
    hub.ships = ReadMessage(dir / "market" / "ships.json");
    hub.cashStore = ReadMessage(dir / "cash-store" / "items.json");
    hub.quests = ReadMessage(dir / "quest" / "list.json");
    hub.logs = ReadMessage(dir / "user" / "logs.json");
    for (const auto& entry : ReadMessage(dir / "dock.json")) {
        const std::string id = entry.value("designId", "");
        if (id.empty()) continue;
        hub.ownedDesigns.push_back(id);
        if (entry.contains("Design") && entry["Design"].is_object()) hub.designs[id] = entry["Design"];
    }
    // Runs after the dock so that the market's design replaces the dock's copy when both carry the
    // same id.
    for (const auto& design : hub.ships)
        if (design.contains("id") && design["id"].is_string()) hub.designs[design["id"].get<std::string>()] = design;
}

// No value means the path isn't one of the hub's, which the caller can tell apart from a known
// path called with the wrong method, answered with 405.
std::optional<World::ApiAnswer> World::HubRequest(const std::string& method, const std::string& path,
                                                  const json& form) {
    const bool get = method == "GET", post = method == "POST";
    // The handler is passed as a callable and runs only once the method has been accepted, so a
    // wrong method can't change any state.
    auto only = [](bool allowed, auto&& answer) -> std::optional<ApiAnswer> {
        if (!allowed) return Refuse(405, "Method not allowed");
        return answer();
    };
    if (path == "/dock") return get ? DockList() : post ? Dock(form) : Refuse(405, "Method not allowed");
    if (path == "/market/items") return only(get, [&] { return MarketItems(); });
    if (path == "/market/items/buy") return only(post, [&] { return BuyItem(form); });
    if (path == "/market/ships") return only(get, [&] { return Ok(hub.ships); });
    if (path == "/market/ships/buy") return only(post, [&] { return BuyShip(form); });
    if (path == "/cash-store/items") return only(get, [&] { return Ok(hub.cashStore); });
    if (path == "/cash-store/detail") return only(post, [&] { return CashStoreOffer(form, false); });
    if (path == "/cash-store/buy") return only(post, [&] { return CashStoreOffer(form, true); });
    if (path == "/quest/list") return only(get, [&] { return QuestList(); });
    if (path == "/quest/accept") return only(post, [&] { return AcceptQuest(form); });
    if (path == "/quest/cancel") return only(post, [&] { return CancelQuest(); });
    if (path == "/user/logs") return only(get, [&] { return Ok(hub.logs); });
    return std::nullopt;
}

World::ApiAnswer World::DockList() const {
    json list = json::array();
    const int playerId = account.value("id", 1);
    for (const std::string& id : hub.ownedDesigns) {
        auto design = hub.designs.find(id);
        // Owned ships without a known design still get a Design object, with the id standing in as
        // the name.
        list.push_back({{"createdAt", startUnixMs},
                        {"playerId", playerId},
                        {"designId", id},
                        {"Design", design != hub.designs.end() ? design->second : json{{"id", id}, {"name", id}}}});
    }
    return Ok(std::move(list));
}

World::ApiAnswer World::Dock(const json& form) {
    const std::string id = Field(form, "designId");
    if (std::find(hub.ownedDesigns.begin(), hub.ownedDesigns.end(), id) == hub.ownedDesigns.end())
        return Refuse(400, "You don't own that ship.");
    // A design that is unknown or has no "dockable" entry counts as dockable.
    auto design = hub.designs.find(id);
    if (design != hub.designs.end() && !design->second.value("dockable", true))
        return Refuse(400, "That ship cannot be docked.");
    WorldShip& p = *player;
    // Docking the ship already in use leaves its values alone and sends no patch, but is still
    // logged and answered as a success.
    if (p.skinName != id) {
        p.skinName = id;
        p.design = &ShipDesign::Of(id);
        p.maxHp = p.design->maxHp;
        // Hit points are capped, not refilled: 800 of 1000 become 500 on a ship with a maximum of
        // 500, and stay 800 on one with 2000.
        p.hp = std::min(p.hp, p.maxHp);
        p.speed = p.design->speed;
        Patch(p, {kSkinName, kMaxHp, kHp, kSpeed});
    }
    const std::string name = design != hub.designs.end() ? design->second.value("name", id) : id;
    AddLog("Docked the " + name, {{"designId", id}});
    return Ok("The " + name + " is yours to sail.");
}

World::ApiAnswer World::MarketItems() const {
    json list = json::array();
    for (const auto& item : hub.items)
        if (!hub.boughtOnce.count(item.value("id", ""))) list.push_back(item);
    return Ok(std::move(list));
}

// Takes both prices or neither. The checks must come before the subtractions, since the balances
// are compared as unsigned numbers and would wrap below zero; negative prices are refused first so
// that the casts keep their value.
bool World::Pay(std::int64_t gold, std::int64_t pearls) {
    WorldShip& p = *player;
    if (gold < 0 || pearls < 0 || p.gold < static_cast<std::uint64_t>(gold) ||
        p.pearls < static_cast<std::uint64_t>(pearls))
        return false;
    p.gold -= static_cast<std::uint64_t>(gold);
    p.pearls -= static_cast<std::uint32_t>(pearls);
    Patch(p, {kGold, kPearls});
    return true;
}

// Every refusal comes before the first change, so a failed purchase leaves balance, stock and
// diary as they were.
World::ApiAnswer World::BuyItem(const json& form) {
    const std::string id = Field(form, "id");
    const json* item = FindById(hub.items, id);
    if (!item || hub.boughtOnce.count(id)) return Refuse(404, "That item is not for sale.");
    if (item->value("level", 0.0) > player->level) return Refuse(400, "Your level is too low for this item.");
    const auto amount = WholeNumber(Field(form, "amount"));
    const auto amounts = AmountsOf(*item);
    if (!amount || std::find(amounts.begin(), amounts.end(), *amount) == amounts.end())
        return Refuse(400, "That amount is not for sale.");
    // whole numbers: prices times amounts stay exact
    const std::int64_t gold = item->value("gold", std::int64_t{0}) * *amount;
    // The listed price is for one piece: at 3 pearls each, an amount of 100 costs 300.
    const std::int64_t pearls = item->value("pearls", std::int64_t{0}) * *amount;
    // Gold is checked ahead of Pay only to pick the right message. The max keeps a negative price
    // from turning into a huge unsigned number.
    if (player->gold < static_cast<std::uint64_t>(std::max<std::int64_t>(gold, 0)))
        return Refuse(400, "Not enough gold.");
    if (!Pay(gold, pearls)) return Refuse(400, "Not enough pearls.");
    if (IsShipItem(id)) {
        // SetCount is given the new total: 50 in stock and 100 bought are stored as 150.
        SetCount(player->items, id, CountOf(player->items, id) + *amount);
        Patch(*player, {kItems});
    } else {
        // From now on MarketItems leaves the item out and another attempt to buy it gets the 404
        // above.
        hub.boughtOnce.insert(id);
    }
    const std::string name = item->value("name", id);
    AddLog("Bought " + std::to_string(*amount) + " " + name, {{"id", id}, {"amount", *amount}});
    return Ok("You bought " + std::to_string(*amount) + " \u00d7 " + name + ".");
}

World::ApiAnswer World::BuyShip(const json& form) {
    const std::string id = Field(form, "id");
    const json* design = FindById(hub.ships, id);
    if (!design || !design->value("buyable", true)) return Refuse(404, "That ship is not for sale.");
    const std::string name = design->value("name", id);
    if (std::find(hub.ownedDesigns.begin(), hub.ownedDesigns.end(), id) != hub.ownedDesigns.end())
        return Refuse(400, "You already own the " + name + ".");
    const std::int64_t gold = design->value("gold", std::int64_t{0});
    const std::int64_t pearls = design->value("pearls", std::int64_t{0});
    if (player->gold < static_cast<std::uint64_t>(std::max<std::int64_t>(gold, 0)))
        return Refuse(400, "Not enough gold.");
    if (!Pay(gold, pearls)) return Refuse(400, "Not enough pearls.");
    // Owning is all that changes here; the player keeps sailing the current ship until Dock is
    // called with this id. The design is already known, because LoadHub indexed the market's
    // ships.
    hub.ownedDesigns.push_back(id);
    AddLog("Bought the " + name, {{"designId", id}});
    return Ok("The " + name + " waits for you in the dock.");
}

World::ApiAnswer World::CashStoreOffer(const json& form, bool buy) const {
    const std::string id = Field(form, "id");
    if (!FindById(hub.cashStore, id)) return Refuse(404, "No such offer.");
    if (!buy) return Ok("Seen");
    // the local server takes no money: the page it names does not exist
    return Ok("https://pay.local.invalid/checkout?offer=" + id);
}

World::ApiAnswer World::QuestList() const {
    // Works on a copy, so the player's records never end up in the loaded quests.
    json list = hub.quests;
    const int playerId = account.value("id", 1);
    for (auto& quest : list) {
        const int id = quest.value("id", 0);
        // Stays empty for a quest neither running nor done. A daily quest taken again is both, and
        // running wins: its single record says done is false.
        json records = json::array();
        if (id == hub.runningQuest || hub.doneQuests.count(id))
            records.push_back({{"id", "pq-" + std::to_string(id)},
                               {"playerId", playerId},
                               {"questId", id},
                               {"done", id != hub.runningQuest}});
        quest["PlayerQuests"] = std::move(records);
    }
    return Ok(std::move(list));
}

World::ApiAnswer World::AcceptQuest(const json& form) {
    const auto id = WholeNumber(Field(form, "id"));
    // The id is looked up as a number, unlike the text ids of items and ships. Text that is no
    // whole number ends in the same 404 as an unknown id.
    const json* quest = id ? FindById(hub.quests, *id) : nullptr;
    if (!quest) return Refuse(404, "No such quest.");
    // Zero stands for no running quest, so only one can run at a time.
    if (hub.runningQuest) return Refuse(400, "Finish or cancel your running quest first.");
    if (quest->value("level", 0.0) > player->level) return Refuse(400, "Your level is too low for this quest.");
    if (hub.doneQuests.count(static_cast<int>(*id)) && !quest->value("isDailyQuest", false))
        return Refuse(400, "You have done this quest already.");
    hub.runningQuest = static_cast<int>(*id);
    // the quest's tasks join the map's own quest lines, each under its label
    hub.runningLines.clear();
    if (quest->contains("QuestTasks") && (*quest)["QuestTasks"].is_array())
        for (const auto& task : (*quest)["QuestTasks"]) {
            // Fetched as plain JSON and tested afterwards, because a null or other non-text
            // description must lead to the "cords" text instead of a type error.
            const json description = task.value("description", json());
            std::string label = description.is_string() ? description.get<std::string>() : "";
            if (label.empty() && task.value("cords", json()).is_string()) label = task["cords"].get<std::string>();
            SetText(player->quests, label, "0/" + CountText(task.value("requiredCount", 1.0)));
            // Remembered so that CancelQuest can remove these lines and leave those with other
            // labels in place. A task needing 3 starts as "0/3".
            hub.runningLines.push_back(label);
        }
    Patch(*player, {kQuests});
    AddLog("Took the quest " + quest->value("title", std::string()), {{"questId", *id}});
    return Ok("Quest accepted");
}

World::ApiAnswer World::CancelQuest() {
    if (!hub.runningQuest) return Refuse(400, "You have no quest running.");
    const json* quest = FindById(hub.quests, hub.runningQuest);
    // Logged before the reset below, since the entry needs the running quest's id. A quest no
    // longer found is logged with an empty title.
    AddLog("Gave up the quest " + (quest ? quest->value("title", std::string()) : std::string()),
           {{"questId", hub.runningQuest}});
    hub.runningQuest = 0;
    std::erase_if(player->quests, [&](const auto& line) {
        return std::find(hub.runningLines.begin(), hub.runningLines.end(), line.first) != hub.runningLines.end();
    });
    hub.runningLines.clear();
    Patch(*player, {kQuests});
    return Ok("Quest cancelled");
}

// The value is stored as JSON text inside the entry, not as a nested object. Entries go to the end
// of the list that "/user/logs" returns.
void World::AddLog(const std::string& type, const json& value) {
    hub.logs.push_back({{"createdAt", NowIso()}, {"playerId", account.value("id", 1)}, {"type", type},
                        {"value", value.dump()}});
}

std::string World::NowIso() const {
    const std::int64_t ms = NowUnixMs();
    // Seconds and milliseconds are split because strftime knows no fractions: 1500 ms gives
    // 1970-01-01T00:00:01 and the rest, 500, is appended as ".500Z".
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char millis[8];
    // Padded to three digits, so 7 ms reads ".007Z" and not ".7Z", which would mean 700.
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(ms % 1000));
    return std::string(text) + millis;
}

}  // namespace devserver
