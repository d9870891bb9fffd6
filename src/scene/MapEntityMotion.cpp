// MapEntity: path walking on the fixed step and the countdown refresher.
#include <cmath>
#include <limits>

#include "engine/Scene.h"
#include "scene/EightDirectionalAnimator.h"
#include "scene/LocalShipEvents.h"
#include "scene/MapEvents.h"
#include "scene/MapEntity.h"

namespace scene {

void MapEntity::FixedUpdate() { WalkPath(static_cast<float>(GetTime().fixedDeltaTime)); }

void MapEntity::WalkPath(float dt) {
    if (!calculatedGridPath || calculatedGridPath->empty()) return;
    if (currentPathIndex < 0 || currentPathIndex >= static_cast<std::int32_t>(calculatedGridPath->size())) {
        calculatedGridPath.reset();
        return;
    }
    const auto& wp = (*calculatedGridPath)[static_cast<std::size_t>(currentPathIndex)];
    engine::Vec2 waypoint{wp[0], wp[1]};
    engine::Transform& t = GetTransform();
    if (!std::isfinite(waypoint.x) || !std::isfinite(waypoint.y)) {
        ++currentPathIndex;  // a broken waypoint from the wire is skipped rather than sailed to
        return;
    }
    float step = speed * dt;
    engine::Vec2 pos = t.Position();
    engine::Vec2 d = waypoint - pos;
    float dist = d.Length();
    if (step < dist) {
        engine::Vec2 dir = d / dist;
        SetDirection(dir);
        t.SetPosition(pos + dir * step);
    } else {
        t.SetPosition(waypoint);
        t.SetZ(0);
        ++currentPathIndex;
    }
    bool hidden = (enabledSpecials & kSpecialInvisibility) != 0 && !isLocal;
    MapEvents::shipIconMoved.Raise(id, t.LocalPosition(), hidden);
}

std::int32_t MapEntity::GetCountdownRemainingMs(const std::string& key) const {
    const std::int64_t* last = countdownLasts.Find(key);
    const std::int64_t* length = countdowns.Find(key);
    if (!last || !length || *last <= 0) return 0;
    // wide arithmetic: server numbers near the limits must not wrap into a long countdown
    __int128 remaining = static_cast<__int128>(*last) + *length - NowUnixMs();
    if (remaining <= 0) return 0;
    if (remaining > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(remaining);
}

void MapEntity::StartCountdownRefresher() {
    if (countdownRoutine) StopRoutine(countdownRoutine);
    countdownRoutine = 0;
    countdownRoutine = StartRoutine(CountdownRefresher());
}

engine::Routine MapEntity::CountdownRefresher() {
    for (;;) {
        bool running = false;
        for (const auto& [key, last] : countdownLasts) {
            std::int32_t remaining = GetCountdownRemainingMs(key);
            countdownTimers[key] = remaining;
            running = running || remaining > 0;
        }
        LocalShipEvents::repairChanged.Raise();
        LocalShipEvents::startAttackChanged.Raise();
        LocalShipEvents::cannonBallsChanged.Raise();
        LocalShipEvents::harpoonsChanged.Raise();
        LocalShipEvents::specialChanged.Raise();
        if (!running) break;
        co_await engine::WaitSecondsRealtime(0.05);
    }
    countdownRoutine = 0;
}

}  // namespace scene
