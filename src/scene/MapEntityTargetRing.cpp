#include "scene/MapEntityTargetRing.h"

#include "engine/SceneObject.h"

namespace scene {

void MapEntityTargetRing::Awake() { Object().SetActive(false); }

void MapEntityTargetRing::Show(TargetRingType type) {
    if (auto* ring = targetRing.Get()) {
        switch (type) {
            case TargetRingType::Me: ring->color = {0, 1, 0, 1}; break;
            case TargetRingType::Enemy: ring->color = {1, 0, 0, 1}; break;
            case TargetRingType::Selection: ring->color = {0, 0.5f, 1, 1}; break;
        }
    }
    Object().SetActive(true);
}

void MapEntityTargetRing::Hide() { Object().SetActive(false); }

}  // namespace scene
