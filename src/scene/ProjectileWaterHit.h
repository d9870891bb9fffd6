#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace scene {

// The splash of a landed shot, with its sound; the sound object outlives the splash.
class ProjectileWaterHit : public engine::Component {
public:
    static constexpr float kLife = 1.0f;

    std::string mapSfxPrelab = "Prelabs/MapSfx";
    engine::Handle<engine::SceneObject> soundObject;
    std::string soundName;

    void SetSoundName(const std::string& name) { soundName = name; }

    void Awake() override;
    void Start() override;
};

}  // namespace scene
