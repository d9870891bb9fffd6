// World: the quests of the player's map (reach a cell, sink ships) and the short notifications the player is
// shown (a treasure's gold, a ship sunk, a quest done), each removed after a while.
#include "devserver/World.h"

namespace devserver {

namespace {

std::string Progress(const MapQuest& quest, int done) {
    return std::to_string(done) + "/" + std::to_string(quest.sinks ? quest.sinks : 1);
}

}  // namespace

void World::GiveQuests() {
    WorldShip& p = *player;
    MapState& state = State(p.mapId);
    state.questProgress.resize(state.map.quests.size(), 0);
    p.quests.clear();
    for (std::size_t i = 0; i < state.map.quests.size(); ++i)
        p.quests.emplace_back(state.map.quests[i].key, Progress(state.map.quests[i], state.questProgress[i]));
}

void World::SetQuestProgress(std::size_t index, int progress) {
    WorldShip& p = *player;
    MapState& state = State(p.mapId);
    const MapQuest& quest = state.map.quests[index];
    const int goal = quest.sinks ? quest.sinks : 1;
    if (progress > goal || progress == state.questProgress[index]) return;
    state.questProgress[index] = progress;
    SetText(p.quests, quest.key, Progress(quest, progress));
    Patch(p, {kQuests});
    if (progress == goal) Notify("Quest done: " + quest.key);
}

void World::StepQuests() {
    WorldShip& p = *player;
    if (!p.Present()) return;
    const MapState& state = State(p.mapId);
    for (std::size_t i = 0; i < state.map.quests.size(); ++i) {
        const MapQuest& quest = state.map.quests[i];
        if (quest.sinks || state.questProgress[i] > 0) continue;
        if (quest.corner.DistanceTo(p.position) <= options.rules.questReach) SetQuestProgress(i, 1);
    }
}

void World::CountSink() {
    const MapState& state = State(player->mapId);
    for (std::size_t i = 0; i < state.map.quests.size(); ++i)
        if (state.map.quests[i].sinks) SetQuestProgress(i, state.questProgress[i] + 1);
}

void World::Notify(std::string text) {
    WorldShip& p = *player;
    p.notifications.emplace_back("n" + std::to_string(++nextNotification), std::move(text));
    p.notificationEndsAt.push_back(now + options.rules.notificationSeconds);
    if (p.Present()) Patch(p, {kNotifications});
}

void World::StepNotifications() {
    WorldShip& p = *player;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < p.notifications.size(); ++i) {
        if (Due(p.notificationEndsAt[i])) continue;
        p.notifications[kept] = std::move(p.notifications[i]);
        p.notificationEndsAt[kept] = p.notificationEndsAt[i];
        ++kept;
    }
    if (kept == p.notifications.size()) return;
    p.notifications.resize(kept);
    p.notificationEndsAt.resize(kept);
    // an absent ship gets its table with its next add
    if (p.Present()) Patch(p, {kNotifications});
}

}  // namespace devserver
