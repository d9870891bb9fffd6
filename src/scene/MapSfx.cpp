#include "scene/MapSfx.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Scene.h"

namespace scene {

engine::SceneObject* MapSfx::PlayOnce(engine::Scene& scene, const std::string& prelab, const std::string& clipPath,
                                      engine::SceneObject* parent) {
    // the clip first: a missing sound makes no object at all
    auto clip = engine::AudioClip::Load(scene.resources, clipPath);
    if (!clip) return nullptr;
    engine::SceneObject* sound = scene.templates.Instantiate(scene, prelab, parent);
    if (!sound) return nullptr;
    if (auto* source = sound->GetComponent<engine::AudioSource>()) {
        source->clip = clip;
        source->PlayOneShot(clip);
    }
    scene.Destroy(sound, clip->Length() + kTail);
    return sound;
}

}  // namespace scene
